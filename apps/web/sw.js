// The offline copy of the game: the bundle, cached whole when this worker
// installs and served from the cache from then on, so the game starts with no
// network. A new bundle brings a new version below (the build writes it), so
// the browser installs that worker beside this one; it takes over at once and
// drops the old cache, and the next start runs the new bundle. The files the
// page fetches after the start (the sounds) join the cache when the page says
// they have arrived: a "keep" message with their names.
const Version = "brisklet-@BUNDLE_VERSION@";
const Bundle = ["./", "index.html", "brisklet.js", "brisklet.wasm", "brisklet.data",
                "manifest.webmanifest", "icon-192.png", "icon-512.png"];
// Asked for on every start and never cached: the network's answer, or none.
const Optional = ["remote-config.json", "ads.json", "analytics.json"];

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(Version).then((cache) => cache.addAll(Bundle))
        .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name !== Version).map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener("message", (event) => {
    const names = event.data && event.data.keep;
    if (!Array.isArray(names)) return;
    event.waitUntil(caches.open(Version).then((cache) => Promise.all(names.map((name) =>
        cache.match(name).then((cached) => cached || cache.add(name).catch(() => {}))))));
});

self.addEventListener("fetch", (event) => {
    const url = new URL(event.request.url);
    if (event.request.method !== "GET" || url.origin !== self.location.origin) return;
    if (Optional.some((name) => url.pathname.endsWith("/" + name))) {
        event.respondWith(fetch(event.request).catch(() => new Response(null, {status: 204})));
        return;
    }
    event.respondWith(caches.open(Version)
        .then((cache) => cache.match(event.request, {ignoreSearch: true}))
        .then((cached) => cached || fetch(event.request)));
});
