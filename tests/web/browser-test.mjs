// The web build in headless Chromium at a phone's size with touch: the page
// loads to the main menu with nothing wrong in the console and the bundle
// compressed and within its budget, the sounds come after the main menu and
// the menu's music starts when its clip is in, every button is a finger's size and keeps to the safe area, a
// tap on PLAY starts a level, the page keeps the developer keys and lets the
// browser's own through, progress made there survives a reload, the game
// starts offline from its service worker, sounds included, and a landscape or desktop window
// shows it in a portrait frame. Reads the game's trace from the console;
// screenshots go to the --out folder.
//
//   node browser-test.mjs --url URL --chromium PATH --out DIR
//
// Prints one line per check and the figures (download size, time to the main
// menu, frame rates at pixel ratios 1 and 2.625 against a page that only
// clears its canvas, work per frame); exits 1 when a check fails.

import fs from "node:fs";
import path from "node:path";
import process from "node:process";
import puppeteer from "puppeteer-core";

const options = Object.fromEntries(
    process.argv.slice(2).reduce((pairs, word, i, words) =>
        word.startsWith("--") ? [...pairs, [word.slice(2), words[i + 1]]] : pairs, []));
for (const name of ["url", "chromium", "out"])
    if (!options[name]) throw new Error(`missing --${name}`);

const Phone = {width: 412, height: 915, deviceScaleFactor: 1, isMobile: true, hasTouch: true};
const Landscape = {width: 915, height: 412, deviceScaleFactor: 1, isMobile: true, hasTouch: true,
                   isLandscape: true};
const Desktop = {width: 1280, height: 800, deviceScaleFactor: 1, isMobile: false, hasTouch: false};
const FingerPixels = 48;
const PortraitAspect = 9 / 16;
const DownloadBudget = 2 * 1024 * 1024;
const Timeout = 90_000;

// The button at that object path as the page reports it (CSS pixels), once it
// shows and can be tapped.
async function buttonAt(page, objectPath) {
    const handle = await page.waitForFunction((wanted) =>
        typeof Module.buttons === "function" && Module.buttons().find((b) => b.path === wanted),
        {timeout: Timeout}, objectPath);
    return handle.jsonValue();
}

async function tap(page, button) {
    await page.touchscreen.tap(button.left + button.width / 2, button.top + button.height / 2);
}

// The trace lines the page has logged, and a way to wait for one.
class TraceReader {
    constructor(page) {
        this.events = [];
        this.waiters = [];
        this.problems = [];
        page.on("console", (message) => this.read(message.text()));
        page.on("pageerror", (error) => this.problems.push(String(error)));
    }
    read(text) {
        if (!text.startsWith("{")) {
            if (/error|abort|exception/i.test(text)) this.problems.push(text);
            return;
        }
        let event;
        try {
            event = JSON.parse(text);
        } catch {
            return;
        }
        if (!event.event) return;
        event.seenAt = Date.now();
        this.events.push(event);
        this.waiters = this.waiters.filter((w) => !w.matches(event) || (w.resolve(event), false));
    }
    clear() {
        this.events = [];
    }
    waitFor(what, matches) {
        const seen = this.events.find(matches);
        if (seen) return Promise.resolve(seen);
        return new Promise((resolve, reject) => {
            const timer = setTimeout(() => reject(new Error(`no ${what} within ${Timeout / 1000} s` +
                (this.problems.length ? `; the page said: ${this.problems.slice(-3).join(" | ")}` : ""))), Timeout);
            this.waiters.push({matches, resolve: (event) => { clearTimeout(timer); resolve(event); }});
        });
    }
    state(name) {
        return this.waitFor(`GameStateChanged ${name}`,
            (e) => e.event === "GameStateChanged" && e.state === name);
    }
}

const results = [];
function check(name, ok, detail = "") {
    results.push(ok);
    console.log(`${ok ? "ok  " : "FAIL"} ${name}${detail ? `: ${detail}` : ""}`);
}

// Share of the screenshot's pixels unlike its most common colour, and how
// many colours it has, measured by the page itself.
async function screenVariety(page, file) {
    const data = fs.readFileSync(file).toString("base64");
    return page.evaluate(async (png) => {
        const image = new Image();
        image.src = `data:image/png;base64,${png}`;
        await image.decode();
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext("2d");
        context.drawImage(image, 0, 0);
        const pixels = context.getImageData(0, 0, image.width, image.height).data;
        const counts = new Map();
        for (let i = 0; i < pixels.length; i += 4) {
            const colour = (pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2];
            counts.set(colour, (counts.get(colour) || 0) + 1);
        }
        const commonest = Math.max(...counts.values());
        return {colours: counts.size, other: 1 - commonest / (pixels.length / 4)};
    }, data);
}

// PLAY on the main menu, tapped as a finger would.
async function startLevel(page, trace) {
    await tap(page, await buttonAt(page, "Canvas/MainMenu/StartButton"));
    const loaded = await trace.waitFor("LevelLoaded", (e) => e.event === "LevelLoaded");
    await trace.state("Playing");
    return loaded;
}

// What the page asked the network for, as it came: each response's URL,
// status, encoding and bytes on the wire; and what went wrong on the way.
class NetworkLog {
    static async attach(page) {
        const log = new NetworkLog();
        const client = await page.createCDPSession();
        await client.send("Network.enable");
        const byId = new Map();
        client.on("Network.responseReceived", ({requestId, response}) => byId.set(requestId, {
            url: response.url, status: response.status, fromWorker: response.fromServiceWorker,
            encoding: Object.entries(response.headers)
                .find(([name]) => name.toLowerCase() === "content-encoding")?.[1] ?? "",
            bytes: 0}));
        client.on("Network.requestWillBeSent", ({request}) => log.requested.push({url: request.url, at: Date.now()}));
        client.on("Network.loadingFinished", ({requestId, encodedDataLength}) => {
            const entry = byId.get(requestId);
            if (entry) log.responses.push({...entry, bytes: encodedDataLength, at: Date.now()});
        });
        page.on("console", (message) => {
            if (message.type() === "error") log.errors.push(message.text());
        });
        page.on("pageerror", (error) => log.errors.push(String(error)));
        page.on("response", (response) => {
            if (response.status() >= 400) log.errors.push(`${response.status()} ${response.url()}`);
        });
        return log;
    }
    constructor() {
        this.responses = [];
        this.requested = [];
        this.errors = [];
    }
    clear() {
        this.responses = [];
        this.requested = [];
        this.errors = [];
    }
    named(file) {
        return this.responses.filter((r) => new URL(r.url).pathname.endsWith(`/${file}`));
    }
}

// The files the page fetches after the start: the sounds and their list.
function isLate(url) {
    const name = new URL(url).pathname;
    return name.endsWith("/late-files.txt") || name.includes("/Sounds/");
}

// The late files once the page has them all: what it listed and what arrived.
async function lateFiles(page) {
    const handle = await page.waitForFunction(() => Module.lateFiles && Module.lateFiles.done && Module.lateFiles,
                                              {timeout: Timeout, polling: 200});
    return handle.jsonValue();
}

function wait(ms) {
    return new Promise((resolve) => setTimeout(resolve, ms));
}

// Frames the browser showed a second, counted over two seconds.
function framesPerSecond(page) {
    return page.evaluate(() => new Promise((resolve) => {
        const start = performance.now();
        let frames = 0;
        const count = () => {
            ++frames;
            const elapsed = performance.now() - start;
            if (elapsed < 2000) requestAnimationFrame(count);
            else resolve(frames / (elapsed / 1000));
        };
        requestAnimationFrame(count);
    }));
}

// The canvas's place on the page.
function canvasRect(page) {
    return page.evaluate(() => {
        const r = document.getElementById("canvas").getBoundingClientRect();
        return {left: r.left, top: r.top, width: r.width, height: r.height};
    });
}

function inside(button, area, slack = 0.5) {
    return button.left >= area.left - slack && button.top >= area.top - slack &&
        button.left + button.width <= area.left + area.width + slack &&
        button.top + button.height <= area.top + area.height + slack;
}

function describe(buttons) {
    return buttons.map((b) => `${b.path} ${b.width.toFixed(0)}x${b.height.toFixed(0)}`).join(", ");
}

// Every button a finger can tap is at least FingerPixels CSS pixels each way.
async function checkTouchTargets(page, where) {
    const buttons = await page.evaluate(() => Module.buttons());
    const small = buttons.filter((b) => b.width < FingerPixels - 0.5 || b.height < FingerPixels - 0.5);
    check(`every button ${where} is at least ${FingerPixels} CSS pixels`,
          buttons.length > 0 && small.length === 0,
          small.length ? `too small: ${describe(small)}` : `${buttons.length} buttons`);
}

// Insets as a phone with a notch and a home indicator has them.
async function setSafeArea(page, insets) {
    const client = await page.createCDPSession();
    try {
        await client.send("Emulation.setSafeAreaInsetsOverride", {insets});
        return "the browser's safe-area insets";
    } catch {
        // An older browser: the page's own probe of env(safe-area-inset-*).
        await page.evaluate(({top, right, bottom, left}) => {
            document.getElementById("safe-area").style.padding = `${top}px ${right}px ${bottom}px ${left}px`;
        }, insets);
        return "the page's safe-area probe";
    }
}

async function checkSafeArea(page) {
    const insets = {top: 47, right: 0, bottom: 34, left: 0};
    const how = await setSafeArea(page, insets);
    await wait(500);
    const area = {left: 0, top: insets.top, width: Phone.width, height: Phone.height - insets.top - insets.bottom};
    const buttons = await page.evaluate(() => Module.buttons());
    const outside = buttons.filter((b) => !inside(b, area));
    check("the buttons keep to the safe area", buttons.length > 0 && outside.length === 0,
          `${insets.top} px notch and ${insets.bottom} px home indicator through ${how}` +
          (outside.length ? `; outside: ${describe(outside)}` : ""));
    await page.screenshot({path: path.join(options.out, "safe-area.png")});
    await setSafeArea(page, {top: 0, right: 0, bottom: 0, left: 0});
}

// The function keys (the developer keys; F4 does nothing in the game) stay
// the game's; the browser's reload and zoom keys pass.
async function checkKeys(page) {
    const kept = await page.evaluate(() => [["F4", false], ["r", true], ["=", true], ["0", true]]
        .map(([key, ctrlKey]) => {
            const event = new KeyboardEvent("keydown", {key, ctrlKey, cancelable: true, bubbles: true});
            window.dispatchEvent(event);
            window.dispatchEvent(new KeyboardEvent("keyup", {key, ctrlKey, bubbles: true}));
            return event.defaultPrevented;
        }));
    check("the page keeps the function keys and lets Ctrl+R, Ctrl+= and Ctrl+0 through",
          kept[0] && !kept[1] && !kept[2] && !kept[3], `kept: ${kept.join(", ")}`);
}

// The game in a portrait frame in a window that is not a portrait phone.
async function checkPortraitFrame(page, trace, viewport, name) {
    await page.setViewport(viewport);
    trace.clear();
    await page.reload();
    await trace.state("MainMenu");
    await buttonAt(page, "Canvas/MainMenu/StartButton");
    const frame = await canvasRect(page);
    const centred = Math.abs(frame.left + frame.width / 2 - viewport.width / 2) < 1;
    const portrait = Math.abs(frame.height - viewport.height) < 1 &&
        frame.width <= frame.height * PortraitAspect + 1;
    const buttons = await page.evaluate(() => Module.buttons());
    const clipped = buttons.filter((b) => !inside(b, frame));
    const shot = path.join(options.out, `${name}.png`);
    await page.screenshot({path: shot});
    check(`a ${name} window shows the game in a centred portrait frame`,
          centred && portrait && buttons.length > 0 && clipped.length === 0,
          `${frame.width.toFixed(0)}x${frame.height.toFixed(0)} at ${frame.left.toFixed(0)} in ` +
          `${viewport.width}x${viewport.height}${clipped.length ? `; clipped: ${describe(clipped)}` : ""}, ${shot}`);
    return frame;
}

// A new bundle: a service worker of another version, as the next build
// writes it. The next start installs it and leaves only its cache.
async function checkNewBundle(page, trace) {
    const bundle = path.join(options.out, "..");
    const files = ["sw.js", "sw.js.br", "sw.js.gz"].map((name) => path.join(bundle, name));
    const kept = files.map((file) => fs.existsSync(file) ? fs.readFileSync(file) : null);
    try {
        const worker = kept[0].toString();
        const version = /const Version = "([^"]+)"/.exec(worker)[1];
        fs.writeFileSync(files[0], worker.replace(version, `${version}-next`));
        files.slice(1).forEach((file) => fs.rmSync(file, {force: true}));
        trace.clear();
        await page.reload();
        await trace.state("MainMenu");
        await page.waitForFunction((wanted) => caches.keys().then((names) =>
            names.length === 1 && names[0] === wanted), {timeout: Timeout, polling: 200}, `${version}-next`);
        trace.clear();
        await page.reload();
        await trace.state("MainMenu");
        check("a new bundle replaces the old one on the next start", true, `cache ${version}-next alone`);
    } finally {
        files.forEach((file, i) => kept[i] ? fs.writeFileSync(file, kept[i]) : fs.rmSync(file, {force: true}));
    }
}

// Frames a second at a pixel ratio: the game on a level, and a page that
// only clears a canvas of the same size, which is what the browser can show.
async function frameRates(browser, ratio) {
    const page = await browser.newPage();
    const viewport = {...Phone, deviceScaleFactor: ratio};
    await page.emulate({userAgent: await browser.userAgent(), viewport});
    const trace = new TraceReader(page);
    await page.goto(options.url);
    await trace.state("MainMenu");
    await startLevel(page, trace);
    await wait(3000);
    const game = await framesPerSecond(page);
    const work = await page.evaluate(() => Module.frameTime());
    const scale = await page.evaluate(() => Module.sceneScale());
    await page.goto(new URL("browser-test/baseline.html", options.url).href);
    const baseline = await framesPerSecond(page);
    await page.close();
    return {ratio, game, work, scale, baseline};
}

const BaselinePage = `<!doctype html>
<meta name="viewport" content="width=device-width, initial-scale=1">
<style>html, body { margin: 0; height: 100%; } canvas { display: block; width: 100%; height: 100%; }</style>
<canvas id="c"></canvas>
<script>
  const canvas = document.getElementById("c");
  canvas.width = canvas.clientWidth * devicePixelRatio;
  canvas.height = canvas.clientHeight * devicePixelRatio;
  const gl = canvas.getContext("webgl2", {antialias: false});
  const frame = (t) => { gl.clearColor(0.2, 0.3, (t / 1000) % 1, 1); gl.clear(gl.COLOR_BUFFER_BIT); requestAnimationFrame(frame); };
  requestAnimationFrame(frame);
</script>`;

const root = process.getuid && process.getuid() === 0;
const browser = await puppeteer.launch({
    executablePath: options.chromium,
    headless: true,
    userDataDir: fs.mkdtempSync(path.join(options.out, "profile-")),
    // WebGL2 without a GPU: Chromium's software renderer; no background
    // connections. As root Chromium refuses to start inside its sandbox.
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
           "--disable-background-networking", "--disable-component-update", "--disable-sync",
           "--no-first-run",
           "--autoplay-policy=no-user-gesture-required", ...(root ? ["--no-sandbox"] : [])],
});
fs.writeFileSync(path.join(options.out, "baseline.html"), BaselinePage);
try {
    const page = await browser.newPage();
    await page.emulate({userAgent: await browser.userAgent(), viewport: Phone});
    const trace = new TraceReader(page);
    const network = await NetworkLog.attach(page);

    const opened = Date.now();
    await page.goto(options.url);
    const menu = await trace.state("MainMenu");
    const toMenu = (menu.seenAt - opened) / 1000;
    check("the page loads to the main menu", true, `${toMenu.toFixed(1)} s to the main menu`);
    await buttonAt(page, "Canvas/MainMenu/StartButton");
    await page.screenshot({path: path.join(options.out, "portrait.png")});

    const bundle = ["brisklet.wasm", "brisklet.data", "brisklet.js"];
    const plain = bundle.filter((file) => !["br", "gzip"].includes(network.named(file)[0]?.encoding));
    const downloaded = network.responses.filter((r) => !isLate(r.url)).reduce((sum, r) => sum + r.bytes, 0);
    const sizes = fs.readdirSync(path.join(options.out, ".."))
        .filter((file) => bundle.includes(file) || file === "index.html")
        .reduce((sum, file) => sum + fs.statSync(path.join(options.out, "..", file)).size, 0);
    check("the bundle comes compressed", plain.length === 0,
          `${(downloaded / 1048576).toFixed(2)} MB downloaded (${network.named("brisklet.wasm")[0]?.encoding}), ` +
          `${(sizes / 1048576).toFixed(2)} MB uncompressed${plain.length ? `; not compressed: ${plain.join(", ")}` : ""}`);
    // On the wire as the page saw it, and as the brotli files the first start needs.
    const firstFiles = ["index.html", "brisklet.js", "brisklet.wasm", "brisklet.data", "manifest.webmanifest", "sw.js"];
    const brotli = firstFiles.reduce((sum, file) => sum + fs.statSync(path.join(options.out, "..", `${file}.br`)).size, 0);
    check(`the download to the main menu is within ${DownloadBudget / 1048576} MB`,
          downloaded < DownloadBudget && brotli < DownloadBudget,
          `${(downloaded / 1048576).toFixed(2)} MB on the wire, ${(brotli / 1048576).toFixed(2)} MB of brotli files`);

    // The sounds: asked for only once the main menu shows, all of them
    // compressed, and the menu's music starts once its clip is in.
    const early = network.requested.filter((r) => isLate(r.url) && r.at < menu.seenAt);
    const late = await lateFiles(page);
    const sounds = network.responses.filter((r) => isLate(r.url) && r.url.endsWith(".wav"));
    // Fetched through the service worker, they pass the page with no size of
    // their own on the wire: the figure is that of their brotli files.
    const soundsDir = path.join(options.out, "..", "Sounds");
    const soundBytes = fs.readdirSync(soundsDir).filter((file) => file.endsWith(".wav.br"))
        .reduce((sum, file) => sum + fs.statSync(path.join(soundsDir, file)).size, 0);
    const plainSounds = sounds.filter((r) => !["br", "gzip"].includes(r.encoding));
    check("the sounds arrive after the main menu shows", early.length === 0 && late.listed >= 30 &&
          late.arrived === late.listed && sounds.length === late.listed && plainSounds.length === 0,
          `${late.arrived} of ${late.listed}, ${(soundBytes / 1048576).toFixed(2)} MB compressed` +
          (early.length ? `; asked for before the menu: ${early.map((r) => r.url).join(", ")}` : "") +
          (plainSounds.length ? `; not compressed: ${plainSounds.length}` : ""));
    const music = await trace.waitFor("the menu's music", (e) => e.event === "SoundPlayed" && e.clip === "MusicMenu");
    const musicClip = sounds.find((r) => r.url.endsWith("/MusicMenu.wav"));
    check("the menu's music starts when its clip has arrived", musicClip && music.seenAt >= musicClip.at,
          musicClip ? `${music.seenAt - musicClip.at} ms after` : "no MusicMenu.wav fetched");
    check("a normal load logs no error", network.errors.length === 0 && trace.problems.length === 0,
          [...network.errors, ...trace.problems].join(" | "));

    await checkTouchTargets(page, "on the main menu");
    const settings = await buttonAt(page, "Canvas/SettingsPanel/SettingsButton");
    await tap(page, settings);
    await buttonAt(page, "Canvas/SettingsPanel/InsidePanel/SoundButton");
    await checkTouchTargets(page, "with the settings open");
    await tap(page, settings);
    await checkSafeArea(page);

    const first = await startLevel(page, trace);
    check("the level starts", true, `level ${first.levelNumber}`);
    await checkTouchTargets(page, "while playing");

    // Progress to keep: the next level, and coins the store flushes.
    const coinsBefore = trace.events.filter((e) => e.event === "CoinUpdated").at(-1)?.coins ?? 0;
    trace.clear();
    await page.keyboard.press("F9");
    const next = await trace.waitFor("the next level", (e) => e.event === "LevelLoaded");
    await page.keyboard.press("F8");
    const coins = await trace.waitFor("CoinUpdated", (e) => e.event === "CoinUpdated" && e.coins > coinsBefore);
    const saved = await trace.waitFor("RegistrySave", (e) => e.event === "RegistrySave");
    check("the store flushes the progress", saved.ok === true,
          `level ${next.levelNumber}, ${coins.coins} coins`);
    await page.waitForFunction(() => Module.storageIdle === true, {timeout: Timeout});
    await checkKeys(page);

    // A few seconds of play for the frame time and the screenshot.
    await wait(5000);
    const frameTime = await page.evaluate(() => Module.frameTime());
    const shown = await framesPerSecond(page);
    const shot = path.join(options.out, "playing.png");
    await page.screenshot({path: shot});
    const variety = await screenVariety(page, shot);
    check("the screenshot shows the game", variety.colours > 16 && variety.other > 0.05,
          `${shot}, ${variety.colours} colours, ${(variety.other * 100).toFixed(0)}% unlike the commonest`);
    console.log(`while playing: ${(frameTime * 1000).toFixed(2)} ms of work a frame, ` +
                `${shown.toFixed(1)} frames a second shown`);

    await page.keyboard.press("F6");
    await trace.state("GameOver");
    await wait(1500);
    await checkTouchTargets(page, "on the game over screen");

    trace.clear();
    await page.reload();
    await trace.state("MainMenu");
    const resumed = await startLevel(page, trace);
    const resumedCoins = trace.events.filter((e) => e.event === "CoinUpdated").at(-1)?.coins;
    check("a reload resumes the level", resumed.levelNumber === next.levelNumber,
          `level ${resumed.levelNumber}, expected ${next.levelNumber}`);
    check("a reload keeps the coins", resumedCoins === coins.coins,
          `${resumedCoins} coins, expected ${coins.coins}`);

    // The service worker has the bundle by now; without a network it serves it.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: Timeout});
    trace.clear();
    network.clear();
    await page.setOfflineMode(true);
    await page.reload();
    await trace.state("MainMenu");
    const offline = await startLevel(page, trace);
    const fromWorker = network.named("brisklet.wasm")[0]?.fromWorker === true;
    check("the game starts offline from its service worker", fromWorker && offline.levelNumber === next.levelNumber,
          `level ${offline.levelNumber}, the bundle ${fromWorker ? "from" : "not from"} the service worker`);
    const offlineLate = await lateFiles(page);
    const offlineSounds = network.responses.filter((r) => isLate(r.url) && r.url.endsWith(".wav"));
    check("offline the sounds come from the service worker",
          offlineLate.arrived === offlineLate.listed && offlineLate.listed >= 30 &&
          offlineSounds.length === offlineLate.listed && offlineSounds.every((r) => r.fromWorker),
          `${offlineLate.arrived} of ${offlineLate.listed}`);
    await page.setOfflineMode(false);
    await checkNewBundle(page, trace);

    network.clear();
    await checkPortraitFrame(page, trace, Landscape, "landscape");
    const tapped = await startLevel(page, trace);
    check("PLAY takes a tap in the landscape frame", tapped.levelNumber === next.levelNumber,
          `level ${tapped.levelNumber}`);
    await checkPortraitFrame(page, trace, Desktop, "desktop");
    check("nothing logs an error", network.errors.length === 0, network.errors.join(" | "));

    // A level won, on the phone again: the level-passed screens' buttons.
    await page.setViewport(Phone);
    trace.clear();
    await page.reload();
    await trace.state("MainMenu");
    await startLevel(page, trace);
    await page.keyboard.press("F10");
    await trace.state("LevelPassed");
    await wait(3000);
    await checkTouchTargets(page, "after a level is won");
    await page.screenshot({path: path.join(options.out, "level-passed.png")});
    await page.close();

    // Figures: the frame rate at pixel ratios 1 and 2.625, beside the baseline page.
    for (const ratio of [1, 2.625]) {
        const rate = await frameRates(browser, ratio);
        console.log(`pixel ratio ${ratio}: ${rate.game.toFixed(1)} frames a second playing ` +
                    `(scene at ${(rate.scale * 100).toFixed(0)}% of the canvas, ` +
                    `${(rate.work * 1000).toFixed(2)} ms of work a frame), ` +
                    `${rate.baseline.toFixed(1)} on a page that only clears its canvas`);
    }
} catch (error) {
    check("the browser test runs through", false, error.stack || error.message);
} finally {
    await browser.close();
}
console.log(`${results.filter(Boolean).length} passed, ${results.filter((ok) => !ok).length} failed`);
process.exit(results.some((ok) => !ok) ? 1 : 0);
