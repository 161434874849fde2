// The browser build on the cell-picker demonstration: real pointer and touch input reaches the
// game at a phone's size and pixel density, the screen follows rotation, saved data lasts.
"use strict";

const { test, describe, before, after } = require("node:test");
const assert = require("node:assert/strict");
const Harness = require("./harness");

const missing = Harness.missing();
const cellName = /^[A-H][1-8]$/;

function distance(a, b) {
  return Math.hypot(a.x - b.x, a.y - b.y);
}

describe("demo scene in the browser", { skip: missing || false }, () => {
  let game;
  before(async () => { game = await Harness.open({ width: 390, height: 844, scale: 2, query: { scene: "demo" } }); });
  after(async () => { if (game) await game.close(); });

  test("draws at the page's size times its pixel density", async () => {
    assert.deepEqual(await game.screenSize(), [780, 1688]);
    assert.deepEqual(game.errors, []);
  });

  // The highlight lies on the named cell: it must be where the pointer is, at any density. A cell is
// about 45 page pixels wide here; a pointer mapped at the wrong density would land hundreds away.
  test("pointing names the cell under the mouse and marks it", async () => {
    const points = [{ x: 195, y: 420 }, { x: 100, y: 400 }, { x: 300, y: 330 }];
    const named = [];
    for (const point of points) {
      await game.hover(point);
      const label = await game.textOf("Cell");
      assert.match(label, cellName, `pointing at ${point.x},${point.y}`);
      const square = await game.pointOf("Glow");
      assert.ok(distance(square, point) < 45, `the highlight at ${JSON.stringify(square)} is not under ${JSON.stringify(point)}`);
      named.push(label);
    }
    assert.equal(new Set(named).size, points.length, `three places, three cells: ${named}`);
  });

  test("a tap names the cell under the finger", async () => {
    const point = { x: 160, y: 460 };
    await game.tap(point);
    await game.waitForText("Cell", (t) => cellName.test(t));
    assert.ok(distance(await game.pointOf("Glow"), point) < 45);
  });

  test("turning the phone resizes the screen and taps still land", async () => {
    await game.resize(844, 390, 2);
    assert.deepEqual(await game.screenSize(), [1688, 780]);
    // A piece stands on its cell, wherever the board is on this screen.
    const point = await game.pointOf("White piece");
    await game.tap(point);
    assert.match(await game.textOf("Cell"), cellName);
    assert.ok(distance(await game.pointOf("Glow"), point) < 45);
    await game.resize(390, 844, 2);
    assert.deepEqual(await game.screenSize(), [780, 1688]);
  });
});

describe("saved data in the browser", { skip: missing || false }, () => {
  test("a store write survives a reload and a browser restart", async () => {
    const value = `kept ${Date.now()}`;
    let game = await Harness.open();
    let profile, port;
    try {
      assert.equal(await game.storeGet("browser test"), null);
      await game.storeSetDurably("browser test", value);
      await game.reload();
      assert.equal(await game.storeGet("browser test"), value);
      ({ profile, port } = game);
    } finally {
      await game.close({ keepProfile: true });
    }
    game = await Harness.open({ profile, port });
    try {
      assert.equal(await game.storeGet("browser test"), value);
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
      require("node:fs").rmSync(profile, { recursive: true, force: true });
    }
  });
});

describe("a browser without WebGL2", { skip: missing || false }, () => {
  test("gets a clear message instead of a blank page", async () => {
    const game = await Harness.open({
      waitReady: false,
      beforeLoad: () => {
        const real = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
          return kind === "webgl2" ? null : real.call(this, kind, ...rest);
        };
      },
    });
    try {
      await game.page.waitForFunction(() => document.getElementById("cover").classList.contains("failed"));
      const message = await game.page.$eval("#status", (e) => e.textContent);
      assert.match(message, /needs WebGL 2/);
      assert.equal(await game.page.evaluate(() => chess3d.startupMs), null);
    } finally {
      await game.close();
    }
  });
});

if (missing) console.log(`browser tests skipped: ${missing}`);
