// The browser build on the game: the page opens the menu, whose buttons lead to a game; real taps
// play a move, the bot answers, and a game saved through the panel's Save dialog is there to resume
// after a reload.
"use strict";

const { test, describe, before, after } = require("node:test");
const assert = require("node:assert/strict");
const Harness = require("./harness");

const missing = Harness.missing();
const moves = "Moves/Text";
// What the move line shows before the first move.
const noMoves = "No moves yet";
// White's e4 and any answer of Black's, in SAN.
const e4Answered = /^1\. e4 [a-hKQRBNO][a-h1-8x=+#O-]*$/;

describe("the menu in the browser", { skip: missing || false }, () => {
  test("opens first, and its buttons start a game of two players", async () => {
    const game = await Harness.open();
    try {
      for (const button of ["New game", "Two players", "Play"]) {
        await game.waitForStill(button);
        await game.tapObject(button);
      }
      await game.waitForStill("Moves");
      await game.waitForStill("e2");
      assert.equal(await game.textOf(moves), noMoves);
      assert.deepEqual(game.errors, []);
    } finally {
      await game.close();
    }
  });
});

describe("game scene in the browser", { skip: missing || false }, () => {
  let game;
  let answered;
  before(async () => { game = await Harness.open({ width: 390, height: 844, scale: 2, query: { scene: "main" } }); });
  after(async () => { if (game) await game.close(); });

  test("?scene=main opens the game: the board's squares and an empty move list", async () => {
    // The panel shows and the camera settles on the board a moment after the first frame.
    await game.waitForStill("Moves");
    await game.waitForStill("e2");
    assert.equal(await game.textOf(moves), noMoves);
    for (const square of ["a1", "e2", "e4", "h8"]) assert.ok(await game.pointOf(square), `no tile ${square} on screen`);
    assert.deepEqual(game.errors, []);
  });

  test("a tap on e2 then on e4 plays the move, and the bot answers", async () => {
    await game.tapSquare("e2");
    await game.tapSquare("e4");
    // The bot waits half a second of game time; the frames are counted, not the wall clock.
    answered = await game.waitForText(moves, (t) => t !== "1. e4" && t !== noMoves);
    assert.match(answered, e4Answered);
  });

  test("a game saved through the Save dialog survives a reload", async (t) => {
    if (!answered) return t.skip("no move was played");
    await game.tapObject("Save");
    const name = await game.waitForText("Save dialog/Card/Name/Text", (t) => t.trim() !== "");
    const before = await game.storage();
    await game.tapObject("Save now");
    await game.storageSynced(before);

    await game.reload();
    await game.waitForStill("Moves");
    assert.equal(await game.textOf(moves), noMoves, "a reload opens a new game");
    await game.navigate({ resume: name });
    await game.waitForStill("Moves");
    assert.equal(await game.waitForText(moves, (t) => t !== noMoves), answered);
    assert.deepEqual(game.errors, []);
  });

  test("leaving for the menu shows the house advert, and its Close control brings the menu", async (t) => {
    if (!answered) return t.skip("no move was played");
    // The advert loads for a set time of the real clock (chess3d.ini); Menu shows it once it has.
    await Harness.pause(2500);
    await game.frames(3);
    await game.tapObject("Menu");
    let close = null;
    for (let i = 0; i < 600 && !close; ++i) {
      close = await game.advertClosePoint();
      if (!close) await game.frames(1);
    }
    assert.ok(close, "no advert showed");
    await game.tap(close);
    await game.waitForStill("New game");
    assert.equal(await game.advertClosePoint(), null);
    assert.deepEqual(game.errors, []);
  });
});

describe("a game the page's address asks for", { skip: missing || false }, () => {
  // The address is the page's command line: what the game refuses is said on the page, not lost in
  // the console behind a spinner.
  const cases = [
    { query: { scene: "nowhere" }, says: /unknown scene 'nowhere'/ },
    { query: { level: "9" }, says: /level/ },
    { query: { resume: "never saved" }, says: /never saved/ },
  ];
  for (const { query, says } of cases) {
    test(`?${new URLSearchParams(query)} shows why it cannot start`, async () => {
      const game = await Harness.open({ query, waitReady: false });
      try {
        await game.page.waitForFunction(() => document.getElementById("cover").classList.contains("failed"), { timeout: 60000 });
        assert.match(await game.page.$eval("#status", (e) => e.textContent), says);
        assert.equal(await game.page.evaluate(() => chess3d.startupMs), null);
      } finally {
        await game.close();
      }
    });
  }
});

if (missing) console.log(`browser tests skipped: ${missing}`);
