// After one visit the game loads and plays with no network, and what it stored stays.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { openGame, phone, screenshot, startBrowser, tapObject, waitForDump, waitForFrames } from "./harness.mjs";

let session;
before(async () => (session = await startBrowser()));
after(() => session.close());

async function reload(page) {
  await page.reload();
  await waitForFrames(page, 1);
}

test("a reload with the network off still plays", async () => {
  const context = await session.browser.newContext(phone);
  const page = await openGame(context, session.base, "?noads=1&speed=8");
  // The worker has every file once it controls the page.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);

  await context.setOffline(true);
  await reload(page);
  const failed = [];
  page.on("requestfailed", (r) => failed.push(r.url()));
  await tapObject(page, "Btn2Pl");
  await tapObject(page, "BtnPlay");
  const d = await waitForDump(page, (d) => d.scene === "Game" && d.current === 0);
  assert.deepEqual([d.seats[0].hand.length, d.seats[2].hand.length], [13, 13]);
  assert.deepEqual(failed, []);
  await screenshot(page, "offline-game");
  await context.close();
});

test("the player count and the statistics survive a reload", async () => {
  const context = await session.browser.newContext(phone);
  const page = await openGame(context, session.base, "?noads=1");
  await tapObject(page, "Btn4Pl");
  await waitForDump(page, (d) => d.prefs.numPlayer === 4);
  // Statistics as an earlier deal left them, in the store the game reads.
  await page.evaluate(() =>
    localStorage.setItem("trevolo:/trevolo/stati4", "7\n3\n4\n0\n5\n"));
  await reload(page);
  const d = await waitForDump(page, (d) => d.scene === "MainMenu");
  assert.equal(d.prefs.numPlayer, 4);
  assert.deepEqual(d.stats["4"], [7, 3, 4, 0, 5]);
  await context.close();
});
