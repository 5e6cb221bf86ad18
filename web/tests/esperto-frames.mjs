// Figures for the closing note, not a test: frame times of the phone build while the
// Esperto plays every seat of a four-player game, beside the same with the Normale.
import { openGame, phone, startBrowser, tapObject, waitForDump } from "./harness.mjs";

const seconds = Number(process.env.TREVOLO_MEASURE_SECONDS || 90);
const session = await startBrowser();
const results = {};
for (const level of ["normale", "esperto"]) {
  const context = await session.browser.newContext(phone);
  const page = await openGame(context, session.base, "?noads=1&seed=5&speed=4");
  await tapObject(page, "Btn4Pl");
  if (level === "esperto") await tapObject(page, "BtnLivello");
  await tapObject(page, "BtnPlay");
  await waitForDump(page, (d) => d.scene === "Game");
  await page.evaluate(() => window.trevoloAutoplay());
  const all = [];
  let seen = (await page.evaluate(() => window.trevoloTimings())).frames;
  for (let t = 0; t < seconds; t += 2) {
    await page.waitForTimeout(2000);
    const timings = await page.evaluate(() => window.trevoloTimings());
    const fresh = Math.min(timings.recent.length, timings.frames - seen);
    all.push(...timings.recent.slice(timings.recent.length - fresh));
    seen = timings.frames;
  }
  const turns = (await page.evaluate(() => window.trevoloDump())).turns;
  all.sort((a, b) => a - b);
  results[level] = { frames: all.length, turns, median: +all[Math.floor(all.length / 2)].toFixed(2),
                     p99: +all[Math.floor(all.length * 0.99)].toFixed(2),
                     max: +all[all.length - 1].toFixed(2),
                     over33: all.filter((x) => x > 33).length };
  await context.close();
}
await session.close();
console.log(JSON.stringify(results));
