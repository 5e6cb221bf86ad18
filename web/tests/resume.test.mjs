// A deal that outlives its page: a reload and a browser closed while the game was hidden both
// come back to the menu's "Riprendi la partita" and to the same deal; the pictures of the
// menu offering it, of "Annulla" in play and of the table looked at, on two phone sizes
// (that no revealed card lies over a seat's label is checked on the scene itself, in
// tests/match/LookTest.cpp).
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";

import { dump, objects, openGame, phone, screenshot, startBrowser, tapObject, waitForDump, waitForFrames } from "./harness.mjs";

const require = createRequire(process.env.TREVOLO_NPM_ROOT + "/");
const { chromium } = require("playwright-core");

let session;
before(async () => (session = await startBrowser()));
after(() => session.close());

const fast = "?noads=1&seed=8&speed=16";

async function tapCard(page, code) {
  const card = (await objects(page)).find((o) => o.code === code);
  assert.ok(card, `card ${code} takes no taps`);
  await page.touchscreen.tap(card.x, card.y);
}

// The match in a dump, as a resumed deal must show it again.
const matchOf = (d) => ({
  current: d.current, first: d.first, turns: d.turns, stock: d.stock, discard: d.discard,
  table: d.table, seats: d.seats.map((s) => [s.hand, s.opened, s.drawn]),
});

// From the menu to the human's first turn, the drawn card landed in the hand.
async function toTheDraw(page, seats = "Btn2Pl") {
  // Every picture in first: a reload or a closed browser must not cut one off on its way.
  await page.waitForFunction(() => window.trevoloLoaded());
  await tapObject(page, seats);
  await tapObject(page, "BtnPlay");
  await waitForDump(page, (d) => d.scene === "Game" && d.current === 0 && d.seats[0].hand.length === 13);
  await tapObject(page, "stockImage");
  return waitForDump(page, (d) => d.seats[0].drawn && d.seats[0].hand.length === 14);
}

test("a page reloaded mid-deal goes on with the deal", async () => {
  const context = await session.browser.newContext(phone);
  const page = await openGame(context, session.base, fast);
  const before = await toTheDraw(page);
  await page.reload();
  await waitForFrames(page, 1);
  let d = await waitForDump(page, (d) => d.scene === "MainMenu" && d.resumable === true);
  await tapObject(page, "BtnRiprendi");
  d = await waitForDump(page, (d) => d.scene === "Game" && d.current === 0);
  assert.deepEqual(matchOf(d), matchOf(before));
  assert.deepEqual(d.stats, before.stats, "not counted again as started");
  // The discard passes the turn, as in a deal never left.
  const card = d.seats[0].hand[0];
  await tapCard(page, card);
  await waitForDump(page, (d, c) => d.seats[0].selected.includes(c), card);
  await tapCard(page, d.discard[d.discard.length - 1]);
  d = await waitForDump(page, (d) => d.current === 2);
  assert.equal(d.discard[d.discard.length - 1], card);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test("a browser closed while the game was hidden goes on with the deal", async () => {
  const profile = mkdtempSync(join(tmpdir(), "trevolo-profile-"));
  const launch = () => chromium.launchPersistentContext(profile, {
    ...phone,
    executablePath: process.env.TREVOLO_CHROMIUM || "/usr/bin/chromium",
    args: ["--no-sandbox"],
  });
  try {
    let context = await launch();
    let page = await openGame(context, session.base, fast);
    const before = await toTheDraw(page);
    await page.evaluate(() => {
      Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    });
    await context.close();

    context = await launch();
    page = await openGame(context, session.base, fast);
    await waitForDump(page, (d) => d.scene === "MainMenu" && d.resumable === true);
    await tapObject(page, "BtnRiprendi");
    const d = await waitForDump(page, (d) => d.scene === "Game" && d.current === 0);
    assert.deepEqual(matchOf(d), matchOf(before));
    assert.deepEqual(page.errors, []);
    await context.close();
  } finally {
    rmSync(profile, { recursive: true, force: true });
  }
});

test("a damaged kept deal is dropped with a word, and the rest of the page's storage stays", async () => {
  const context = await session.browser.newContext(phone);
  const page = await openGame(context, session.base, fast);
  // Every picture in before the reload, so that none is cut off on its way.
  await page.waitForFunction(() => window.trevoloLoaded());
  // Statistics to keep.
  await page.evaluate(() => localStorage.setItem("trevolo:/trevolo/stati2", "5\n3\n1\n1\n9\n"));
  const before = await page.evaluate(() => JSON.stringify(Object.entries(localStorage).filter(([k]) => /stati/.test(k)).sort()));
  await page.evaluate(() => localStorage.setItem("trevolo:/trevolo/data/partita", '{"game":"trevolo-deal","version":1,"players":2,'));
  await page.reload();
  await waitForFrames(page, 1);
  const d = await waitForDump(page, (d) => d.scene === "MainMenu");
  assert.equal(d.resumable, undefined);
  assert.deepEqual(d.stats["2"], [5, 3, 1, 1, 9]);
  await screenshot(page, "menu-unreadable-save");
  const after = await page.evaluate(() => JSON.stringify(Object.entries(localStorage).filter(([k]) => /stati/.test(k)).sort()));
  assert.equal(after, before);
  assert.match(after, /stati2/);
  assert.equal(await page.evaluate(() => localStorage.getItem("trevolo:/trevolo/data/partita")), "", "dropped, so said once");
  assert.deepEqual(page.errors, []);
  await context.close();
});

for (const size of [{ width: 667, height: 375 }, { width: 844, height: 390 }]) {
  const tag = `${size.width}x${size.height}`;
  test(`pictures at ${tag}: the menu offering the deal, "Annulla" in play, the table looked at`, async () => {
    const context = await session.browser.newContext({ ...phone, viewport: size });
    const page = await openGame(context, session.base, fast);
    await toTheDraw(page);
    // The hint's melds, laid: then they can be taken back.
    await tapObject(page, "BtnSuggerimento");
    let d = await waitForDump(page, (d) => d.hint && d.hint.kind === "laydown");
    for (const code of d.hint.cards) {
      await tapCard(page, code);
      await waitForDump(page, (d, c) => d.seats[0].selected.includes(c), code);
    }
    await tapObject(page, "MyTable");
    d = await waitForDump(page, (d) => d.table.length > 0);
    // Once the laid cards have landed.
    await page.waitForFunction(() => window.trevoloObjects().some((o) => o.name === "BtnAnnulla"),
      null, { timeout: 20000, polling: 100 });
    await screenshot(page, `annulla-${tag}`);
    await tapObject(page, "BtnAnnulla");
    d = await waitForDump(page, (d) => d.table.length === 0 && !d.seats[0].opened);
    assert.ok(!(await objects(page)).some((o) => o.name === "BtnAnnulla"), "nothing left to take back");

    await tapObject(page, "BtnHome");
    await waitForDump(page, (d) => d.scene === "MainMenu" && d.resumable === true);
    await screenshot(page, `menu-riprendi-${tag}`);

    // A four-player deal played to its end, then looked at.
    await tapObject(page, "Btn4Pl");
    await tapObject(page, "BtnPlay");
    await waitForDump(page, (d) => d.scene === "Game" && d.current !== null && d.current >= 0);
    await page.evaluate(() => window.trevoloAutoplay());
    await page.waitForFunction(() => window.trevoloObjects().some((o) => o.name === "BtnGuarda"),
      null, { timeout: 120000, polling: 100 });
    await tapObject(page, "BtnGuarda");
    d = await waitForDump(page, (d) => d.dealOver);
    await screenshot(page, `look-${tag}`);
    const shown = (await page.evaluate(() => window.trevoloBounds())).filter((b) => /^C\d+_\d+_\d$/.test(b.name));
    const revealed = new Set(d.seats.slice(1).flatMap((s) => s.hand));
    const inHands = shown.filter((b) => {
      const [v, s, back] = b.name.slice(1).split("_").map(Number);
      const code = v === 14 ? (s === 5 ? 53 : 54) + back * 54 : s * 13 + v + back * 54;
      return revealed.has(code);
    });
    assert.equal(inHands.length, revealed.size);
    for (const b of inHands) {
      assert.ok(b.left >= 0 && b.top >= 0 && b.right <= size.width && b.bottom <= size.height,
        `${b.name} is cut at the screen's edge: ${JSON.stringify(b)}`);
    }
    await tapObject(page, "BtnGuarda");
    await waitForDump(page, (d) => !d.dealOver || d.table.length === 0);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}
