// Fetches the build's files in the order the game needs them, from the page's first moment:
// the WebAssembly module beside the menu's art, then the deal's art, then the sounds and
// the rest. Progress counts every byte as it arrives. Pictures are decoded when a scene
// first draws them and let go once they have been off the screen for a while. The art
// with words comes in the game's language, and in the other one only once the game draws
// it, so that an Italian player never downloads the English twins, nor the other way round.
"use strict";

window.TrevoloLoader = function (build, cache, onBytes, inEnglish) {
  const menu = 0, game = 1, onlyWhenDrawn = -1;
  // A picture off the screen this long is let go; decoding it again takes a frame or two.
  const keepOffScreenMilliseconds = 3000;
  const byFile = new Map();  // url -> file
  const files = (build.files || []).map(([url, bytes, phase, language]) => {
    if (language === (inEnglish ? 2 : 1)) phase = onlyWhenDrawn;
    const file = { url, bytes, phase, blob: null, fetching: null, bitmap: null, decoding: null, seenAt: 0 };
    byFile.set(url, file);
    return file;
  });
  const art = build.art || {};
  const decoded = [];  // listeners for a finished decode

  // The body of a response, counting its bytes as they come.
  async function counted(response) {
    if (!response.body || !response.body.getReader) {
      const blob = await response.blob();
      onBytes(blob.size);
      return blob;
    }
    const reader = response.body.getReader();
    const parts = [];
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      onBytes(value.byteLength);
    }
    return new Blob(parts);
  }

  async function fetchKept(url) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ": " + response.status);
    // What the page fetched goes into the offline cache as well, so the worker that
    // installs later has nothing left to download.
    if (cache) cache.then((c) => c.put(url, response.clone())).catch(() => {});
    return response;
  }

  function fetchFile(file) {
    if (!file.fetching) {
      if (file.phase === onlyWhenDrawn) onBytes(0, file.bytes);
      file.fetching = fetchKept(file.url).then(counted).then((blob) => {
        file.blob = blob;
      }).catch(() => {
        console.error("trevolo: missing image " + file.url);
        file.failed = true;
        onBytes(file.bytes);
      });
    }
    return file.fetching;
  }

  const fetchPhase = (phase) => Promise.all(files.filter((f) => f.phase === phase).map(fetchFile));

  // The module, streamed into the compiler as it arrives, its bytes counted on the way.
  let wasm = null;
  if (build.wasm) {
    wasm = fetchKept(build.wasm[0]).then((response) => {
      if (!response.body || !window.TransformStream) return response;
      const count = new TransformStream({
        transform(chunk, out) {
          onBytes(chunk.byteLength);
          out.enqueue(chunk);
        },
      });
      return new Response(response.body.pipeThrough(count), { headers: { "Content-Type": "application/wasm" } });
    });
  }

  function instantiate(imports, receive) {
    wasm.then((response) => {
      const fallback = () => response.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports));
      return WebAssembly.instantiateStreaming ? WebAssembly.instantiateStreaming(response, imports) : fallback();
    }).then(({ instance, module }) => receive(instance, module), (e) => console.error("trevolo: " + e));
    return {};
  }

  // The menu's art is decoded as it arrives: its first frame draws it at once.
  const menuReady = Promise.all([fetchPhase(menu).then(() =>
    Promise.all(files.filter((f) => f.phase === menu).map(decode))), wasm]);
  const gameArt = menuReady.then(() => fetchPhase(game));

  function decode(file) {
    if (file.bitmap) return Promise.resolve(file.bitmap);
    if (!file.decoding) {
      file.decoding = fetchFile(file).then(async () => {
        if (!file.blob) {
          file.failed = true;
          return null;
        }
        file.bitmap = await decodeBlob(file.blob);
        file.seenAt = performance.now();
        return file.bitmap;
      }).catch(() => {
        console.error("trevolo: image " + file.url + " did not decode");
        file.failed = true;
        return null;
      }).finally(() => {
        file.decoding = null;
        for (const listener of decoded) listener(file);
      });
    }
    return file.decoding;
  }

  async function decodeBlob(blob) {
    if (window.createImageBitmap) return createImageBitmap(blob);
    const image = new Image();
    image.src = URL.createObjectURL(blob);
    await image.decode();
    return image;
  }

  function release(file) {
    if (!file.bitmap) return;
    if (file.bitmap.close) file.bitmap.close();
    file.bitmap = null;
  }

  // An image of the catalog: its file and where it lies in it. Builds made without the
  // packer fetch each image from its own file, after everything else.
  function placeOf(name) {
    const place = art[name];
    if (place) return { file: files[place[0]], rect: place.length > 1 ? place.slice(1) : null };
    const url = "assets/" + name;
    let file = byFile.get(url);
    if (!file) {
      file = { url, bytes: 0, phase: 2, blob: null, fetching: null, bitmap: null, decoding: null, seenAt: 0 };
      byFile.set(url, file);
      files.push(file);
    }
    return { file, rect: null };
  }

  return {
    files,
    // Bytes the page fetches before anything is drawn that asks for more.
    bytes: () => files.filter((f) => f.phase !== onlyWhenDrawn).reduce((sum, f) => sum + f.bytes, 0),
    instantiate: wasm ? instantiate : null,
    menuReady,
    gameArt,
    placeOf,
    decode,
    fetchFile,
    fetchPhase,
    onDecoded: (listener) => decoded.push(listener),
    // Whether the file's picture is not decoded yet but still to come.
    pending: (place) => !place.file.bitmap && !place.file.failed,
    // The picture to draw, or null while it is not decoded.
    picture(place) {
      const bitmap = place.file.bitmap;
      if (!bitmap) return null;
      if (place.rect) return { source: bitmap, x: place.rect[0], y: place.rect[1], width: place.rect[2], height: place.rect[3] };
      return { source: bitmap, x: 0, y: 0, width: bitmap.width, height: bitmap.height };
    },
    // Lets go of every decoded picture that has been off the screen for a while; true while
    // some off the screen are still kept.
    sweep(onScreen) {
      const now = performance.now();
      let waiting = false;
      for (const file of files) {
        if (onScreen.has(file)) file.seenAt = now;
        else if (file.bitmap && now - file.seenAt > keepOffScreenMilliseconds) release(file);
        else if (file.bitmap || file.decoding) waiting = true;
      }
      return waiting;
    },
  };
};
