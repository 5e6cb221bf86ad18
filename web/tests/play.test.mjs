// A game played by touch as on a phone: the menu, four players, the deal, a draw from the
// stock, a card selected and discarded; checked through the dump and by screenshots.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { dump, objects, openGame, phone, screenshot, startBrowser, tapObject, waitForDump } from "./harness.mjs";

let session;
before(async () => (session = await startBrowser()));
after(() => session.close());

// The clock runs eight frames per animation frame; taps still go through the real page.
const fast = "?noads=1&seed=7&speed=8";

async function tapCard(page, code) {
  const card = (await objects(page)).find((o) => o.code === code);
  assert.ok(card, `card ${code} takes no taps`);
  await page.touchscreen.tap(card.x, card.y);
}

test("a four-player deal played by touch", async () => {
  const context = await session.browser.newContext(phone);
  const page = await openGame(context, session.base, fast);

  await tapObject(page, "Btn4Pl");
  await waitForDump(page, (d) => d.prefs.numPlayer === 4);
  await screenshot(page, "menu-four-players");
  await tapObject(page, "BtnPlay");
  let d = await waitForDump(page, (d) => d.scene === "Game");

  d = await waitForDump(page, (d) => d.current === 0 && d.seats[0].hand.length === 13);
  assert.deepEqual(d.seats.map((s) => s.hand.length), [13, 13, 13, 13]);
  assert.equal(d.discard.length, 1);
  assert.equal(d.stock, 108 - 4 * 13 - 1);
  await screenshot(page, "deal");

  await tapObject(page, "stockImage");
  d = await waitForDump(page, (d) => d.seats[0].hand.length === 14 && d.seats[0].drawn);
  assert.equal(d.stock, 108 - 4 * 13 - 2);

  const chosen = d.seats[0].hand[3];
  await tapCard(page, chosen);
  d = await waitForDump(page, (d, code) => d.seats[0].selected.includes(code), chosen);
  assert.deepEqual(d.seats[0].selected, [chosen]);
  await screenshot(page, "selected");

  await tapCard(page, d.discard[d.discard.length - 1]);
  d = await waitForDump(page, (d) => d.current !== 0);
  assert.equal(d.seats[0].hand.length, 13);
  assert.equal(d.discard[d.discard.length - 1], chosen);
  assert.ok(!d.seats[0].hand.includes(chosen));
  await screenshot(page, "discarded");
  assert.deepEqual(page.errors, []);
  await context.close();
});
