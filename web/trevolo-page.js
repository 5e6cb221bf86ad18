// The page around the WebAssembly module: canvas sizing, art and sound loading, the 2D
// drawing calls the module makes, Web Audio, offline caching and the automation hooks.
"use strict";

(function () {
  const canvas = document.getElementById("canvas");
  const context = canvas.getContext("2d", { alpha: false });
  const sheets = [];  // sheet id -> images in sheet order
  const sounds = {};  // clip name -> AudioBuffer
  const AudioContextClass = window.AudioContext || window.webkitAudioContext;
  const audio = AudioContextClass ? new AudioContextClass() : null;
  const frameTimes = { count: 0, total: 0, max: 0, recent: [] };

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
  }
  fitCanvas();
  window.addEventListener("resize", fitCanvas);

  // Browsers keep audio silent until the user touches the page.
  function unlockAudio() {
    if (audio && audio.state !== "running") audio.resume();
  }
  for (const kind of ["touchend", "pointerup", "mousedown", "keydown"]) {
    window.addEventListener(kind, unlockAudio, { capture: true, passive: true });
  }

  function loadImage(url) {
    return new Promise((resolve) => {
      const image = new Image();
      image.onload = () => resolve(image);
      image.onerror = () => {
        console.error("trevolo: missing image " + url);
        resolve(null);
      };
      image.src = url;
    });
  }

  async function loadSound(name, url) {
    if (!audio) return;
    try {
      const response = await fetch(url);
      const bytes = await response.arrayBuffer();
      sounds[name] = await new Promise((resolve, reject) =>
        audio.decodeAudioData(bytes, resolve, reject));
    } catch (e) {
      console.error("trevolo: missing sound " + url);
    }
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
    trevoloCanvas: {
      begin(width, height) {
        frameStart = performance.now();
        context.setTransform(1, 0, 0, 1, 0, 0);
        // A phone wider than the 16:9 felt shows bands at the sides, where the west and
        // east hands reach: the felt's dark edge green, not black, so they read as table.
        context.fillStyle = "#0f3d22";
        context.fillRect(0, 0, width, height);
      },
      image(sheet, index, sx, sy, sw, sh, a, b, c, d, e, f, dx, dy, dw, dh) {
        const image = sheets[sheet] && sheets[sheet][index];
        if (!image) return;
        const w = image.naturalWidth, h = image.naturalHeight;
        context.setTransform(a, b, c, d, e, f);
        context.drawImage(image, sx * w, sy * h, sw * w, sh * h, dx, dy, dw, dh);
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
        if (firstFrameAt === null) {
          firstFrameAt = performance.now();
          document.getElementById("loading").classList.add("done");
        }
      },
    },
    trevoloPlaySound(name, volume) {
      const buffer = sounds[name];
      if (!audio || !buffer || audio.state !== "running") return;
      const source = audio.createBufferSource();
      const gain = audio.createGain();
      gain.gain.value = volume;
      source.buffer = buffer;
      source.connect(gain).connect(audio.destination);
      source.start();
    },
    async onRuntimeInitialized() {
      const catalog = JSON.parse(Module.UTF8ToString(Module._trevolo_catalog()));
      const substitutes = await (await fetch("assets/substitutes.json")).json();
      const url = (file) => "assets/" + (substitutes[file] || file);
      const loads = catalog.sheets.map(async (sheet, id) => {
        sheets[id] = await Promise.all(sheet.files.map((file) => loadImage(url(file))));
      });
      // Sounds may arrive after the first frame; the art must not.
      for (const [name, file] of Object.entries(catalog.sounds)) loadSound(name, "assets/" + file);
      await Promise.all(loads);
      Module.callMain([]);
    },
  });

  function ask(exported) {
    return JSON.parse(Module.UTF8ToString(Module[exported]()));
  }
  // For automation: the game's state, the objects that take taps, sound and timings.
  window.trevoloDump = () => ask("_trevolo_dump");
  window.trevoloObjects = () => ask("_trevolo_objects");
  window.trevoloBounds = () => ask("_trevolo_bounds");
  window.trevoloShowSummary = () => Module._trevolo_show_summary();
  window.trevoloAudio = () => ({ state: audio ? audio.state : "none", clips: Object.keys(sounds).sort() });
  window.trevoloTimings = () => ({
    firstFrame: firstFrameAt,
    frames: frameTimes.count,
    meanFrame: frameTimes.count ? frameTimes.total / frameTimes.count : 0,
    maxFrame: frameTimes.max,
    recent: frameTimes.recent.slice(),
  });

  if ("serviceWorker" in navigator && window.isSecureContext) {
    navigator.serviceWorker.register("sw.js").catch((e) => console.error("trevolo: " + e));
  }
})();
