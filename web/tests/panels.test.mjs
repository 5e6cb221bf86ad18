// The end-of-deal panels draw at display rate on phones, ten deals in a row leave memory
// flat, and no art is drawn larger than its file on the largest phone.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { dump, openGame, startBrowser, tapObject, waitForDump } from "./harness.mjs";

const full = process.env.TREVOLO_FULL === "1";
let session;
before(async () => (session = await startBrowser()));
after(() => session.close());

const device = (width, height, scale) => ({
  viewport: { width, height }, deviceScaleFactor: scale, hasTouch: true, isMobile: true,
});
const sorted = (list) => [...list].sort((a, b) => a - b);
const percentile = (list, p) => sorted(list)[Math.min(list.length - 1, Math.floor(list.length * p))];

for (const [width, height, scale] of [[667, 375, 2], [844, 390, 3]]) {
  test(`on ${width}x${height} the summary panel draws in at most 4 ms a frame`, async () => {
    const context = await session.browser.newContext(device(width, height, scale));
    const page = await openGame(context, session.base, "?noads=1&seed=3");
    await page.waitForFunction(() => window.trevoloLoaded());
    await tapObject(page, "Btn2Pl");
    await tapObject(page, "BtnPlay");
    await waitForDump(page, (d) => d.scene === "Game");
    // Over the deal, so cards fly under it and every frame is drawn.
    await page.waitForTimeout(800);
    await page.evaluate(() => window.trevoloShowSummary());
    await page.waitForTimeout(3000);
    const panel = (await page.evaluate(() => window.trevoloTimings())).panel;
    console.log(`${width}x${height}@${scale}: ${panel.length} frames with the panel, median ` +
      `${percentile(panel, 0.5).toFixed(2)} ms, p95 ${percentile(panel, 0.95).toFixed(2)} ms, ` +
      `max ${Math.max(...panel).toFixed(2)} ms`);
    assert.ok(panel.length >= 20, `only ${panel.length} frames drew the panel`);
    assert.ok(percentile(panel, 0.95) <= 4, `p95 ${percentile(panel, 0.95)} ms`);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}

// Sheets whose files are at nominal size already (the felt, the menu picture, the soft
// seat bands, the flat veil behind a screen): the phone stretches them, and more pixels
// would only add bytes.
const nominalOnly = new Set(["Png/table", "Png/menuBg", "Png/sudT", "Png/nordT", "Png/East", "Png/Ovest", "Png/velo"]);

test("ten deals on the largest phone: memory flat, no art drawn larger than its file",
  { skip: !full && "TREVOLO_FULL=1 runs it" }, async () => {
    const context = await session.browser.newContext(device(932, 430, 3));
    const page = await openGame(context, session.base, "?noads=1&seed=21&speed=64");
    await page.waitForFunction(() => window.trevoloLoaded());
    await tapObject(page, "Btn2Pl");
    await tapObject(page, "BtnPlay");
    await waitForDump(page, (d) => d.scene === "Game" && d.current === 0 && !d.seats[0].drawn &&
      d.seats[0].hand.length === 13);
    await page.evaluate(() => window.trevoloAutoplay());
    const cdp = await context.newCDPSession(page);
    async function sample() {
      await cdp.send("HeapProfiler.collectGarbage");
      const { usedSize } = await cdp.send("Runtime.getHeapUsage");
      return { heap: usedSize, wasm: await page.evaluate(() => window.Module.HEAPU8.buffer.byteLength) };
    }
    const start = (await dump(page)).stats["2"][0];
    const samples = [];
    for (let deal = 1; deal <= 10; ++deal) {
      await page.waitForFunction(([s, n]) => window.trevoloDump().stats["2"][0] >= s + n, [start, deal],
        { polling: 100, timeout: 120000 });
      samples.push(await sample());
    }
    const mib = (n) => (n / 1048576).toFixed(2);
    console.log("after each deal, JS heap MiB: " + samples.map((s) => mib(s.heap)).join(" ") +
      "; wasm memory MiB: " + samples.map((s) => mib(s.wasm)).join(" "));
    // The first deal may settle the heap; from the second on nothing may grow.
    assert.equal(samples[9].wasm, samples[1].wasm);
    assert.ok(samples[9].heap <= samples[1].heap * 1.1 + 512 * 1024,
      `JS heap ${mib(samples[1].heap)} -> ${mib(samples[9].heap)} MiB`);

    const scales = await page.evaluate(() => window.trevoloArtScale());
    console.log("largest drawn scale per sheet: " +
      Object.entries(scales).map(([sheet, k]) => `${sheet.slice(4)} ${k.toFixed(2)}`).join(", "));
    for (const [sheet, k] of Object.entries(scales)) {
      if (!nominalOnly.has(sheet)) assert.ok(k <= 1.05, `${sheet} is drawn at ${k.toFixed(2)}x its file`);
    }
    assert.deepEqual(page.errors, []);
    await context.close();
  });
