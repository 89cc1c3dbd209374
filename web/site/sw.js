// Keeps the site for offline starts. The build writes its own version into
// VERSION, so a new build has a new cache, filled on install. The new worker
// waits until no page of the old build is open: taking over a running game
// would hand its threads files of another build, and a page reloaded in the
// middle of that takeover could hang. At the next visit it is active, and
// the old copy is deleted.
var VERSION = '@VERSION@';
var FILES = @FILES@;
var CACHE = 'cardova-' + VERSION;

self.addEventListener('install', function (e) {
  e.waitUntil(caches.open(CACHE).then(function (c) { return c.addAll(FILES); }));
});

self.addEventListener('activate', function (e) {
  e.waitUntil(caches.keys().then(function (keys) {
    return Promise.all(keys.filter(function (k) { return k.indexOf('cardova-') === 0 && k !== CACHE; })
      .map(function (k) { return caches.delete(k); }));
  }));
});

// The site's own files from the cache; the probe and anything else from the
// network only. Answers carry the isolation headers threads need, since the
// cached ones are served without a server. The cached body is already
// decoded, so it must not claim to be compressed.
function isolated(r) {
  var h = new Headers(r.headers);
  h.delete('Content-Encoding');
  h.delete('Content-Length');
  h.set('Cross-Origin-Opener-Policy', 'same-origin');
  h.set('Cross-Origin-Embedder-Policy', 'require-corp');
  h.set('Cross-Origin-Resource-Policy', 'same-origin');
  return new Response(r.body, {status: r.status, statusText: r.statusText, headers: h});
}

self.addEventListener('fetch', function (e) {
  var url = new URL(e.request.url);
  if (e.request.method !== 'GET' || url.origin !== location.origin) return;
  var path = url.pathname.replace(/^.*\//, '') || 'index.html';
  if (FILES.indexOf(path) < 0 && url.pathname.slice(-1) !== '/') return;
  var key = url.pathname.slice(-1) === '/' ? 'index.html' : path;
  e.respondWith(caches.open(CACHE).then(function (c) {
    return c.match(key).then(function (hit) {
      return hit ? isolated(hit) : fetch(e.request);
    });
  }));
});
