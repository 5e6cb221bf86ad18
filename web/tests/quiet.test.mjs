// The page at rest costs next to nothing, a hidden page stops the game's clock and picks it
// up where it stopped, and storage that refuses writes is noticed.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { cpuPercent, dump, openGame, phone, startBrowser, tapObject, waitForDump } from "./harness.mjs";

let session;
before(async () => (session = await startBrowser()));
after(() => session.close());

// Three windows of three seconds; the middle one, so one burst of the browser's own
// housekeeping (a storage flush, a collection) does not decide.
async function restingCpu(browser) {
  const windows = [];
  for (let i = 0; i < 3; ++i) windows.push(await cpuPercent(browser, 3000));
  return { median: [...windows].sort((a, b) => a - b)[1], windows };
}
const shown = ({ median, windows }) => `${median.toFixed(1)} % (${windows.map((w) => w.toFixed(1)).join(", ")})`;

const humanTurn = (d) => d.scene === "Game" && d.current === 0 && !d.seats[0].drawn && d.seats[0].hand.length === 13;

test("at rest, in the menu and at the human's turn, the browser uses at most 5 % of a core", async () => {
  const context = await session.browser.newContext(phone);
  const page = await openGame(context, session.base, "?noads=1&seed=3");
  await page.waitForFunction(() => window.trevoloLoaded());
  // The offline worker installs once the page has loaded; then all is still.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(1500);
  const menu = await restingCpu(session.browser);

  await tapObject(page, "Btn2Pl");
  await tapObject(page, "BtnPlay");
  await waitForDump(page, humanTurn);
  await page.waitForTimeout(3500);  // the banner and the last sounds are over
  const framesBefore = (await page.evaluate(() => window.trevoloTimings())).frames;
  const turn = await restingCpu(session.browser);
  const framesDrawn = (await page.evaluate(() => window.trevoloTimings())).frames - framesBefore;
  console.log(`idle CPU of the whole browser: menu ${shown(menu)}, human's turn ${shown(turn)}, ` +
    `${framesDrawn} frames drawn in 9 s`);
  assert.ok(menu.median <= 5, `menu: ${shown(menu)} of a core`);
  assert.ok(turn.median <= 5, `human's turn: ${shown(turn)} of a core`);
  assert.equal(framesDrawn, 0);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// A page stops being seen: another tab, the phone locked.
const visibility = (state) => {
  Object.defineProperty(document, "visibilityState", { value: state, configurable: true });
  document.dispatchEvent(new Event("visibilitychange"));
};
const ways = {
  hidden: {
    lost: 0.3,  // seconds of game time the page may run on before it hears
    hide: (page) => page.evaluate(visibility, "hidden"),
    show: (page) => page.evaluate(visibility, "visible"),
  },
};

for (const [way, { lost, hide, show }] of Object.entries(ways)) {
  test(`a computer's turn ${way} midway resumes with its waits intact`, async () => {
    const context = await session.browser.newContext(phone);
    const page = await openGame(context, session.base, "?noads=1&seed=5");
    await page.waitForFunction(() => window.trevoloLoaded());
    await tapObject(page, "Btn2Pl");
    await tapObject(page, "BtnPlay");
    await waitForDump(page, humanTurn);
    // The human draws and discards; then the computer's turn begins with its waits.
    await tapObject(page, "stockImage");
    // Landed: the hand laid out again drops a selection made while the card flew.
    let d = await waitForDump(page, (d) => d.seats[0].drawn && d.seats[0].hand.length === 14);
    const card = (await page.evaluate(() => window.trevoloObjects())).find((o) => o.code === d.seats[0].hand[0]);
    await page.touchscreen.tap(card.x, card.y);
    d = await waitForDump(page, (d, c) => d.seats[0].selected.includes(c), card.code);
    const top = (await page.evaluate(() => window.trevoloObjects())).find((o) => o.code === d.discard[d.discard.length - 1]);
    await page.touchscreen.tap(top.x, top.y);
    const atHide = await waitForDump(page, (d) => d.current !== 0 && !d.dealOver);
    await hide(page);
    await page.waitForTimeout(4000);
    await show(page);
    const atShow = await dump(page);
    const shownAt = Date.now();
    // The four seconds did not go by for the game.
    assert.ok(atShow.time - atHide.time < lost, `the clock went on by ${atShow.time - atHide.time} s`);
    assert.equal(atShow.current, atHide.current);
    assert.deepEqual(atShow.seats[atHide.current].hand, atHide.seats[atHide.current].hand);
    assert.deepEqual(atShow.discard, atHide.discard);
    // The rest of the turn takes as long as it had left, on the game's clock and on the wall.
    const atEnd = await waitForDump(page, (d) => d.current === 0 || d.dealOver);
    const left = atEnd.time - atShow.time;
    const wall = (Date.now() - shownAt) / 1000;
    console.log(`${way}: ${(atShow.time - atHide.time).toFixed(3)} s lost, turn went on ${left.toFixed(2)} s ` +
      `(game) / ${wall.toFixed(2)} s (wall)`);
    assert.ok(left > 0.5, `only ${left} s of the turn were left`);
    assert.ok(wall >= left - 0.2, `${left} s of waits passed in ${wall} s`);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}

// Storage that refuses: full (every write throws a quota error) and blocked (the storage
// object itself cannot be reached, as with cookies off).
const refusals = {
  full: () => {
    Storage.prototype.setItem = () => {
      throw new DOMException("full", "QuotaExceededError");
    };
  },
  blocked: () => {
    Object.defineProperty(window, "localStorage", {
      get() {
        throw new DOMException("blocked", "SecurityError");
      },
    });
  },
};

for (const [kind, refuse] of Object.entries(refusals)) {
  test(`storage that is ${kind} is noticed at the first write, and the game plays on`, async () => {
    const context = await session.browser.newContext(phone);
    await context.addInitScript(refuse);
    const page = await openGame(context, session.base, "?noads=1&speed=8");
    await tapObject(page, "Btn4Pl");  // stores the player count
    await waitForDump(page, (d) => d.prefs.numPlayer === 4);
    assert.equal(await page.evaluate(() => window.trevoloStoreFailed()), true);
    await tapObject(page, "BtnPlay");
    await waitForDump(page, (d) => d.scene === "Game" && d.current === 0);
    // Kept in memory for the visit, so the panels still count the deal under way.
    await waitForDump(page, (d) => d.stats["4"][0] === 1);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}

test("storage that works is not reported", async () => {
  const context = await session.browser.newContext(phone);
  const page = await openGame(context, session.base, "?noads=1&speed=8");
  await tapObject(page, "Btn2Pl");
  await waitForDump(page, (d) => d.prefs.numPlayer === 2);
  assert.equal(await page.evaluate(() => window.trevoloStoreFailed()), false);
  await context.close();
});
