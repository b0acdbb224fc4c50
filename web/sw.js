// The service worker of the game's site. make-dist.py fills in the version and the hashed
// files. On install it keeps every file of the version in a cache of its own, so the game
// starts and plays with no network; the files, whose names carry their content's hash, are
// answered from that cache, the page itself from the network first (so a new version is
// taken on the visit after it is put up) and from the cache when the network fails or is
// slow. An activated version deletes the caches of older ones.
'use strict';
var kVersion = 'dev';
var kFiles = [];
var kCache = 'rimshot-' + kVersion;
var kPage = './';
var kPageWaitMs = 3000;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(kCache).then(function (cache) {
    return cache.addAll(kFiles.concat([kPage]));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name.indexOf('rimshot-') === 0 && name !== kCache; })
                            .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// The page from the network, kept for next time; the kept one when the network fails or
// takes longer than kPageWaitMs.
function page(request) {
  var fromNetwork = fetch(request).then(function (response) {
    if (response.ok) {
      var copy = response.clone();
      caches.open(kCache).then(function (cache) { cache.put(kPage, copy); });
    }
    return response;
  });
  var kept = new Promise(function (resolve) { setTimeout(resolve, kPageWaitMs); }).then(function () {
    return caches.match(kPage);
  });
  return new Promise(function (resolve, reject) {
    fromNetwork.then(resolve, function (error) {
      caches.match(kPage).then(function (response) { return response ? resolve(response) : reject(error); });
    });
    kept.then(function (response) { if (response) resolve(response); });
  });
}

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  if (request.mode === 'navigate') return event.respondWith(page(request));
  event.respondWith(caches.match(request, {ignoreSearch: true}).then(function (kept) { return kept || fetch(request); }));
});
