// The very first start follows the browser's language: an English browser opens the game in
// English, and the player's own choice holds from then on, whatever the browser says.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { dump, openGame, phone, screenshot, startBrowser, tapObject, waitForDump } from "./harness.mjs";

let session;
before(async () => (session = await startBrowser()));
after(() => session.close());

test("an English browser starts in English, then keeps the player's choice", async () => {
  const context = await session.browser.newContext({ ...phone, locale: "en-GB" });
  let page = await openGame(context, session.base, "?noads=1");
  let d = await waitForDump(page, (d) => d.scene === "MainMenu");
  assert.equal(d.prefs.rulesLang, 1);
  await screenshot(page, "menu-english");
  await tapObject(page, "BtnLingua");
  d = await waitForDump(page, (d) => d.prefs.rulesLang === 0);
  await page.close();

  page = await openGame(context, session.base, "?noads=1");
  d = await dump(page);
  assert.equal(d.prefs.rulesLang, 0, "the player's Italian stays");
  await context.close();
});

test("an Italian browser starts in Italian, and its English art comes when chosen", async () => {
  const context = await session.browser.newContext({ ...phone, locale: "it-IT" });
  const page = await openGame(context, session.base, "?noads=1");
  const d = await waitForDump(page, (d) => d.scene === "MainMenu");
  assert.equal(d.prefs.rulesLang, undefined);
  assert.equal((await page.evaluate(() => window.trevoloArtScale()))["Png/playEn"], undefined);
  await tapObject(page, "BtnLingua");
  await waitForDump(page, (d) => d.prefs.rulesLang === 1);
  await page.waitForFunction(() => window.trevoloArtScale()["Png/playEn"] > 0);
  await screenshot(page, "menu-chosen-english");
  assert.deepEqual(page.errors, []);
  await context.close();
});
