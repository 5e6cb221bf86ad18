// Shared set-up of the browser tests: the built page served on localhost and Debian's
// Chromium, headless, as a phone held sideways (844 x 390 CSS pixels at 3x, touch).
import { mkdirSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";

import { serve } from "../serve.mjs";

const require = createRequire(process.env.TREVOLO_NPM_ROOT + "/");
const { chromium } = require("playwright-core");

export const dist = process.env.TREVOLO_WEB_DIST;
export const shots = process.env.TREVOLO_WEB_SHOTS || join(dist, "..", "screenshots");
mkdirSync(shots, { recursive: true });

export const phone = {
  viewport: { width: 844, height: 390 },
  deviceScaleFactor: 3,
  hasTouch: true,
  isMobile: true,
};

export async function startBrowser(options = {}) {
  const server = await serve(options.root || dist, 0, options);
  const browser = await chromium.launch({
    executablePath: process.env.TREVOLO_CHROMIUM || "/usr/bin/chromium",
    args: ["--no-sandbox", ...(options.args || [])],
  });
  // An Italian browser unless a test says otherwise: the game opens in its own language.
  const newContext = browser.newContext.bind(browser);
  browser.newContext = (contextOptions = {}) => newContext({ locale: "it-IT", ...contextOptions });
  const base = `http://localhost:${server.address().port}/`;
  return {
    base,
    browser,
    server,
    async close() {
      await browser.close();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

// Opens the game and waits for its first drawn frame. Errors on the page fail the test.
export async function openGame(context, base, query = "") {
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  page.on("console", (m) => {
    if (m.type() === "error") errors.push(m.text());
  });
  page.errors = errors;
  await page.goto(base + query);
  await waitForFrames(page, 1);
  return page;
}

export async function waitForFrames(page, count) {
  await page.waitForFunction(
    (n) => window.trevoloTimings && window.trevoloTimings().frames >= n, count);
}

export const dump = (page) => page.evaluate(() => window.trevoloDump());
export const objects = (page) => page.evaluate(() => window.trevoloObjects());

// Runs the game's clock until the dump satisfies the condition, checking once per frame.
export async function waitForDump(page, condition, arg) {
  const handle = await page.waitForFunction(
    ([source, value]) => {
      const check = new Function("d", "arg", "return (" + source + ")(d, arg)");
      const d = window.trevoloDump();
      return check(d, value) ? d : null;
    },
    [condition.toString(), arg],
    { polling: "raf", timeout: 20000 });
  return handle.jsonValue();
}

// A real touch on the topmost tappable object whose name matches.
export async function tapObject(page, name) {
  const list = await objects(page);
  const matches = list.filter((o) => (name instanceof RegExp ? name.test(o.name) : o.name === name));
  if (!matches.length) throw new Error(`nothing named ${name} takes taps: ${list.map((o) => o.name)}`);
  const top = matches.reduce((a, b) => (b.drawOrder >= a.drawOrder ? b : a));
  await page.touchscreen.tap(top.x, top.y);
  return top;
}

export async function screenshot(page, name) {
  // Not while a frame waits for a picture to be decoded: the last one still shows then.
  await page.waitForFunction(() => !window.trevoloPainter || !window.trevoloPainter().waiting);
  await page.screenshot({ path: join(shots, name + ".png") });
}

// Seconds of CPU that every process of the browser (pages, GPU, browser, audio) has used so
// far, read from /proc: the browser's own figures are refreshed too seldom to measure with.
export async function browserCpuSeconds(browser) {
  const cdp = await browser.newBrowserCDPSession();
  const { processInfo } = await cdp.send("SystemInfo.getProcessInfo");
  await cdp.detach();
  let ticks = 0;
  for (const { id } of processInfo) {
    try {
      // After the command's closing parenthesis: state is field 3, utime 14, stime 15.
      const fields = readFileSync(`/proc/${id}/stat`, "utf8").split(") ")[1].split(" ");
      ticks += Number(fields[11]) + Number(fields[12]);
    } catch {
      // gone meanwhile
    }
  }
  return ticks / 100;  // USER_HZ
}

// The share of one core the whole browser uses over the next `milliseconds`, in percent.
export async function cpuPercent(browser, milliseconds) {
  const before = await browserCpuSeconds(browser);
  const start = performance.now();
  await new Promise((resolve) => setTimeout(resolve, milliseconds));
  const used = (await browserCpuSeconds(browser)) - before;
  return (100 * used * 1000) / (performance.now() - start);
}
