// SPDX-License-Identifier: MIT
"use strict";
// Keeps every file of one build of the page, so that the game starts and plays with no network. An
// update is taken whole or not at all: the next build's files are all fetched into a cache of their own
// before it serves any of them, and the page it keeps must be the one that names exactly those files.
const version = "{{version}}";
const files = {{files}};
const cacheName = `epochs-${version}`;

self.addEventListener("install", (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(cacheName);
      try {
        await cache.addAll(files);
        const page = await (await cache.match("index.html")).text();
        if (!page.includes(`name="epochs-build" content="${version}"`)) {
          throw new Error("the server's page is of another build");
        }
      } catch (error) {
        await caches.delete(cacheName);
        throw error;
      }
      // Every file a page of the old build needs was loaded before its first frame.
      await self.skipWaiting();
    })(),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys()) {
        if (name.startsWith("epochs-") && name !== cacheName) await caches.delete(name);
      }
    })(),
  );
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== location.origin) return;
  const scope = new URL("./", location.href).pathname;
  const page = request.mode === "navigate" && (url.pathname === scope || url.pathname === scope + "index.html");
  event.respondWith(
    (async () => {
      const cache = await caches.open(cacheName);
      const kept = await cache.match(page ? "index.html" : request, { ignoreSearch: page, ignoreVary: true });
      return kept ?? fetch(request);
    })(),
  );
});
