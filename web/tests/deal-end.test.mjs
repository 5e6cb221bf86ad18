// A whole deal to its end, the human drawing and discarding by touch, then a reload: the
// statistics the game wrote are still there. Long: only with TREVOLO_FULL=1.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { dump, objects, openGame, phone, screenshot, startBrowser, tapObject, waitForDump, waitForFrames } from "./harness.mjs";

const full = process.env.TREVOLO_FULL === "1";
let session;
before(async () => full && (session = await startBrowser()));
after(() => full && session.close());

async function tapCard(page, code) {
  const card = (await objects(page)).find((o) => o.code === code);
  if (card) await page.touchscreen.tap(card.x, card.y);
}

test("the statistics written at the end of a deal survive a reload", { skip: !full && "TREVOLO_FULL=1 runs it" }, async () => {
  const context = await session.browser.newContext(phone);
  const page = await openGame(context, session.base, "?noads=1&seed=11&speed=32");
  await tapObject(page, "Btn2Pl");
  await tapObject(page, "BtnPlay");
  let d = await waitForDump(page, (d) => d.scene === "Game" && d.current === 0);
  const waitTurn = (page) =>
    waitForDump(page, (d) => d.dealOver || (d.current === 0 && !d.seats[0].drawn && d.seats[0].hand.length > 0));
  // Each human turn: draw from the stock, then discard the first card of the hand.
  for (let turn = 0; turn < 200 && !d.dealOver; ++turn) {
    await tapObject(page, "stockImage");
    d = await waitForDump(page, (d) => d.dealOver || d.seats[0].drawn);
    if (d.dealOver) break;
    const card = d.seats[0].hand[0];
    await tapCard(page, card);
    d = await waitForDump(page, (d, c) => d.dealOver || d.seats[0].selected.includes(c), card);
    if (d.dealOver) break;
    await tapCard(page, d.discard[d.discard.length - 1]);
    d = await waitTurn(page);
  }
  assert.ok(d.dealOver, "the deal never ended");
  // Hidden, the game waits: the next deal, which counts itself as played, cannot begin.
  await page.evaluate(() => {
    Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  });
  d = await dump(page);
  assert.ok(d.dealOver, "the next deal began");
  await screenshot(page, "deal-over");
  const written = d.stats["2"];
  assert.ok(written[0] >= 1);
  await page.reload();
  await waitForFrames(page, 1);
  d = await waitForDump(page, (d) => d.scene === "MainMenu");
  assert.deepEqual(d.stats["2"], written);
  assert.equal(written[0], written[1] + written[2] + written[3]);
  await context.close();
});
