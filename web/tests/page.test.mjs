// The page itself: a phone-sized canvas, a first frame, the portrait notice, the manifest.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { dump, openGame, phone, screenshot, startBrowser, tapObject, waitForDump } from "./harness.mjs";

let session;
before(async () => (session = await startBrowser()));
after(() => session.close());

test("the menu fills a canvas of the phone's size at two device pixels a CSS pixel at most", async () => {
  const context = await session.browser.newContext(phone);
  const page = await openGame(context, session.base, "?noads=1");
  const state = await page.evaluate(() => {
    const canvas = document.getElementById("canvas");
    const pixels = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    // Lit: anything but the plain colour the page clears the canvas with.
    let lit = 0;
    for (let i = 0; i < pixels.length; i += 4 * 97)
      lit += Math.abs(pixels[i] - 0x0f) + Math.abs(pixels[i + 1] - 0x3d) + Math.abs(pixels[i + 2] - 0x22) > 12;
    return { width: canvas.width, height: canvas.height, lit, samples: pixels.length / (4 * 97),
             dump: window.trevoloDump() };
  });
  assert.deepEqual([state.width, state.height], [844 * 2, 390 * 2]);
  assert.equal(state.dump.scene, "MainMenu");
  // Something is drawn over most of the screen, not a bare canvas.
  assert.ok(state.lit > state.samples / 2, `only ${state.lit} of ${state.samples} samples lit`);
  assert.deepEqual(page.errors, []);
  await screenshot(page, "menu");
  await context.close();
});

test("a phone held upright is asked to turn, the game waiting behind the notice", async () => {
  const context = await session.browser.newContext({ ...phone, viewport: { width: 390, height: 844 } });
  const page = await context.newPage();
  await page.goto(session.base + "?noads=1&speed=8");
  await page.waitForFunction(() => window.trevoloLoaded && window.trevoloLoaded());
  assert.equal(await page.isVisible("#rotate"), true);
  await screenshot(page, "portrait");
  // Upright, the clock stands still: not one frame runs.
  await page.waitForTimeout(500);
  assert.equal((await dump(page)).frame, 0);
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForFunction(() => document.getElementById("canvas").width === 844 * 2);
  assert.equal(await page.isVisible("#rotate"), false);
  await waitForDump(page, (d) => d.frame > 0 && d.scene === "MainMenu");
  // Turned back, it waits again where it was.
  await page.setViewportSize({ width: 390, height: 844 });
  await page.waitForTimeout(200);
  const stopped = (await dump(page)).frame;
  await page.waitForTimeout(500);
  assert.equal((await dump(page)).frame, stopped);
  await context.close();
});

test("the manifest names the page and its icons", async () => {
  const context = await session.browser.newContext(phone);
  const page = await context.newPage();
  const manifest = await (await page.goto(session.base + "manifest.webmanifest")).json();
  assert.equal(manifest.name, "Trevolo");
  assert.equal(manifest.orientation, "landscape");
  for (const icon of manifest.icons) {
    const response = await page.goto(session.base + icon.src);
    assert.equal(response.status(), 200, icon.src);
  }
  await context.close();
});

test("the first touch unlocks every sound", async () => {
  const context = await session.browser.newContext(phone);
  const page = await openGame(context, session.base, "?noads=1");
  assert.equal((await page.evaluate(() => window.trevoloAudio())).unlocked, false);
  await tapObject(page, "Btn2Pl");
  await page.waitForFunction(() => window.trevoloAudio().unlocked);
  await page.waitForFunction(() => window.trevoloAudio().clips.length === 6);
  assert.deepEqual((await page.evaluate(() => window.trevoloAudio())).clips,
    ["applause", "card", "lost", "turn", "warning", "win"]);
  await context.close();
});

test("a mouse click is a tap too", async () => {
  const context = await session.browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await openGame(context, session.base, "?noads=1");
  const button = (await page.evaluate(() => window.trevoloObjects())).find((o) => o.name === "Btn4Pl");
  await page.mouse.click(button.x, button.y);
  await waitForDump(page, (d) => d.prefs.numPlayer === 4);
  await context.close();
});

test("the house advertisement shows its tip over the game and Salta ends it", async () => {
  const context = await session.browser.newContext(phone);
  const page = await openGame(context, session.base, "?seed=3&speed=4");
  await tapObject(page, "Btn2Pl");
  await tapObject(page, "BtnPlay");
  await page.waitForFunction(() => window.trevoloObjects().some((o) => o.name === "Salta"));
  await screenshot(page, "ad-card");
  await tapObject(page, "Salta");
  await page.waitForFunction(() => !window.trevoloObjects().some((o) => o.name === "Salta"));
  const log = (await page.evaluate(() => window.trevoloDump())).log;
  assert.ok(log.includes("The ad was skipped before reaching the end."), log.join("\n"));
  assert.deepEqual(page.errors, []);
  await context.close();
});
