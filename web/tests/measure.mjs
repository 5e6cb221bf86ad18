// Figures for the closing note, not a test: the download, compressed, the time from
// navigation to the first drawn frame, and frame times in the game scene.
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

import { dist, openGame, phone, startBrowser, tapObject, waitForDump } from "./harness.mjs";

function files(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
}

const download = { files: 0, raw: 0, gzip: 0, brotli: 0, byKind: {} };
// A browser that plays Opus never fetches the MP3 twins.
for (const path of files(dist).filter((p) => !p.endsWith(".mp3"))) {
  const bytes = readFileSync(path);
  const kind = path.endsWith(".wasm") ? "wasm" : path.endsWith(".js") ? "script"
    : /\.(png|webp)$/.test(path) ? "art" : /\.(wav|opus)$/.test(path) ? "sounds" : "page";
  const br = brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  download.files += 1;
  download.raw += bytes.length;
  download.gzip += gzipSync(bytes, { level: 9 }).length;
  download.brotli += br;
  download.byKind[kind] = (download.byKind[kind] || 0) + br;
}

const session = await startBrowser();
const firstFrames = [];
for (let i = 0; i < 5; ++i) {
  const context = await session.browser.newContext(phone);
  const page = await openGame(context, session.base, "?noads=1");
  firstFrames.push(await page.evaluate(() => window.trevoloTimings().firstFrame));
  await context.close();
}

const context = await session.browser.newContext(phone);
const page = await openGame(context, session.base, "?noads=1&seed=5");
await tapObject(page, "Btn4Pl");
await tapObject(page, "BtnPlay");
await waitForDump(page, (d) => d.scene === "Game");
const before = await page.evaluate(() => window.trevoloTimings().frames);
await page.waitForTimeout(6000);  // the deal is under way: cards flying every frame
const timings = await page.evaluate(() => window.trevoloTimings());
const recent = timings.recent.slice(-(timings.frames - before));
recent.sort((a, b) => a - b);
await context.close();
await session.close();

const kb = (n) => Math.round(n / 1024);
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
console.log(JSON.stringify({
  downloadKiB: { files: download.files, raw: kb(download.raw), gzip: kb(download.gzip),
                 brotli: kb(download.brotli),
                 brotliByKind: Object.fromEntries(Object.entries(download.byKind).map(([k, v]) => [k, kb(v)])) },
  firstFrameMs: { median: Math.round(median(firstFrames)), all: firstFrames.map(Math.round) },
  gameFrameMs: { frames: recent.length, median: +median(recent).toFixed(2),
                 p95: +recent[Math.floor(recent.length * 0.95)].toFixed(2),
                 max: +recent[recent.length - 1].toFixed(2) },
}, null, 1));
