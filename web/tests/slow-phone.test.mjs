// A mid-range phone on a slow mobile network, emulated through the DevTools protocol: the
// CPU slowed 4x, 200,000 bytes a second down with 150 ms latency, 844 x 390 at 3x. The
// bytes of the first visit are held to their budget; times, frame rates and memory are
// printed as measurements (a shared machine makes them too noisy to assert).
import assert from "node:assert/strict";
import { readdirSync, readFileSync, statSync } from "node:fs";
import { get } from "node:http";
import { join, relative } from "node:path";
import { test } from "node:test";

import { dist, objects, phone, startBrowser, tapObject, waitForDump } from "./harness.mjs";

const KiB = 1024;
const slowNetwork = { offline: false, latency: 150, downloadThroughput: 200000, uploadThroughput: 100000 };
// A canvas drawn by the CPU, as on phones whose GPU the browser does not trust.
const softwareCanvas = ["--disable-gpu", "--disable-accelerated-2d-canvas"];

// Every file asked for once, so the server has compressed it before the phone comes: a
// real host serves precompressed files at once.
async function warm(session) {
  const walk = (folder) => readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? walk(path) : [path];
  });
  // The server's own address: a bare system may have no hosts file to name localhost.
  const base = `http://127.0.0.1:${session.server.address().port}/`;
  for (const path of walk(dist)) {
    await new Promise((resolve, reject) => get(base + relative(dist, path),
      { headers: { "Accept-Encoding": "br" } }, (response) => response.resume().on("end", resolve)).on("error", reject));
  }
}

async function slowPage(context, { network = true } = {}) {
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  page.on("console", (m) => m.type() === "error" && errors.push(m.text()));
  page.errors = errors;
  const cdp = await context.newCDPSession(page);
  if (network) {
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions", slowNetwork);
  }
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  return page;
}

// Bytes over the wire (headers included) of every response that had ended by `until`.
const transferred = (page, until) => page.evaluate((t) =>
  [performance.getEntriesByType("navigation")[0], ...performance.getEntriesByType("resource")]
    .filter((e) => e.responseEnd <= t).reduce((sum, e) => sum + e.transferSize, 0), until);

// A first visit in either language: each downloads the art with words in its own.
for (const locale of ["it-IT", "en-GB"]) test(`a first visit on a slow phone in ${locale}: the menu, then a game started at once`, async () => {
  const session = await startBrowser();
  await warm(session);
  const context = await session.browser.newContext({ ...phone, locale });
  const page = await slowPage(context);
  await page.goto(session.base + "?noads=1");
  await page.waitForFunction(() => window.trevoloTimings && window.trevoloTimings().frames >= 1,
    null, { polling: "raf", timeout: 60000 });
  const menuAt = await page.evaluate(() => window.trevoloTimings().firstFrame);
  const beforeMenu = await transferred(page, menuAt);
  const progressAt = await page.evaluate(() => window.trevoloProgressStart ? window.trevoloProgressStart() : null);

  // A tap on Play the moment the menu shows.
  const tapAt = await page.evaluate(() => performance.now());
  await tapObject(page, "BtnPlay");
  const dealtAt = await (await page.waitForFunction(
    () => window.trevoloDump().seats.some((s) => s.hand.length > 0) && performance.now(),
    null, { polling: "raf", timeout: 60000 })).jsonValue();
  await page.waitForFunction(() => window.trevoloLoaded(), null, { timeout: 60000 });
  const requests = await page.evaluate(() => performance.getEntriesByType("resource").length + 1);
  const all = await transferred(page, Infinity);
  console.log(`slow phone, ${locale}: menu playable at ${menuAt.toFixed(0)} ms after ${(beforeMenu / KiB).toFixed(0)} KiB; ` +
    `progress first moved at ${progressAt === null ? "-" : progressAt.toFixed(0) + " ms"}; ` +
    `first dealt card ${(dealtAt - tapAt).toFixed(0)} ms after the tap on Play; ` +
    `${(all / KiB).toFixed(0)} KiB in ${requests} responses in all`);
  assert.ok(beforeMenu <= 500 * KiB, `${beforeMenu} bytes before the menu`);
  assert.ok(all <= 1000 * KiB, `${all} bytes in all`);
  assert.deepEqual(page.errors, []);
  await context.close();
  await session.close();
});

// The game's frame rate over `milliseconds`: frames drawn per second of the displayed
// frames that brought one (a still moment between two moves is no slow frame), beside the
// longest time between two displayed frames.
async function frameRate(page, milliseconds) {
  return page.evaluate((span) => new Promise((resolve) => {
    const start = performance.now();
    let last = start;
    let drawn = window.trevoloTimings().frames;
    let frames = 0, busy = 0, gap = 0;
    (function tick(now) {
      const count = window.trevoloTimings().frames;
      if (count > drawn) {
        frames += count - drawn;
        busy += now - last;
      }
      gap = Math.max(gap, now - last);
      drawn = count;
      last = now;
      if (now - start < span) return requestAnimationFrame(tick);
      resolve({ fps: busy > 0 ? (frames * 1000) / busy : 0, frames, gap });
    })(start);
  }), milliseconds);
}

test("frame rates with the canvas drawn in software and the CPU slowed 4x", async () => {
  const session = await startBrowser({ args: softwareCanvas });
  const context = await session.browser.newContext(phone);
  const page = await slowPage(context, { network: false });
  await page.goto(session.base + "?noads=1&seed=5");
  await page.waitForFunction(() => window.trevoloLoaded && window.trevoloLoaded(), null, { timeout: 60000 });
  await tapObject(page, "Btn4Pl");
  await tapObject(page, "BtnPlay");
  await waitForDump(page, (d) => d.scene === "Game");
  const deal = await frameRate(page, 2500);

  await tapObject(page, "BtnRegole");
  await page.waitForFunction(() => window.trevoloObjects().some((o) => o.name === "RulesClose"));
  // A steady finger: a small scroll every displayed frame, down and back up.
  await page.evaluate(() => {
    const canvas = document.getElementById("canvas");
    const start = performance.now();
    (function scroll(now) {
      const down = Math.floor((now - start) / 1500) % 2 === 0;
      canvas.dispatchEvent(new WheelEvent("wheel", { deltaY: down ? 6 : -6, deltaMode: 0, bubbles: true }));
      if (now - start < 6500) requestAnimationFrame(scroll);
    })(start);
  });
  await page.waitForTimeout(300);
  const rules = await frameRate(page, 3000);
  const canvas = await page.evaluate(() => [canvas.width, canvas.height]);
  assert.deepEqual(page.errors, []);
  await context.close();

  // Four Esperto seats, the computer playing the human's too: turns and their animations.
  const esperto = await session.browser.newContext(phone);
  const game = await slowPage(esperto, { network: false });
  await game.goto(session.base + "?noads=1&seed=5");
  await game.waitForFunction(() => window.trevoloLoaded && window.trevoloLoaded(), null, { timeout: 60000 });
  await tapObject(game, "Btn4Pl");
  await tapObject(game, "BtnLivello");
  await tapObject(game, "BtnPlay");
  await waitForDump(game, (d) => d.scene === "Game");
  await game.evaluate(() => window.trevoloAutoplay());
  await game.waitForTimeout(6000);  // past the deal
  const turns = await frameRate(game, 5000);
  await esperto.close();

  const shown = (r) => `${r.fps.toFixed(1)} fps (${r.frames} frames, longest gap ${r.gap.toFixed(0)} ms)`;
  console.log(`software canvas ${canvas.join("x")}, CPU 4x slower: dealing ${shown(deal)}, ` +
    `scrolling the rules ${shown(rules)}, four Esperto seats' turns ${shown(turns)}`);
  await session.close();
});

// The renderer's resident and private memory, in MiB, after a collection.
async function rendererMemory(browser, page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("HeapProfiler.collectGarbage");
  await cdp.detach();
  await page.waitForTimeout(1000);
  const info = await browser.newBrowserCDPSession();
  const { processInfo } = await info.send("SystemInfo.getProcessInfo");
  await info.detach();
  let best = { rss: 0, private: 0 };
  for (const { id, type } of processInfo) {
    if (type !== "renderer") continue;
    try {
      const fields = Object.fromEntries(readFileSync(`/proc/${id}/smaps_rollup`, "utf8").split("\n")
        .map((line) => /^(\w+):\s+(\d+) kB/.exec(line)).filter(Boolean).map((m) => [m[1], Number(m[2])]));
      const figures = { rss: fields.Rss / 1024, private: (fields.Private_Clean + fields.Private_Dirty) / 1024 };
      if (figures.rss > best.rss) best = figures;
    } catch {
      // gone meanwhile
    }
  }
  return best;
}

test("the renderer's memory beside a blank page with a canvas of the same size", async () => {
  const session = await startBrowser({ args: softwareCanvas });
  let context = await session.browser.newContext(phone);
  let page = await context.newPage();
  await page.goto(session.base + "?noads=1&seed=5&speed=8");
  await page.waitForFunction(() => window.trevoloLoaded && window.trevoloLoaded(), null, { timeout: 60000 });
  const size = await page.evaluate(() => [canvas.width, canvas.height]);
  const figures = { menu: await rendererMemory(session.browser, page) };
  await tapObject(page, "Btn2Pl");
  await tapObject(page, "BtnPlay");
  await waitForDump(page, (d) => d.scene === "Game" && d.current === 0 && d.seats[0].hand.length === 13);
  figures.game = await rendererMemory(session.browser, page);
  await page.evaluate(() => window.trevoloShowSummary());
  await page.waitForTimeout(1500);
  figures.summary = await rendererMemory(session.browser, page);
  await tapObject(page, "BtnRegole");
  await page.waitForTimeout(1000);
  figures.rules = await rendererMemory(session.browser, page);
  assert.ok((await objects(page)).length > 0);
  await context.close();

  context = await session.browser.newContext(phone);
  page = await context.newPage();
  await page.setContent(`<body style="margin:0"><canvas width="${size[0]}" height="${size[1]}"
    style="width:100vw;height:100vh"></canvas><script>const c = document.querySelector("canvas")
    .getContext("2d", { alpha: false }); c.fillStyle = "#0f3d22"; c.fillRect(0, 0, ${size[0]}, ${size[1]});
    </script></body>`);
  await page.waitForTimeout(500);
  const blank = await rendererMemory(session.browser, page);
  await context.close();
  await session.close();
  const mib = (n) => n.toFixed(0);
  console.log(`renderer memory, MiB resident (private) above a blank page with a ${size.join("x")} canvas ` +
    `(${mib(blank.rss)} (${mib(blank.private)})): ` + Object.entries(figures)
    .map(([k, f]) => `${k} +${mib(f.rss - blank.rss)} (+${mib(f.private - blank.private)})`).join(", "));
});

