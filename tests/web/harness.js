// Serves the browser build on 127.0.0.1, opens it in headless chromium and talks to it through real
// input events and the page's window.chess3d queries. Each test file uses it like this:
//   const game = await Harness.open({ width: 390, height: 844, scale: 2 });
//   await game.hover({ x: 195, y: 420 });
//   assert.equal(await game.textOf("Cell"), "E4");
//   await game.close();
// Objects are found by name, so a scene whose cells are objects is played the same way:
//   await game.tapObject("e2"); await game.tapObject("e4");
//   await game.waitForText("Moves/Text", (t) => t.startsWith("1. e4 "));
// A name may be a path ("Moves/Text"); where several objects share it, the one showing counts.
"use strict";

const fs = require("node:fs");
const http = require("node:http");
const os = require("node:os");
const path = require("node:path");
const puppeteer = require("puppeteer-core");

const binDir = process.env.CHESS3D_WEB_BIN || path.resolve(__dirname, "../../build-web/bin");
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream" };

// Only the build's own files, by plain name: nothing outside binDir can be asked for.
function serve(port) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://127.0.0.1").pathname).replace(/^\/+/, "") || "chess3d.html";
    if (name === "favicon.ico") {
      res.writeHead(204).end();
      return;
    }
    const file = path.join(binDir, name);
    if (name.includes("/") || name.includes("\\") || !fs.existsSync(file)) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { "Content-Type": types[path.extname(name)] || "application/octet-stream", "Cache-Control": "no-store" });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(server)));
}

function chromiumPath() {
  if (process.env.CHESS3D_CHROMIUM) return process.env.CHESS3D_CHROMIUM;
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  return null;
}

async function launch(profile) {
  const args = [
    // WebGL2 without a GPU: ANGLE on SwiftShader.
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
    // The machine has no network: no background connections to be refused.
    "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-quic",
    "--autoplay-policy=no-user-gesture-required",
  ];
  // Chromium refuses to start as root with its sandbox on.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: chromiumPath(), headless: true, userDataDir: profile, args });
}

function pause(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

class Game {
  constructor(server, browser, page, profile, ownsProfile, errors) {
    Object.assign(this, { server, browser, page, profile, ownsProfile, errors });
  }

  get port() {
    return this.server.address().port;
  }

  // The page's address; `query` chooses the game as the page allows ({ scene: "demo" }, { resume: name }).
  url(query = {}) {
    const search = new URLSearchParams(query).toString();
    return `http://127.0.0.1:${this.port}/chess3d.html${search ? "?" + search : ""}`;
  }

  // Waits until the page has drawn its first frame (the loading cover is gone).
  async ready() {
    await this.page.waitForFunction(() => window.chess3d && window.chess3d.startupMs !== null, { timeout: 60000 });
    await this.frames(2);
  }

  // Software WebGL draws a few frames a second: tests wait for frames, not for time.
  async frames(count) {
    const start = await this.page.evaluate(() => chess3d.frames());
    await this.page.waitForFunction((n) => chess3d.frames() >= n, { timeout: 60000, polling: 20 }, start + count);
  }

  textOf(name) { return this.page.evaluate((n) => chess3d.textOf(n), name); }
  // Waits, frame by frame, until the text of the object named `name` satisfies `accept`.
  async waitForText(name, accept, { frames = 600 } = {}) {
    for (let i = 0; i < frames; ++i) {
      const text = await this.textOf(name);
      if (text !== null && accept(text)) return text;
      await this.frames(1);
    }
    throw new Error(`the text of ${name} is still ${JSON.stringify(await this.textOf(name))}`);
  }
  pointOf(name) { return this.page.evaluate((n) => chess3d.pagePointOf(n), name); }
  advertClosePoint() { return this.page.evaluate(() => chess3d.advertClosePoint()); }
  isShown(name) { return this.page.evaluate((n) => chess3d.isShown(n), name); }
  // Waits until the object named `name` is shown and stands still on the screen for a few frames
  // (a camera that is still moving into place would move it under the finger).
  async waitForStill(name, { frames = 600, still = 3 } = {}) {
    let last = null;
    let same = 0;
    for (let i = 0; i < frames; ++i) {
      const point = (await this.isShown(name)) ? await this.pointOf(name) : null;
      same = point && last && Math.hypot(point.x - last.x, point.y - last.y) < 0.5 ? same + 1 : 0;
      if (same >= still) return point;
      last = point;
      await this.frames(1);
    }
    throw new Error(`${name} did not come to rest on the screen`);
  }
  screenSize() { return this.page.evaluate(() => chess3d.screenSize()); }
  storeGet(key) { return this.page.evaluate((k) => chess3d.storeGet(k), key); }

  // A store write through the game's own store; resolves once its commit is in IndexedDB.
  async storeSetDurably(key, value) {
    const before = await this.storage();
    if (!(await this.page.evaluate((k, v) => chess3d.storeSet(k, v), key, value))) throw new Error("storeSet failed");
    await this.storageSynced(before);
  }

  // Real input: the mouse pointing, a finger tapping (page coordinates, CSS pixels).
  async hover(point) {
    await this.page.mouse.move(point.x, point.y, { steps: 4 });
    await this.frames(3);
  }
  async tap(point) {
    await this.page.touchscreen.tap(point.x, point.y);
    await this.frames(3);
  }
  async tapObject(name) {
    const point = await this.pointOf(name);
    if (!point) throw new Error(`no object named ${name} on screen`);
    await this.tap(point);
  }

  // Taps a board square (a tile named "e2") where the player sees it: a third of the way from its
  // centre toward the next rank, since the tall figure on the square in front (a king on e1 before
  // e2) covers the centre itself.
  async tapSquare(square) {
    const rank = Number(square[1]);
    const neighbour = square[0] + (rank < 8 ? rank + 1 : rank - 1);
    const [centre, next] = [await this.pointOf(square), await this.pointOf(neighbour)];
    if (!centre || !next) throw new Error(`no tile ${square} on screen`);
    await this.tap({ x: centre.x + (next.x - centre.x) / 3, y: centre.y + (next.y - centre.y) / 3 });
  }

  async reload() {
    await this.page.reload({ waitUntil: "load" });
    await this.ready();
  }
  // Opens the page again at another address of the same origin (its IndexedDB is the same).
  async navigate(query) {
    await this.page.goto(this.url(query), { waitUntil: "load" });
    await this.ready();
  }

  // Resolves once every copy to IndexedDB asked for after `before` (a storage() snapshot) is done.
  async storageSynced(before) {
    await this.page.waitForFunction((b) => { const s = chess3d.storage(); return s.requested > b && s.synced === s.requested && !s.running; },
      { timeout: 30000, polling: 50 }, before.requested);
  }
  storage() { return this.page.evaluate(() => chess3d.storage()); }

  async resize(width, height, scale) {
    await this.page.setViewport({ width, height, deviceScaleFactor: scale, hasTouch: true, isMobile: true, isLandscape: width > height });
    await this.frames(3);
  }

  async close({ keepProfile = false } = {}) {
    await this.browser.close();
    await new Promise((resolve) => this.server.close(resolve));
    if (this.ownsProfile && !keepProfile) fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

const Harness = {
  // Why the browser tests cannot run here, or null when they can.
  missing() {
    if (!chromiumPath()) return "chromium is not installed (Debian package chromium, see scripts/packages.txt)";
    if (!fs.existsSync(path.join(binDir, "chess3d.html"))) return `no browser build in ${binDir} (scripts/web-build makes it)`;
    return null;
  },

  // Opens the game at a phone's size. `profile` and `port` reuse an earlier run's browser profile
  // and origin (IndexedDB belongs to both); `beforeLoad` runs in the page before any of its scripts.
  async open({ width = 390, height = 844, scale = 2, profile = null, port = 0, beforeLoad = null, waitReady = true, query = {} } = {}) {
    const server = await serve(port);
    const ownsProfile = !profile;
    const dir = profile || fs.mkdtempSync(path.join(os.tmpdir(), "chess3d-browser-"));
    const browser = await launch(dir);
    const page = await browser.newPage();
    const errors = [];
    page.on("pageerror", (e) => errors.push(String(e)));
    page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
    await page.setViewport({ width, height, deviceScaleFactor: scale, hasTouch: true, isMobile: true });
    if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
    const game = new Game(server, browser, page, dir, ownsProfile, errors);
    await page.goto(game.url(query), { waitUntil: "load" });
    if (waitReady) await game.ready();
    return game;
  },

  pause,
};

module.exports = Harness;
