// A static server for the built page: node serve.mjs DIR [PORT] [--lan]. It serves as a
// good host would: brotli for what compresses, validators on every file, and files with a
// content hash in their name cached for good. On 127.0.0.1 only, unless --lan opens it to
// the local network (plain HTTP: the page plays, but a browser keeps no offline copy).
import { createHash } from "node:crypto";
import { readFileSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { networkInterfaces } from "node:os";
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

// The file path a request names, or null when the request is malformed: a target that is
// not an absolute path, a bad percent escape, a NUL byte.
export function requestedPath(url) {
  if (typeof url !== "string" || !url.startsWith("/") || url.startsWith("//")) return null;
  let path;
  try {
    path = decodeURIComponent(new URL(url, "http://localhost").pathname);
  } catch {
    return null;
  }
  return path.includes("\0") ? null : path;
}

// Serves root on 127.0.0.1 (options.host: another address, "::" for every one); port 0
// picks a free one. Resolves to the listening server, whose `sent` lists the body bytes
// sent per path. options.delay(path) may hold a response back: by that many milliseconds,
// or until the promise it returns settles.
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
  async function respond(request, response) {
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { Allow: "GET, HEAD" }).end("method not allowed");
      return;
    }
    const path = requestedPath(request.url);
    if (path === null) {
      response.writeHead(400).end("bad request");
      return;
    }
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
    if (request.method === "HEAD") {
      response.writeHead(200, headers).end();
      return;
    }
    sent.set(path, (sent.get(path) || []).concat(data.length));
    response.writeHead(200, headers).end(data);
  }

  // Whatever one request does wrong ends that request only, never the server.
  const server = createServer((request, response) => {
    respond(request, response).catch(() => {
      if (!response.headersSent) response.writeHead(500).end("server error");
      else response.destroy();
    });
  });
  server.sent = sent;

  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, options.host || "127.0.0.1", () => resolve(server));
  });
}

// The addresses a phone on the same network can reach this machine at.
function localNetworkAddresses() {
  return Object.values(networkInterfaces()).flat()
    .filter((a) => !a.internal && a.family === "IPv4").map((a) => a.address);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const lan = args.includes("--lan");
  const [dir, port = "8080"] = args.filter((a) => a !== "--lan");
  let server;
  if (lan) {
    // Every address, IPv6 and IPv4; IPv4 alone where the machine has no IPv6.
    server = await serve(dir, Number(port), { host: "::" })
      .catch(() => serve(dir, Number(port), { host: "0.0.0.0" }));
  } else {
    server = await serve(dir, Number(port));
  }
  const at = server.address().port;
  console.log(`Trevolo is at http://localhost:${at}/`);
  if (lan) {
    for (const address of localNetworkAddresses()) console.log(`and on the local network at http://${address}:${at}/`);
    console.log("Over plain HTTP a phone plays and keeps its statistics, but the page has no " +
      "offline copy and cannot be installed as an app: those need HTTPS.");
  }
}
