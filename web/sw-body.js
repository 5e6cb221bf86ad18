// Offline play: every file of this build is kept in this build's cache, and requests are
// answered from it first, so after one visit the game loads with no network.
//
// Nothing is downloaded twice. Names carry a hash of their content, so a file that any
// cache already holds (the page put there what it loaded; an earlier build keeps every
// file that did not change) is copied, not fetched. Only the few files without a hash are
// asked for again, and the server's validators answer those from the browser's cache.
const HASHED = /\.[0-9a-f]{12}\.\w+$/;

async function keep(cache, file) {
  const url = new URL(file, self.registration.scope).href;
  if (await cache.match(url)) return;
  const held = HASHED.test(url) ? await caches.match(url) : undefined;
  if (held) return cache.put(url, held);
  const response = await fetch(url, { cache: HASHED.test(url) ? "default" : "no-cache" });
  if (!response.ok) throw new Error(url + ": " + response.status);
  return cache.put(url, response);
}

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all(FILES.map((f) => keep(cache, f)))));
});

// A new build waits until the player taps the card that offers it (or every page of the
// old one has closed), so a running game never finds its files gone.
self.addEventListener("message", (event) => {
  if (event.data === "activate") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("trevolo-") && n !== CACHE)
        .map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then(async (cache) => {
      const hit = await cache.match(request, { ignoreSearch: true });
      if (hit) return hit;
      const response = await fetch(request);
      // Files the page chooses as it runs (the sounds in its format) are kept too.
      if (response.ok && HASHED.test(new URL(request.url).pathname)) cache.put(request, response.clone());
      return response;
    }));
});
