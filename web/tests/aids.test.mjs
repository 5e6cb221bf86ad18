// What a player has beyond the rules, on phones held sideways: the rules screen in both
// languages and its scrolling, the statistics screen, the hint and "?" buttons, the points
// of a selection, vibration (navigator.vibrate stubbed in the page), and every new button
// at least 46 CSS pixels each way. Screenshots at 667 x 375 and 844 x 390.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { dump, objects, openGame, phone, screenshot, startBrowser, tapObject, waitForDump, waitForFrames } from "./harness.mjs";

let session;
before(async () => (session = await startBrowser()));
after(() => session.close());

const phones = [
  { name: "667x375", options: { ...phone, viewport: { width: 667, height: 375 }, deviceScaleFactor: 2 } },
  { name: "844x390", options: phone },
];
// Seed 8 deals the human melds to lay once it has drawn.
const query = "?noads=1&seed=8&speed=8";
const minTap = 46;  // as the game's own buttons

// The page draws only when something changes, so wait for the objects, not for frames.
async function waitForObjects(page, names) {
  await page.waitForFunction(
    (wanted) => wanted.every((n) => window.trevoloObjects().some((o) => o.name === n)), names);
}

async function assertFingerSized(page, names) {
  const list = await objects(page);
  for (const name of names) {
    const o = list.find((x) => x.name === name);
    assert.ok(o, `${name} takes no taps`);
    // A hair under from rounding is the same size.
    assert.ok(o.w >= minTap - 0.05 && o.h >= minTap - 0.05, `${name} is ${o.w.toFixed(1)} x ${o.h.toFixed(1)} CSS px`);
  }
}

// A finger drag through the DevTools protocol: touchstart, moves, touchend.
async function drag(page, from, to) {
  const cdp = await page.context().newCDPSession(page);
  const point = (p) => [{ x: p.x, y: p.y }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point(from) });
  for (let i = 1; i <= 5; ++i) {
    const p = { x: from.x + ((to.x - from.x) * i) / 5, y: from.y + ((to.y - from.y) * i) / 5 };
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: point(p) });
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
}

for (const { name, options } of phones) {
  test(`rules and statistics from the menu at ${name}`, async () => {
    const context = await session.browser.newContext(options);
    const page = await openGame(context, session.base, query);
    await waitForDump(page, (d) => d.scene === "MainMenu");
    await assertFingerSized(page, ["BtnRegole", "BtnStatistiche", "BtnVeloce", "BtnLivello", "BtnArrivo", "BtnLingua",
      "BtnPartita"]);
    await screenshot(page, `aids-menu-${name}`);

    await tapObject(page, "BtnRegole");
    await waitForObjects(page, ["RulesLang", "RulesClose"]);
    await assertFingerSized(page, ["RulesLang", "RulesClose"]);
    await screenshot(page, `aids-rules-it-${name}`);
    const top = await page.screenshot();
    const size = page.viewportSize();
    await drag(page, { x: size.width / 2, y: size.height * 0.8 }, { x: size.width / 2, y: size.height * 0.3 });
    await page.waitForTimeout(100);
    const dragged = await page.screenshot();
    assert.notDeepEqual(dragged, top, "a drag does not scroll the rules");
    await screenshot(page, `aids-rules-it-scrolled-${name}`);
    await tapObject(page, "RulesLang");
    await waitForDump(page, (d) => d.prefs.rulesLang === 1);
    await page.mouse.move(size.width / 2, size.height / 2);
    await page.mouse.wheel(0, -2000);  // back to the top
    await page.waitForTimeout(100);
    await screenshot(page, `aids-rules-en-${name}`);
    await tapObject(page, "RulesClose");
    await page.waitForFunction(() => !window.trevoloObjects().some((o) => o.name === "RulesClose"));

    await tapObject(page, "BtnStatistiche");
    await waitForObjects(page, ["StatsReset", "StatsClose"]);
    await assertFingerSized(page, ["StatsReset", "StatsClose"]);
    await screenshot(page, `aids-stats-${name}`);
    await tapObject(page, "StatsReset");
    await waitForObjects(page, ["StatsYes", "StatsNo"]);
    await assertFingerSized(page, ["StatsYes", "StatsNo"]);
    await screenshot(page, `aids-stats-reset-${name}`);
    await tapObject(page, "StatsNo");
    await tapObject(page, "StatsClose");
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test(`the game's aids and vibration at ${name}`, async () => {
    const context = await session.browser.newContext(options);
    await context.addInitScript(() => {
      window.vibrations = [];
      navigator.vibrate = (ms) => (window.vibrations.push(ms), true);
    });
    const page = await openGame(context, session.base, query);
    const vibrations = () => page.evaluate(() => window.vibrations.slice());
    await tapObject(page, "BtnPlay");
    let d = await waitForDump(page, (d) => d.scene === "Game" && d.current === 0);
    await waitForFrames(page, 2);
    await assertFingerSized(page, ["BtnRegole", "BtnSuggerimento"]);
    assert.deepEqual(await vibrations(), [40], "the human's turn is felt");

    // A refusal: the table before the draw.
    await page.touchscreen.tap(10 + page.viewportSize().width * 0.3, page.viewportSize().height * 0.45);
    d = await waitForDump(page, (d) => d.banner !== "");
    assert.equal(d.banner, "Devi Prima Pescare!!");
    assert.deepEqual(await vibrations(), [40, 120]);

    // The rules screen over the game: the game stands still beneath it.
    await tapObject(page, "BtnRegole");
    await waitForObjects(page, ["RulesClose"]);
    const still = await dump(page);
    await page.waitForTimeout(600);
    const later = await dump(page);
    assert.equal(later.banner, still.banner, "the banner's 2.5 s ran on under the rules");
    await tapObject(page, "RulesClose");
    await waitForDump(page, (d) => d.banner === "");

    // The hint after the draw, and the points of what it points at.
    await tapObject(page, "stockImage");
    d = await waitForDump(page, (d) => d.seats[0].drawn && d.seats[0].hand.length === 14);
    await tapObject(page, "BtnSuggerimento");
    d = await waitForDump(page, (d) => d.hint && d.hint.kind !== "none");
    await screenshot(page, `aids-hint-${name}`);
    const hinted = d.hint.cards;
    for (const code of d.hint.kind === "laydown" ? hinted : []) {
      const card = (await objects(page)).find((o) => o.code === code);
      await page.touchscreen.tap(card.x - card.w * 0.4, card.y);
    }
    await page.waitForTimeout(150);
    await screenshot(page, `aids-points-${name}`);

    assert.equal(d.hint.kind, "laydown");
    d = await waitForDump(page, (d, n) => d.seats[0].selected.length === n, hinted.length);

    // With the sound off, a refusal is silent and still: a discard with several selected.
    await tapObject(page, "BtnSound");
    await waitForDump(page, (d) => d.prefs.soundOn === 0);
    const heard = (await vibrations()).length;
    const top = (await objects(page)).find((o) => o.code === d.discard[d.discard.length - 1]);
    await page.touchscreen.tap(top.x, top.y);
    d = await waitForDump(page, (d) => d.banner !== "");
    assert.equal(d.banner, "Scarto non ammesso !!");
    assert.equal((await vibrations()).length, heard);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}

// A whole deal, the human drawing and discarding, to the line that says who won. Long:
// only with TREVOLO_FULL=1.
const full = process.env.TREVOLO_FULL === "1";
test("the end of a deal says who won, with the hands shown", { skip: !full && "TREVOLO_FULL=1 runs it" }, async () => {
  const context = await session.browser.newContext(phone);
  const page = await openGame(context, session.base, "?noads=1&seed=11&speed=32");
  await tapObject(page, "BtnPlay");
  let d = await waitForDump(page, (d) => d.scene === "Game" && d.current === 0);
  const tapCode = async (code) => {
    const card = (await objects(page)).find((o) => o.code === code);
    if (card) await page.touchscreen.tap(card.x - card.w * 0.4, card.y);
  };
  for (let turn = 0; turn < 200 && !d.dealOver; ++turn) {
    await tapObject(page, "stockImage");
    d = await waitForDump(page, (d) => d.dealOver || d.seats[0].drawn);
    if (d.dealOver) break;
    const card = d.seats[0].hand[0];
    await tapCode(card);
    d = await waitForDump(page, (d, c) => d.dealOver || d.seats[0].selected.includes(c), card);
    if (d.dealOver) break;
    await tapCode(d.discard[d.discard.length - 1]);
    d = await waitForDump(page, (d) => d.dealOver || (d.current === 0 && !d.seats[0].drawn));
  }
  assert.ok(d.dealOver, "the deal never ended");
  await page.waitForTimeout(200);
  await screenshot(page, "aids-who-won-844x390");
  assert.deepEqual(page.errors, []);
  await context.close();
});
