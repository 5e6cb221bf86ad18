// What a phone downloads: little, once, the menu first; and a new build offered by a card.
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";

import { dist, dump, openGame, phone, startBrowser, tapObject, waitForDump, waitForFrames } from "./harness.mjs";

test("the first visit downloads at most 1.2 MB, every file once, the offline cache included", async () => {
  const session = await startBrowser();
  const context = await session.browser.newContext(phone);
  // As the installed app starts: no query, so the worker asks for the very page loaded.
  const page = await openGame(context, session.base);
  await page.waitForFunction(() => window.trevoloLoaded());
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const firstFrame = await page.evaluate(() => window.trevoloTimings().firstFrame);
  const format = (await page.evaluate(() => window.trevoloAudio())).format;
  const sent = [...session.server.sent.entries()];
  const total = sent.reduce((sum, [, sizes]) => sum + sizes.reduce((a, b) => a + b, 0), 0);
  console.log(`first visit: ${(total / 1024).toFixed(0)} KiB in ${sent.length} files (brotli where it helps), ` +
    `sounds as ${format}, first frame at ${firstFrame.toFixed(0)} ms`);
  const twice = sent.filter(([, sizes]) => sizes.length > 1).map(([path]) => path);
  assert.deepEqual(twice, []);
  assert.ok(total <= 1.2 * 1024 * 1024, `${total} bytes`);
  await context.close();
  await session.close();
});

test("the menu shows with a progress bar before the table's art arrives, and the game waits for it", async () => {
  let release;
  const held = new Promise((resolve) => (release = resolve));
  const session = await startBrowser({ delay: (path) => (path.includes("/Png/table/") ? held : 0) });
  const context = await session.browser.newContext(phone);
  const page = await openGame(context, session.base, "?noads=1&speed=8");
  assert.equal((await dump(page)).scene, "MainMenu");
  assert.equal(await page.isVisible("#progress"), true);
  assert.equal(await page.evaluate(() => window.trevoloLoaded()), false);
  await tapObject(page, "Btn2Pl");
  await tapObject(page, "BtnPlay");
  await waitForDump(page, (d) => d.scene === "Game");
  // The game stands still behind the loading notice until its felt is there.
  await page.waitForFunction(() => !document.getElementById("loading").classList.contains("done"));
  const waiting = await dump(page);
  await page.waitForTimeout(500);
  assert.equal((await dump(page)).frame, waiting.frame);
  release();
  const d = await waitForDump(page, (d) => d.current === 0 && d.seats[0].hand.length === 13);
  assert.equal(await page.isVisible("#loading"), false);
  assert.equal(await page.isVisible("#progress"), false);
  assert.deepEqual(page.errors, []);
  assert.equal(d.stock, 108 - 2 * 13 - 1);
  await context.close();
  await session.close();
});

// A copy of the build that can be turned into the next one: the page's version and the
// worker's cache name change, as with any change to any file.
function nextBuild(root) {
  for (const file of ["index.html", "sw.js"]) {
    const path = join(root, file);
    const text = readFileSync(path, "utf8");
    const version = /trevolo-([0-9a-f]{16})/.exec(readFileSync(join(root, "sw.js"), "utf8"))[1];
    writeFileSync(path, text.replaceAll(version, "0000000000000002"));
  }
}

test("a new build is offered at the next launch, only at a quiet moment, and a tap brings it", async () => {
  const root = mkdtempSync(join(tmpdir(), "trevolo-build-"));
  cpSync(dist, root, { recursive: true });
  const session = await startBrowser({ root });
  const context = await session.browser.newContext(phone);
  let page = await openGame(context, session.base, "?noads=1&speed=8");
  await page.waitForFunction(() => window.trevoloLoaded());
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const first = await page.evaluate(() => window.trevoloBuildVersion());
  assert.equal(await page.isVisible("#update"), false);

  nextBuild(root);
  // The next launch: the old build runs and finds the new one; in a turn, no card.
  await page.reload();
  await waitForFrames(page, 1);
  await tapObject(page, "Btn2Pl");
  await tapObject(page, "BtnPlay");
  await waitForDump(page, (d) => d.scene === "Game" && d.current === 0 && d.seats[0].hand.length === 13);
  await page.waitForFunction(() => navigator.serviceWorker.getRegistration().then((r) => r && r.waiting !== null));
  await page.waitForTimeout(1000);
  assert.equal(await page.isVisible("#update"), false);
  assert.equal(await page.evaluate(() => window.trevoloBuildVersion()), first);
  // Back in the menu the card shows; a tap reloads into the new build.
  await tapObject(page, "BtnHome");
  await waitForDump(page, (d) => d.scene === "MainMenu");
  await page.waitForSelector("#update", { state: "visible" });
  const box = await page.locator("#update").boundingBox();
  assert.ok(box.height >= 44, `the card is ${box.height} px high`);
  assert.equal(await page.textContent("#update"), "Nuova versione — tocca per aggiornare");
  await Promise.all([page.waitForNavigation(), page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2)]);
  await page.waitForFunction(() => window.trevoloBuildVersion && window.trevoloBuildVersion() === "0000000000000002");
  assert.equal(await page.isVisible("#update"), false);
  await context.close();
  await session.close();
  rmSync(root, { recursive: true, force: true });
});
