// The page repaints only what changed, yet shows what a whole repaint would; it fetches in
// the order the game needs; and it holds decoded only the art on the screen.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { openGame, phone, startBrowser, tapObject, waitForDump } from "./harness.mjs";

let session;
before(async () => (session = await startBrowser()));
after(() => session.close());

const difference = (page) => page.evaluate(() => window.trevoloRepaintDifference());

// Cards fly over the felt and land in the hands.
async function dealRepaintsExactly(page, size) {
  await page.waitForFunction(() => window.trevoloLoaded());
  await tapObject(page, "Btn4Pl");
  await tapObject(page, "BtnPlay");
  await waitForDump(page, (d) => d.scene === "Game");
  for (let i = 0; i < 6; ++i) {
    await page.waitForTimeout(250);
    assert.equal(await difference(page), 0, `${size}: during the deal, at ${i}`);
  }
}

test("piece by piece the canvas comes out as a whole repaint would paint it", async () => {
  // The felt scaled down (one canvas pixel a CSS pixel) and up (a phone wider than 16:9).
  for (const [width, height, scale] of [[960, 540, 1], [1440, 900, 1], [932, 430, 3]]) {
    const other = await session.browser.newContext({ viewport: { width, height }, deviceScaleFactor: scale, hasTouch: true });
    await dealRepaintsExactly(await openGame(other, session.base, "?noads=1&seed=5"), `${width}x${height}@${scale}`);
    await other.close();
  }
  const context = await session.browser.newContext(phone);
  const page = await openGame(context, session.base, "?noads=1&seed=5");
  await dealRepaintsExactly(page, "phone");
  await tapObject(page, "BtnRegole");
  await page.waitForFunction(() => window.trevoloObjects().some((o) => o.name === "RulesClose"));
  const size = page.viewportSize();
  await page.mouse.move(size.width / 2, size.height / 2);
  for (const delta of [120, 120, 400, -200, 3000, -5000]) {
    await page.mouse.wheel(0, delta);
    await page.waitForTimeout(120);
    assert.equal(await difference(page), 0, `rules scrolled by ${delta}`);
  }
  await tapObject(page, "RulesClose");
  await page.waitForFunction(() => !window.trevoloObjects().some((o) => o.name === "RulesClose"));
  await page.evaluate(() => window.trevoloShowSummary());
  await page.waitForTimeout(1500);
  assert.equal(await difference(page), 0, "with the summary");
  const painted = await page.evaluate(() => window.trevoloPainter());
  console.log(`painter: ${JSON.stringify(painted)}`);
  assert.ok(painted.partial > painted.whole, "most frames are painted in part");
  assert.deepEqual(page.errors, []);
  await context.close();
});

test("files come in the order of need: the module and the menu together, then the deal, then the rest", async () => {
  const context = await session.browser.newContext(phone);
  const page = await openGame(context, session.base, "?noads=1");
  await page.waitForFunction(() => window.trevoloLoaded());
  const { entries, files } = await page.evaluate(() => ({
    entries: performance.getEntriesByType("resource").map((e) => ({ url: new URL(e.name).pathname.slice(1), start: e.startTime, end: e.responseEnd })),
    // An Italian game: the English art is not fetched at all.
    files: window.trevoloBuild.files.filter((f) => f[3] !== 1).map(([url, , phase]) => ({ url, phase }))
      .concat([{ url: window.trevoloBuild.wasm[0], phase: 0 }]),
  }));
  const timing = (url) => entries.find((e) => e.url === url);
  const phase = (n) => files.filter((f) => f.phase === n).map((f) => timing(f.url));
  assert.ok(phase(0).every(Boolean) && phase(1).every(Boolean) && phase(2).every(Boolean), "a file was never fetched");
  assert.ok(!entries.some((e) => /En[./]/.test(e.url)), "an Italian game fetched English art");
  const latest = (list) => Math.max(...list.map((e) => e.end));
  const earliest = (list) => Math.min(...list.map((e) => e.start));
  assert.ok(earliest(phase(1)) >= latest(phase(0)), "the deal's art was asked for before the menu's arrived");
  assert.ok(earliest(phase(2)) >= latest(phase(1)), "the rest was asked for before the deal's art arrived");
  const scripts = entries.filter((e) => /^trevolo[.-]/.test(e.url) && e.url.endsWith(".js"));
  // The menu's art and the module are asked for before the scripts have run.
  assert.ok(earliest(phase(0)) <= Math.max(...scripts.map((e) => e.end)));
  // Few requests: the art of each scene shares sprite sheets.
  const art = entries.filter((e) => e.url.startsWith("assets/Png/"));
  console.log(`${entries.length} requests after the page, ${art.length} of them art`);
  assert.ok(art.length <= 20, `${art.length} art files`);
  await context.close();
});

test("art is decoded when first drawn and let go once off the screen", async () => {
  const context = await session.browser.newContext(phone);
  const page = await openGame(context, session.base, "?noads=1&seed=5&speed=8");
  await page.waitForFunction(() => window.trevoloLoaded());
  const decoded = () => page.evaluate(() => window.trevoloDecoded());
  const menuFiles = await page.evaluate(() => window.trevoloBuild.files.filter((f) => f[2] === 0 && f[3] !== 1).map((f) => f[0]));
  const panels = (list) => list.filter((url) => url.includes("/pnlInfo/"));
  let now = await decoded();
  assert.ok(menuFiles.every((url) => now.includes(url)), "the menu's art is not decoded in the menu");
  assert.deepEqual(panels(now), [], "the end-of-deal panels are decoded before any deal");
  await tapObject(page, "Btn2Pl");
  await tapObject(page, "BtnPlay");
  await waitForDump(page, (d) => d.scene === "Game" && d.current === 0 && d.seats[0].hand.length === 13);
  await page.waitForTimeout(5000);
  now = await decoded();
  // The menu's buttons share their sheet with the game's; its picture is the menu's alone.
  assert.deepEqual(now.filter((url) => url.includes("/menuBg/")), [], "the menu's picture is kept through the game");
  await page.evaluate(() => window.trevoloShowSummary());
  await page.waitForFunction(() => window.trevoloDecoded().some((url) => url.includes("/pnlInfo/")));
  await tapObject(page, "BtnHome");
  // Leaving a deal may ask first.
  await page.waitForFunction(() => window.trevoloDump().scene === "MainMenu" ||
    window.trevoloObjects().some((o) => o.name === "BtnSi"));
  if ((await page.evaluate(() => window.trevoloDump().scene)) !== "MainMenu") await tapObject(page, "BtnSi");
  await waitForDump(page, (d) => d.scene === "MainMenu");
  await page.waitForTimeout(5000);
  now = await decoded();
  assert.deepEqual(panels(now), [], "the panels are kept back in the menu");
  assert.ok(menuFiles.every((url) => now.includes(url)), "the menu's art did not come back");
  assert.deepEqual(page.errors, []);
  await context.close();
});
