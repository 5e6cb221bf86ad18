// The page around the WebAssembly module: canvas sizing, the order of loading (see
// page-loader.js), the 2D drawing calls the module makes (page-painter.js), Web Audio,
// pausing while the game cannot be seen, offline caching, the new-version card and the
// automation hooks.
"use strict";

(function () {
  const build = window.trevoloBuild || { version: "dev", files: [], sounds: {} };
  const canvas = document.getElementById("canvas");
  const context = canvas.getContext("2d", { alpha: false });
  // Device pixels per CSS pixel of the canvas at most: past two a phone's screen shows no
  // sharper picture at arm's length, while every pixel costs drawing time and memory.
  const maxDensity = 2;
  const places = [];  // sheet id -> where each of its images lies: { file, rect }
  const sounds = {};  // clip name -> AudioBuffer
  const AudioContextClass = window.AudioContext || window.webkitAudioContext;
  const audio = AudioContextClass ? new AudioContextClass() : null;
  const frameTimes = { count: 0, total: 0, max: 0, recent: [] };
  const panelTimes = [];  // frames that drew an end-of-deal panel
  const artScale = {};  // sheet id -> largest device pixels per file pixel drawn
  let panelSheet = -1;
  let loadingTimer = 0;
  let ready = false;  // the module's runtime is up

  const call = (name, ...args) => ready && Module[name](...args);

  function fitCanvas() {
    const ratio = Math.min(window.devicePixelRatio || 1, maxDensity);
    const width = Math.round(window.innerWidth * ratio);
    const height = Math.round(window.innerHeight * ratio);
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      if (painter) painter.repaintAll();
    }
    // In CSS pixels exactly the window's, whatever 100vh means on a phone with a URL bar.
    canvas.style.width = window.innerWidth + "px";
    canvas.style.height = window.innerHeight + "px";
    call("_trevolo_wake");
  }
  let painter = null;
  fitCanvas();

  // The game's clock stands still while nobody can see it: a hidden, frozen or closing
  // page, or a phone held upright behind the "turn it" notice.
  const upright = window.matchMedia("(orientation: portrait)");
  let frozen = false;
  function tellVisibility() {
    call("_trevolo_set_hidden", document.visibilityState === "hidden" || frozen ? 1 : 0);
    call("_trevolo_set_upright", upright.matches ? 1 : 0);
  }
  // A page shown again may have lost its canvas: the next frame is painted whole.
  const shown = () => painter && painter.repaintAll();
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "visible") shown();
    tellVisibility();
  });
  document.addEventListener("freeze", () => { frozen = true; tellVisibility(); });
  document.addEventListener("resume", () => { frozen = false; shown(); tellVisibility(); });
  window.addEventListener("pagehide", () => { frozen = true; tellVisibility(); });
  window.addEventListener("pageshow", () => { frozen = false; shown(); tellVisibility(); });
  canvas.addEventListener("contextrestored", shown);
  // A turned phone resizes the window; not every browser also reports the media change.
  window.addEventListener("resize", () => {
    fitCanvas();
    tellVisibility();
  });

  // Browsers keep audio silent until the user touches the page. Once allowed, the context
  // runs only while a sound plays: a running context costs a share of a core even silent.
  let unlocked = false;
  let playing = 0;
  let quietTimer = 0;
  function unlockAudio() {
    if (!audio || unlocked) return;
    audio.resume().then(() => {
      unlocked = true;
      if (playing === 0) quietTimer = setTimeout(() => audio.suspend(), 1000);
    }, () => {});
  }
  for (const kind of ["touchend", "pointerup", "mousedown", "keydown"]) {
    window.addEventListener(kind, unlockAudio, { capture: true, passive: true });
  }

  // Whether the game will open in English, as the module decides it: the player's stored
  // choice, else on the very first start the browser's language. Only the order of the
  // downloads hangs on it.
  function startsInEnglish() {
    try {
      const prefs = JSON.parse(window.localStorage.getItem("trevolo:/trevolo/prefs.json") || "{}");
      if ("rulesLang" in prefs) return prefs.rulesLang === 1;
      if ("numPlayer" in prefs) return false;
    } catch (e) {
      // unreadable: as on a first start
    }
    const tag = (navigator.languages && navigator.languages[0]) || navigator.language || "it";
    return !String(tag).toLowerCase().startsWith("it");
  }

  // Progress over every file the page loads, by bytes, from the first one on.
  const probe = document.createElement("audio");
  const opusFirst = !!probe.canPlayType && probe.canPlayType('audio/ogg; codecs="opus"') !== "";
  const progress = { total: 0, done: 0, startedAt: null, bars: document.querySelectorAll(".bar div, #progress div") };
  // Bytes arrived; `more` files asked for beyond those counted from the start.
  function advance(bytes, more = 0) {
    progress.done += bytes;
    progress.total += more;
    if (bytes > 0 && progress.startedAt === null) progress.startedAt = performance.now();
    const share = progress.total ? Math.min(1, progress.done / progress.total) : 1;
    for (const bar of progress.bars) bar.style.width = (share * 100).toFixed(1) + "%";
    document.getElementById("progress").classList.toggle("on", firstFrameAt !== null && share < 1);
  }

  const offline = window.caches && window.isSecureContext ? caches.open("trevolo-" + build.version) : null;
  async function fetchKept(url) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ": " + response.status);
    if (offline) offline.then((cache) => cache.put(url, response.clone())).catch(() => {});
    return response;
  }
  let firstFrameAt = null;
  const loader = window.TrevoloLoader(build, offline, advance, startsInEnglish());
  progress.total = (build.wasm ? build.wasm[1] : 0) + loader.bytes() +
    Object.values(build.sounds || {}).reduce((sum, twins) => sum + (opusFirst ? twins.opus : twins.mp3)[1], 0);

  // The picture an image of a sheet shows, once decoded.
  const pictureOf = (sheet, index) => (places[sheet] && places[sheet][index] ? loader.picture(places[sheet][index]) : null);

  // One sound, in the format this browser plays; the MP3 twin when Opus will not decode.
  async function loadSound(name, file) {
    if (!audio) return;
    const twins = build.sounds[file];
    const urls = twins ? (opusFirst ? [twins.opus, twins.mp3] : [twins.mp3]) : [["assets/" + file, 0]];
    for (const [url, bytes] of urls) {
      try {
        const data = await (await fetchKept(url)).arrayBuffer();
        advance(bytes);
        sounds[name] = await new Promise((resolve, reject) => audio.decodeAudioData(data, resolve, reject));
        return;
      } catch (e) {
        console.warn("trevolo: sound " + url + " did not decode");
      }
    }
    console.error("trevolo: missing sound " + file);
  }

  let frameStart = 0;
  const placeOf = (sheet, index) => places[sheet] && places[sheet][index];
  painter = window.TrevoloPainter(canvas, context, {
    picture: pictureOf,
    pending: (sheet, index) => !!placeOf(sheet, index) && loader.pending(placeOf(sheet, index)),
  });

  const Module = (window.Module = {
    canvas,
    noInitialRun: true,
    locateFile: (path) => (path.endsWith(".wasm") && build.wasm ? build.wasm[0] : path),
    instantiateWasm: loader.instantiate || undefined,
    trevoloCanvas: {
      begin() {
        frameStart = performance.now();
        painter.begin();
      },
      image(sheet, index, sx, sy, sw, sh, a, b, c, d, e, f, dx, dy, dw, dh) {
        const picture = pictureOf(sheet, index);
        if (picture) {
          const scale = Math.hypot(a, b) * dw / (sw * picture.width);
          if (!(artScale[sheet] >= scale)) artScale[sheet] = scale;
        } else if (places[sheet] && places[sheet][index]) {
          // Shown by this frame before the module could ask: painted when decoded.
          loader.decode(places[sheet][index].file);
        }
        painter.image(sheet, index, sx, sy, sw, sh, a, b, c, d, e, f, dx, dy, dw, dh);
      },
      text(text, color, align, a, b, c, d, e, f, pixels) {
        painter.text(text, color, align, a, b, c, d, e, f, pixels);
      },
      end(engineMilliseconds) {
        const items = painter.end();
        scheduleSweep();
        const drewPanel = items.some((item) => item.sheet === panelSheet);
        const spent = engineMilliseconds + (performance.now() - frameStart);
        frameTimes.count += 1;
        frameTimes.total += spent;
        frameTimes.max = Math.max(frameTimes.max, spent);
        frameTimes.recent.push(spent);
        if (frameTimes.recent.length > 600) frameTimes.recent.shift();
        if (drewPanel) {
          panelTimes.push(spent);
          if (panelTimes.length > 600) panelTimes.shift();
        }
        if (firstFrameAt === null) {
          firstFrameAt = performance.now();
          document.getElementById("loading").classList.add("done");
          advance(0);
        }
      },
    },
    // Whether an image the scene draws is decoded; if not, its decoding (and its download,
    // ahead of the queue) starts now and the module hears when it is done.
    trevoloImageReady(sheet, index) {
      const place = placeOf(sheet, index);
      if (!place) return true;
      place.file.seenAt = performance.now();
      if (place.file.bitmap) return true;
      loader.decode(place.file);
      return false;
    },
    // A scene whose art is not there yet waits behind the loading notice, shown only when
    // the wait is long enough to see: decoding a picture takes a frame or two.
    trevoloLoadingPause(paused) {
      clearTimeout(loadingTimer);
      if (firstFrameAt === null) return;
      const notice = document.getElementById("loading");
      if (!paused) notice.classList.add("done");
      else loadingTimer = setTimeout(() => notice.classList.remove("done"), 300);
    },
    trevoloPlaySound(name, volume) {
      const buffer = sounds[name];
      if (!audio || !buffer || !unlocked) return;
      clearTimeout(quietTimer);
      if (audio.state !== "running") audio.resume();
      const source = audio.createBufferSource();
      const gain = audio.createGain();
      gain.gain.value = volume;
      source.buffer = buffer;
      source.connect(gain).connect(audio.destination);
      playing += 1;
      source.onended = () => {
        playing -= 1;
        if (playing === 0) quietTimer = setTimeout(() => audio.suspend(), 1000);
      };
      source.start();
    },
    async onRuntimeInitialized() {
      const catalog = JSON.parse(Module.UTF8ToString(Module._trevolo_catalog()));
      panelSheet = catalog.sheets.findIndex((s) => s.path === "Png/pnlInfo");
      catalog.sheets.forEach((sheet, id) => {
        places[id] = sheet.files.map((file) => loader.placeOf(file));
      });
      // The game starts at once; each scene waits only for the art it draws.
      ready = true;
      Module.callMain([]);
      tellVisibility();
      await loader.gameArt;
      await Promise.all([
        ...Object.entries(catalog.sounds).map(([name, file]) => loadSound(name, file)),
        loader.fetchPhase(2),
      ]);
      if (offline) await offline.catch(() => {});
      registerWorker();
    },
  });
  loader.onDecoded(() => {
    painter.picturesArrived();
    call("_trevolo_wake");
  });
  // What has been off the screen for a while is let go, looked at after frames only, so a
  // page at rest wakes for nothing.
  let sweepTimer = 0;
  function sweep() {
    sweepTimer = 0;
    const onScreen = new Set();
    for (const sheet of painter.sheetsOnScreen()) for (const place of places[sheet] || []) onScreen.add(place.file);
    if (loader.sweep(onScreen)) scheduleSweep();
  }
  function scheduleSweep() {
    if (!sweepTimer) sweepTimer = setTimeout(sweep, 1000);
  }

  // A new build is found when the page starts: the browser fetches the worker again and
  // installs the new one beside the running one. The card offers it at a quiet moment.
  const card = document.getElementById("update");
  let waiting = null;
  function offerUpdate(worker) {
    waiting = worker;
    const show = () => {
      const on = waiting !== null && Module._trevolo_quiet_moment() === 1;
      // In the game's language, which the player may change at any time.
      if (on) card.textContent = Module.UTF8ToString(Module._trevolo_update_words());
      card.classList.toggle("on", on);
    };
    show();
    setInterval(show, 500);
  }
  card.addEventListener("click", () => {
    card.classList.remove("on");
    if (waiting) waiting.postMessage("activate");
  });
  function watchForUpdate(registration) {
    const consider = (worker) => {
      if (worker && navigator.serviceWorker.controller) offerUpdate(worker);
    };
    if (registration.waiting) consider(registration.waiting);
    registration.addEventListener("updatefound", () => {
      const worker = registration.installing;
      worker.addEventListener("statechange", () => worker.state === "installed" && consider(worker));
    });
  }
  let reloading = false;
  function registerWorker() {
    if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.addEventListener("controllerchange", () => {
      if (waiting && !reloading) {
        reloading = true;
        window.location.reload();
      }
    });
    navigator.serviceWorker.register("sw.js").then(watchForUpdate)
      .catch((e) => console.error("trevolo: " + e));
  }

  function ask(exported) {
    return JSON.parse(Module.UTF8ToString(Module[exported]()));
  }
  // For automation: the game's state, the objects that take taps, sound and timings.
  window.trevoloDump = () => ask("_trevolo_dump");
  window.trevoloObjects = () => ask("_trevolo_objects");
  window.trevoloBounds = () => ask("_trevolo_bounds");
  window.trevoloShowSummary = () => Module._trevolo_show_summary();
  window.trevoloAudio = () => ({ state: audio ? audio.state : "none", unlocked, clips: Object.keys(sounds).sort(),
                                 format: opusFirst ? "opus" : "mp3" });
  window.trevoloTimings = () => ({
    firstFrame: firstFrameAt,
    frames: frameTimes.count,
    meanFrame: frameTimes.count ? frameTimes.total / frameTimes.count : 0,
    maxFrame: frameTimes.max,
    recent: frameTimes.recent.slice(),
    panel: panelTimes.slice(),
  });
  window.trevoloBuildVersion = () => build.version;
  window.trevoloArtScale = () => {
    const catalog = ask("_trevolo_catalog");
    return Object.fromEntries(Object.entries(artScale).map(([id, k]) => [catalog.sheets[id].path, k]));
  };
  window.trevoloAutoplay = () => Module._trevolo_autoplay();
  window.trevoloStoreFailed = () => Module._trevolo_store_failed() === 1;
  window.trevoloLoaded = () => progress.total > 0 && progress.done >= progress.total;
  window.trevoloProgressStart = () => progress.startedAt;
  window.trevoloDecoded = () => loader.files.filter((f) => f.bitmap).map((f) => f.url);
  window.trevoloPainter = () => ({ ...painter.stats, waiting: painter.waiting(), canvas: [canvas.width, canvas.height] });
  // The canvas as painted piece by piece, beside a whole repaint of the same frame: the
  // count of pixels that differ.
  window.trevoloRepaintDifference = () => {
    const whole = painter.paintWhole().getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const shown = context.getImageData(0, 0, canvas.width, canvas.height).data;
    let differ = 0;
    for (let i = 0; i < whole.length; i += 4) {
      if (whole[i] !== shown[i] || whole[i + 1] !== shown[i + 1] || whole[i + 2] !== shown[i + 2]) differ += 1;
    }
    return differ;
  };
})();
