// The page's server facing requests nobody sane sends: each gets an answer (400 when it is
// malformed), nothing outside the folder is served, and the server stays up. Every request
// goes to 127.0.0.1, written by hand so that targets a client library would refuse get sent.
import assert from "node:assert/strict";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { connect } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { requestedPath, serve } from "./serve.mjs";

function send(port, target, method = "GET") {
  return new Promise((resolve, reject) => {
    const socket = connect(port, "127.0.0.1");
    const chunks = [];
    socket.on("data", (c) => chunks.push(c));
    socket.on("error", reject);
    socket.on("close", () => {
      const text = Buffer.concat(chunks).toString("latin1");
      const status = Number((/^HTTP\/1\.1 (\d{3})/.exec(text) || [])[1] || 0);
      resolve({ status, body: text.slice(text.indexOf("\r\n\r\n") + 4) });
    });
    socket.end(Buffer.concat([Buffer.from(method + " "), Buffer.from(target, "latin1"),
      Buffer.from(" HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n")]));
  });
}

// A small fixed generator, so a failure can be replayed.
function random(seed) {
  let s = seed >>> 0;
  return (n) => {
    s = (Math.imul(s, 1664525) + 1013904223) >>> 0;
    return s % n;
  };
}

const pieces = ["/", "//", ".", "..", "%", "%2", "%2e", "%2f", "%2F", "%5c", "%00", "%zz", "%E0",
  "%A4", "%C3%A9", "%ff", "%25", "\\", "?", "#", "index.html", "a.js", "etc", "passwd", "é",
  "\u00ff", ";", "&", "=", "+", " ", "\t", "\u0001", "x".repeat(300)];

test("malformed request paths get 400, none escapes the folder, and the server stays up", async () => {
  const root = mkdtempSync(join(tmpdir(), "trevolo-serve-"));
  writeFileSync(join(root, "index.html"), "<p>page</p>");
  writeFileSync(join(root, "a.js"), "let a = 1;");
  const server = await serve(root, 0);
  const { port } = server.address();
  try {
    for (const target of ["/%", "/%zz", "/a%2", "/%E0%A4%A", "/x%00y", "*", "//host/x"])
      assert.equal((await send(port, target)).status, 400, target);
    for (const target of ["/../../../../etc/passwd", "/..%2f..%2f..%2fetc%2fpasswd",
      "/%2e%2e/%2e%2e/%2e%2e/etc/passwd", "/a.js/../../etc/passwd"])
      assert.equal((await send(port, target)).status, 404, target);
    assert.equal((await send(port, "/", "DELETE")).status, 405);

    const next = random(31);
    for (let i = 0; i < 400; ++i) {
      let target = "/";
      for (let k = next(6) + 1; k > 0; --k) target += pieces[next(pieces.length)];
      const { status, body } = await send(port, target);
      assert.ok([200, 400, 404].includes(status), `${JSON.stringify(target)}: ${status}`);
      if (status === 200) {
        const path = requestedPath(target);
        assert.ok(path !== null && ["<p>page</p>", "let a = 1;"].includes(body), JSON.stringify(target));
      }
    }
    const page = await send(port, "/");
    assert.equal(page.status, 200);
    assert.equal(page.body, "<p>page</p>");
  } finally {
    server.close();
    rmSync(root, { recursive: true, force: true });
  }
});
