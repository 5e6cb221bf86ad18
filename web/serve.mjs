// A static server for the built page on localhost: node serve.mjs DIR [PORT]. It serves
// as a good host would: brotli for what compresses, validators on every file, and files
// with a content hash in their name cached for good.
import { createHash } from "node:crypto";
import { readFileSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize } from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, constants } from "node:zlib";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".webp": "image/webp",
  ".json": "application/json",
  ".wav": "audio/wav",
  ".opus": "audio/ogg",
  ".mp3": "audio/mpeg",
  ".svg": "image/svg+xml",
  ".webmanifest": "application/manifest+json",
};
const compressible = new Set([".html", ".js", ".wasm", ".json", ".svg", ".webmanifest", ".wav"]);
const hashed = /\.[0-9a-f]{12}\.\w+$/;

// Serves root on 127.0.0.1; port 0 picks a free one. Resolves to the listening server,
// whose `sent` lists the body bytes sent per path. options.delay(path) may hold a
// response back: by that many milliseconds, or until the promise it returns settles.
export function serve(root, port, options = {}) {
  const bodies = new Map();  // file -> { mtime, raw, brotli, etag }
  function body(file) {
    const mtime = statSync(file).mtimeMs;
    let entry = bodies.get(file);
    if (!entry || entry.mtime !== mtime) {
      const raw = readFileSync(file);
      const brotli = compressible.has(extname(file))
        ? brotliCompressSync(raw, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }) : null;
      const etag = '"' + createHash("sha256").update(raw).digest("hex").slice(0, 20) + '"';
      entry = { mtime, raw, brotli, etag };
      bodies.set(file, entry);
    }
    return entry;
  }

  const sent = new Map();
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    let file = join(root, normalize(path).replace(/^(\.\.[/\\])+/, ""));
    let entry;
    try {
      if (statSync(file).isDirectory()) file = join(file, "index.html");
      entry = body(file);
    } catch {
      response.writeHead(404).end("not found");
      return;
    }
    const hold = options.delay ? options.delay(path) : 0;
    if (typeof hold === "number" && hold > 0) await new Promise((resolve) => setTimeout(resolve, hold));
    else if (hold && hold.then) await hold;
    const headers = {
      "Content-Type": types[extname(file)] || "application/octet-stream",
      "Cache-Control": hashed.test(file) ? "public, max-age=31536000, immutable" : "no-cache",
      ETag: entry.etag,
      Vary: "Accept-Encoding",
    };
    if (request.headers["if-none-match"] === entry.etag) {
      response.writeHead(304, headers).end();
      return;
    }
    let data = entry.raw;
    if (entry.brotli && /\bbr\b/.test(request.headers["accept-encoding"] || "")) {
      data = entry.brotli;
      headers["Content-Encoding"] = "br";
    }
    headers["Content-Length"] = data.length;
    sent.set(path, (sent.get(path) || []).concat(data.length));
    response.writeHead(200, headers).end(data);
  });
  server.sent = sent;

  return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const server = await serve(process.argv[2], Number(process.argv[3] || 8080));
  console.log(`Trevolo is at http://localhost:${server.address().port}/`);
}
