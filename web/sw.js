// The service worker of the game's site. make-dist.py fills in the version and the files it
// keeps. On install it keeps the page and every file the game needs in a cache of the
// version's own, so the game starts and plays with no network, and starts at once on a network
// that hangs: the page and the files are answered from that cache, never waiting on the
// network. The page is checked in the background all the same: the browser fetches this
// worker anew on every visit (it is revalidated, never cached), and a new version installs
// beside the running one and is taken on the next visit. What the cache does not hold (the
// icons a browser asks for when installing) comes from the network. An activated version
// deletes the caches of older ones.
const kVersion = 'dev';
const kFiles = [];
const kCache = `rimshot-${kVersion}`;
const kPage = './';

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    // A hashed file never changes: the copy the page has just loaded is taken from the
    // browser's cache rather than moved again. The page is revalidated.
    await cache.addAll([...kFiles.map((file) => new Request(file, {cache: 'force-cache'})), kPage]);
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const names = await caches.keys();
    await Promise.all(names.filter((name) => name.startsWith('rimshot-') && name !== kCache).map((name) => caches.delete(name)));
    await self.clients.claim();
  })());
});

const kPagePaths = [new URL(kPage, location).pathname, new URL('index.html', location).pathname];

// The kept answer to a request (the page for a visit to the site's root, whatever its query),
// else the network's.
async function answer(request) {
  const cache = await caches.open(kCache);
  const isPage = request.mode === 'navigate' && kPagePaths.includes(new URL(request.url).pathname);
  const kept = await cache.match(isPage ? kPage : request, {ignoreSearch: true});
  return kept || fetch(request);
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(answer(request));
});
