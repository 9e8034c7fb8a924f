// The web build in headless Chromium at a phone's size with touch: the page
// loads to the main menu, a tap on PLAY starts a level, progress made there
// survives a reload, and the screen shows the game. Reads the game's trace
// from the console.
//
//   node browser-test.mjs --url URL --chromium PATH --out DIR
//
// Prints one line per check and the figures (time to the main menu, mean
// frame time while playing); exits 1 when a check fails.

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
let failed = false;
try {
    const page = await browser.newPage();
    await page.emulate({userAgent: await browser.userAgent(), viewport: Phone});
    const trace = new TraceReader(page);

    const opened = Date.now();
    await page.goto(options.url);
    const menu = await trace.state("MainMenu");
    check("the page loads to the main menu", true,
          `${((menu.seenAt - opened) / 1000).toFixed(1)} s to the main menu`);

    const first = await startLevel(page, trace);
    check("the level starts", true, `level ${first.levelNumber}`);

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

    // A few seconds of play for the frame time and the screenshot.
    await new Promise((resolve) => setTimeout(resolve, 5000));
    const frameTime = await page.evaluate(() => Module.frameTime());
    const framesPerSecond = await page.evaluate(() => new Promise((resolve) => {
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
    const shot = path.join(options.out, "playing.png");
    await page.screenshot({path: shot});
    const variety = await screenVariety(page, shot);
    check("the screenshot shows the game", variety.colours > 16 && variety.other > 0.05,
          `${shot}, ${variety.colours} colours, ${(variety.other * 100).toFixed(0)}% unlike the commonest`);
    console.log(`while playing: ${(frameTime * 1000).toFixed(2)} ms of work a frame, ` +
                `${framesPerSecond.toFixed(1)} frames a second shown`);

    trace.clear();
    await page.reload();
    await trace.state("MainMenu");
    const resumed = await startLevel(page, trace);
    const resumedCoins = trace.events.filter((e) => e.event === "CoinUpdated").at(-1)?.coins;
    check("a reload resumes the level", resumed.levelNumber === next.levelNumber,
          `level ${resumed.levelNumber}, expected ${next.levelNumber}`);
    check("a reload keeps the coins", resumedCoins === coins.coins,
          `${resumedCoins} coins, expected ${coins.coins}`);
} catch (error) {
    check("the browser test runs through", false, error.message);
} finally {
    await browser.close();
}
failed = results.some((ok) => !ok);
console.log(`${results.filter(Boolean).length} passed, ${results.filter((ok) => !ok).length} failed`);
process.exit(failed ? 1 : 0);
