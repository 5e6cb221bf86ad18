// The page around the WebAssembly module: canvas sizing, art and sound loading, the 2D
// drawing calls the module makes, Web Audio, pausing while the game cannot be seen,
// offline caching, the new-version card and the automation hooks.
"use strict";

(function () {
  const build = window.trevoloBuild || { version: "dev", files: {}, sounds: {} };
  const canvas = document.getElementById("canvas");
  const context = canvas.getContext("2d", { alpha: false });
  const sheets = [];  // sheet id -> pictures in sheet order: { source, width, height }
  const sheetsLeft = [];  // sheet id -> pictures not yet arrived
  // The art painted again in English ("...En" sheets) comes only when the game draws it, so
  // that an Italian player never downloads it; `want` asks for a sheet not yet asked for.
  const lazy = new Set();
  let want = () => {};
  const sounds = {};  // clip name -> AudioBuffer
  const AudioContextClass = window.AudioContext || window.webkitAudioContext;
  const audio = AudioContextClass ? new AudioContextClass() : null;
  const frameTimes = { count: 0, total: 0, max: 0, recent: [] };
  const panelTimes = [];  // frames that drew an end-of-deal panel
  const artScale = {};  // sheet id -> largest device pixels per file pixel drawn
  let panelSheet = -1;
  let drewPanel = false;
  let ready = false;  // the module's runtime is up

  const call = (name, ...args) => ready && Module[name](...args);

  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.round(window.innerWidth * ratio);
    const height = Math.round(window.innerHeight * ratio);
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    // In CSS pixels exactly the window's, whatever 100vh means on a phone with a URL bar.
    canvas.style.width = window.innerWidth + "px";
    canvas.style.height = window.innerHeight + "px";
    call("_trevolo_wake");
  }
  fitCanvas();

  // The game's clock stands still while nobody can see it: a hidden, frozen or closing
  // page, or a phone held upright behind the "turn it" notice.
  const upright = window.matchMedia("(orientation: portrait)");
  let frozen = false;
  function tellVisibility() {
    call("_trevolo_set_hidden", document.visibilityState === "hidden" || frozen ? 1 : 0);
    call("_trevolo_set_upright", upright.matches ? 1 : 0);
  }
  document.addEventListener("visibilitychange", tellVisibility);
  document.addEventListener("freeze", () => { frozen = true; tellVisibility(); });
  document.addEventListener("resume", () => { frozen = false; tellVisibility(); });
  window.addEventListener("pagehide", () => { frozen = true; tellVisibility(); });
  window.addEventListener("pageshow", () => { frozen = false; tellVisibility(); });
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

  // Progress over every file the page loads, by bytes.
  const progress = { total: 0, done: 0, bars: document.querySelectorAll(".bar div, #progress div") };
  function advance(bytes) {
    progress.done += bytes;
    const share = progress.total ? Math.min(1, progress.done / progress.total) : 1;
    for (const bar of progress.bars) bar.style.width = (share * 100).toFixed(1) + "%";
    document.getElementById("progress").classList.toggle("on", firstFrameAt !== null && share < 1);
  }

  // What the page fetched goes into this build's offline cache as well, so the worker
  // that installs later has nothing left to download.
  const offline = window.caches && window.isSecureContext ? caches.open("trevolo-" + build.version) : null;
  async function fetchKept(url) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ": " + response.status);
    if (offline) offline.then((cache) => cache.put(url, response.clone())).catch(() => {});
    return response;
  }

  async function loadPicture(url) {
    const blob = await (await fetchKept(url)).blob();
    // Decoded once, up front: drawing never waits for a decoder.
    if (window.createImageBitmap) {
      const bitmap = await createImageBitmap(blob);
      return { source: bitmap, width: bitmap.width, height: bitmap.height };
    }
    const image = new Image();
    image.src = URL.createObjectURL(blob);
    await image.decode();
    return { source: image, width: image.naturalWidth, height: image.naturalHeight };
  }

  // One sound, in the format this browser plays; the MP3 twin when Opus will not decode.
  const probe = document.createElement("audio");
  const opusFirst = !!probe.canPlayType && probe.canPlayType('audio/ogg; codecs="opus"') !== "";
  async function loadSound(name, file) {
    if (!audio) return;
    const twins = build.sounds[file];
    const urls = twins ? (opusFirst ? [twins.opus, twins.mp3] : [twins.mp3]) : [["assets/" + file, 0]];
    for (const [url, bytes] of urls) {
      try {
        const data = await (await fetchKept(url)).arrayBuffer();
        sounds[name] = await new Promise((resolve, reject) => audio.decodeAudioData(data, resolve, reject));
        advance(bytes);
        return;
      } catch (e) {
        console.warn("trevolo: sound " + url + " did not decode");
      }
    }
    console.error("trevolo: missing sound " + file);
  }

  function cssColor(rgba) {
    const r = (rgba >>> 24) & 255, g = (rgba >>> 16) & 255, b = (rgba >>> 8) & 255;
    return `rgba(${r},${g},${b},${(rgba & 255) / 255})`;
  }

  const alignments = ["left", "center", "right"];
  let firstFrameAt = null;
  let frameStart = 0;

  const Module = (window.Module = {
    canvas,
    noInitialRun: true,
    locateFile: (path) => (path.endsWith(".wasm") && build.wasm ? build.wasm[0] : path),
    trevoloCanvas: {
      begin(width, height) {
        frameStart = performance.now();
        drewPanel = false;
        context.setTransform(1, 0, 0, 1, 0, 0);
        // A phone wider than the 16:9 felt shows bands at the sides, where the west and
        // east hands reach: the felt's dark edge green, not black, so they read as table.
        context.fillStyle = "#0f3d22";
        context.fillRect(0, 0, width, height);
      },
      image(sheet, index, sx, sy, sw, sh, a, b, c, d, e, f, dx, dy, dw, dh) {
        const picture = sheets[sheet] && sheets[sheet][index];
        if (!picture) {
          want(sheet);
          return;
        }
        const w = picture.width, h = picture.height;
        context.setTransform(a, b, c, d, e, f);
        context.drawImage(picture.source, sx * w, sy * h, sw * w, sh * h, dx, dy, dw, dh);
        const scale = Math.hypot(a, b) * dw / (sw * w);
        if (!(artScale[sheet] >= scale)) artScale[sheet] = scale;
        if (sheet === panelSheet) drewPanel = true;
      },
      text(text, color, align, a, b, c, d, e, f, pixels) {
        context.setTransform(a, b, c, d, e, f);
        context.font = `bold ${pixels.toFixed(1)}px "DejaVu Sans", Roboto, Arial, sans-serif`;
        context.textAlign = alignments[align] || "center";
        context.textBaseline = "middle";
        context.fillStyle = cssColor(color);
        context.fillText(text, 0, 0);
      },
      end(engineMilliseconds) {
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
    trevoloSheetReady: (sheet) => {
      want(sheet);
      return sheetsLeft[sheet] === 0;
    },
    trevoloAllArtReady: () => sheetsLeft.length > 0 && sheetsLeft.every((n, id) => n === 0 || lazy.has(id)),
    // A scene whose art has not arrived waits behind the loading notice.
    trevoloLoadingPause(paused) {
      if (firstFrameAt !== null) document.getElementById("loading").classList.toggle("done", !paused);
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
      const entry = (file) => build.files[file] || ["assets/" + file, 0];
      catalog.sheets.forEach((sheet, id) => {
        sheets[id] = [];
        sheetsLeft[id] = sheet.files.length;
        // The English art counts once it is asked for (loadSheet).
        if (!sheet.path.endsWith("En")) for (const file of sheet.files) progress.total += entry(file)[1];
      });
      for (const file of Object.values(catalog.sounds)) {
        const twins = build.sounds[file];
        if (twins) progress.total += (opusFirst ? twins.opus : twins.mp3)[1];
      }
      // The game starts at once; each scene waits only for the art it draws.
      ready = true;
      Module.callMain([]);
      tellVisibility();
      const first = JSON.parse(Module.UTF8ToString(Module._trevolo_scene_sheets()));
      const loadSheet = (id) => {
        if (catalog.sheets[id].path.endsWith("En"))
          for (const file of catalog.sheets[id].files) progress.total += entry(file)[1];
        return loadPictures(id);
      };
      const loadPictures = (id) => Promise.all(catalog.sheets[id].files.map(async (file, index) => {
        const [url, bytes] = entry(file);
        try {
          sheets[id][index] = await loadPicture(url);
        } catch (e) {
          console.error("trevolo: missing image " + url);
        }
        advance(bytes);
        sheetsLeft[id] -= 1;
        if (sheetsLeft[id] === 0) Module._trevolo_wake();
      }));
      const asked = new Set(first);
      want = (id) => {
        if (id >= 0 && id < catalog.sheets.length && !asked.has(id)) {
          asked.add(id);
          lazy.delete(id);
          loadSheet(id);
        }
      };
      // A game that opens in English takes its English art at once, like the rest.
      const english = first.some((id) => catalog.sheets[id].path.endsWith("En"));
      catalog.sheets.forEach((sheet, id) => {
        if (!english && sheet.path.endsWith("En") && !asked.has(id)) lazy.add(id);
      });
      await Promise.all(first.map(loadSheet));
      const rest = catalog.sheets.map((_, id) => id).filter((id) => !asked.has(id) && !lazy.has(id));
      rest.forEach((id) => asked.add(id));
      await Promise.all([
        ...rest.map(loadSheet),
        ...Object.entries(catalog.sounds).map(([name, file]) => loadSound(name, file)),
      ]);
      if (offline) await offline.catch(() => {});
      registerWorker();
    },
  });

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
})();
