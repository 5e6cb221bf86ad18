// A points match on phones held sideways: chosen in the menu, a whole deal played by touch
// (the human draws and discards), then the score sheet between deals with a finger-sized
// "Continua" that closes it. Screenshots at 667 x 375 and 844 x 390. Long: only with
// TREVOLO_FULL=1.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { dump, objects, openGame, phone, screenshot, startBrowser, tapObject, waitForDump } from "./harness.mjs";

const full = process.env.TREVOLO_FULL === "1";
let session;
before(async () => full && (session = await startBrowser()));
after(() => full && session.close());

const phones = [
  { name: "667x375", options: { ...phone, viewport: { width: 667, height: 375 }, deviceScaleFactor: 2 } },
  { name: "844x390", options: phone },
];
const minTap = 46;

async function tapCard(page, code) {
  const card = (await objects(page)).find((o) => o.code === code);
  if (card) await page.touchscreen.tap(card.x, card.y);
}

for (const { name, options } of phones) {
  test(`the score sheet of a points match at ${name}`, { skip: !full && "TREVOLO_FULL=1 runs it" }, async () => {
    const context = await session.browser.newContext(options);
    const page = await openGame(context, session.base, "?noads=1&seed=11&speed=32");
    await waitForDump(page, (d) => d.scene === "MainMenu");
    await tapObject(page, "BtnPartita");
    await waitForDump(page, (d) => d.prefs.pointsMatch === 1);
    await tapObject(page, "Btn2Pl");
    await tapObject(page, "BtnPlay");
    let d = await waitForDump(page, (d) => d.scene === "Game" && d.current === 0);
    assert.deepEqual(d.scores, { deal: [0, 0, 0, 0], total: [0, 0, 0, 0] });
    for (let turn = 0; turn < 200 && !d.dealOver; ++turn) {
      await tapObject(page, "stockImage");
      d = await waitForDump(page, (d) => d.dealOver || d.seats[0].drawn);
      if (d.dealOver) break;
      const card = d.seats[0].hand[0];
      await tapCard(page, card);
      d = await waitForDump(page, (d, c) => d.dealOver || d.seats[0].selected.includes(c), card);
      if (d.dealOver) break;
      await tapCard(page, d.discard[d.discard.length - 1]);
      d = await waitForDump(page, (d) => d.dealOver || (d.current === 0 && !d.seats[0].drawn && d.seats[0].hand.length > 0));
    }
    assert.ok(d.dealOver, "the deal never ended");
    // The human, drawing and throwing only, never opened: 100 unless it went out.
    assert.ok(d.scores.deal[0] === 100 || d.scores.deal[0] === 0, JSON.stringify(d.scores));
    await page.waitForFunction(() => window.trevoloObjects().some((o) => o.name === "ScoreContinue"), null,
      { timeout: 60000 });
    const button = (await objects(page)).find((o) => o.name === "ScoreContinue");
    assert.ok(button.w >= minTap - 0.05 && button.h >= minTap - 0.05,
      `ScoreContinue is ${button.w.toFixed(1)} x ${button.h.toFixed(1)} CSS px`);
    await screenshot(page, `points-sheet-${name}`);
    await page.touchscreen.tap(button.x, button.y);
    await page.waitForFunction(() => !window.trevoloObjects().some((o) => o.name === "ScoreContinue"));
    d = await dump(page);
    assert.deepEqual(d.scores.total, d.scores.deal, "one deal scored so far");
    await context.close();
  });
}
