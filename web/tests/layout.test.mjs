// The game's layout measured through the page, in CSS pixels, on the phones the game is
// played on: buttons big enough for a finger and apart, a raised card over the pile and
// the stock (a touch on it reaches the card), and the summary panel inside the screen.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { dump, openGame, screenshot, startBrowser, tapObject, waitForDump } from "./harness.mjs";

let session;
before(async () => (session = await startBrowser()));
after(() => session.close());

const phones = [
  { width: 667, height: 375, scale: 2 },
  { width: 844, height: 390, scale: 3 },
  { width: 915, height: 412, scale: 3 },
  { width: 932, height: 430, scale: 3 },
  { width: 1024, height: 768, scale: 2 },
];
const buttons = ["BtnHome", "BtnOrdina", "BtnSound"];
const bounds = (page) => page.evaluate(() => window.trevoloBounds());
const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

for (const size of phones) {
  const name = `${size.width}x${size.height}`;
  test(`on ${name} the buttons, a raised card and the summary fit a finger and the screen`, async (t) => {
    const context = await session.browser.newContext({
      viewport: { width: size.width, height: size.height },
      deviceScaleFactor: size.scale,
      hasTouch: true,
      isMobile: true,
    });
    const page = await openGame(context, session.base, "?noads=1&seed=7&speed=8");
    await tapObject(page, "Btn4Pl");
    await waitForDump(page, (d) => d.prefs.numPlayer === 4);
    await tapObject(page, "BtnPlay");
    await waitForDump(page, (d) => d.scene === "Game");
    await waitForDump(page, (d) => d.current === 0 && d.seats[0].hand.length === 13);
    await tapObject(page, "stockImage");
    let d = await waitForDump(page, (d) => d.seats[0].hand.length === 14 && d.seats[0].drawn);

    // Buttons: at least 44 CSS pixels, apart from each other, over no card.
    let all = await bounds(page);
    const shown = buttons.map((b) => all.find((o) => o.name === b));
    for (const b of shown) {
      assert.ok(b.right - b.left >= 44 && b.bottom - b.top >= 44,
        `${b.name} is ${(b.right - b.left).toFixed(1)} x ${(b.bottom - b.top).toFixed(1)} CSS px`);
      for (const card of all.filter((o) => /^C\d+_\d+_\d+$/.test(o.name)))
        assert.ok(!overlap(b, card), `${b.name} covers ${card.name}`);
    }
    for (let i = 0; i + 1 < shown.length; ++i)
      assert.ok(shown[i + 1].top - shown[i].bottom >= 4, `${shown[i].name} touches ${shown[i + 1].name}`);
    t.diagnostic(`buttons ${(shown[0].right - shown[0].left).toFixed(1)} CSS px, ` +
      `${(shown[1].top - shown[0].bottom).toFixed(1)} px apart`);

    // The last card raised: drawn over the pile and the stock, and a touch on its strip
    // over them reaches the card, not the pile.
    const hand = d.seats[0].hand;
    const last = hand[hand.length - 1];
    const lastName = (o) => o.tappable && o.drawOrder >= 140 && o.drawOrder < 170;
    let card = all.filter(lastName).reduce((a, b) => (b.left > a.left ? b : a));
    await page.touchscreen.tap((card.left + card.right) / 2, card.top + 20);
    d = await waitForDump(page, (d, code) => d.seats[0].selected.includes(code), last);
    all = await bounds(page);
    card = all.filter(lastName).reduce((a, b) => (b.left > a.left ? b : a));
    const below = all.filter((o) => o.name === "stockImage" || (o.drawOrder >= 50 && o.drawOrder < 140));
    for (const other of below) {
      if (overlap(card, other))
        assert.ok(card.drawOrder > other.drawOrder, `${other.name} lies over the raised card`);
    }
    await screenshot(page, `raised-${name}`);
    await page.touchscreen.tap((card.left + card.right) / 2, card.top + 4);
    d = await waitForDump(page, (d, code) => !d.seats[0].selected.includes(code), last);
    assert.equal(d.seats[0].hand.length, 14, "the touch reached the card, not the pile");

    // The summary panel: inside the screen with a margin, its digits inside it.
    await page.evaluate(() => window.trevoloShowSummary());
    await page.waitForFunction(() => window.trevoloBounds().some((o) => o.name === "pnlInfo"));
    all = await bounds(page);
    const panel = all.find((o) => o.name === "pnlInfo");
    t.diagnostic(`panel ${panel.top.toFixed(1)}..${panel.bottom.toFixed(1)} of ${size.height} CSS px`);
    assert.ok(panel.top >= 8 && panel.left >= 8 && panel.bottom <= size.height - 8 &&
      panel.right <= size.width - 8, `panel at ${JSON.stringify(panel)}`);
    const digits = all.filter((o) => o.name === "cifra");
    assert.equal(digits.length, 4);
    for (const digit of digits)
      assert.ok(digit.top >= panel.top + 8 && digit.bottom <= panel.bottom - 8, `digit by the edge`);
    await screenshot(page, `summary-${name}`);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}
