// The browser build on the game scene, which the page opens: real taps play a move, the bot answers,
// and a game saved through the panel's Save dialog is there to resume after a reload.
"use strict";

const { test, describe, before, after } = require("node:test");
const assert = require("node:assert/strict");
const Harness = require("./harness");

const missing = Harness.missing();
const moves = "Moves/Text";
// White's e4 and any answer of Black's, in SAN.
const e4Answered = /^1\. e4 [a-hKQRBNO][a-h1-8x=+#O-]*$/;

// Taps a square where the player sees it: a third of the way from its centre toward the next rank,
// since the tall figure on the square in front (a king on e1 before e2) covers the centre itself.
async function tapSquare(game, square) {
  const rank = Number(square[1]);
  const neighbour = square[0] + (rank < 8 ? rank + 1 : rank - 1);
  const [centre, next] = [await game.pointOf(square), await game.pointOf(neighbour)];
  if (!centre || !next) throw new Error(`no tile ${square} on screen`);
  await game.tap({ x: centre.x + (next.x - centre.x) / 3, y: centre.y + (next.y - centre.y) / 3 });
}

describe("game scene in the browser", { skip: missing || false }, () => {
  let game;
  let answered;
  before(async () => { game = await Harness.open({ width: 390, height: 844, scale: 2 }); });
  after(async () => { if (game) await game.close(); });

  test("opens the game: the board's squares and an empty move list", async () => {
    // The panel shows and the camera settles on the board a moment after the first frame.
    await game.waitForStill("Moves");
    await game.waitForStill("e2");
    assert.equal(await game.textOf(moves), "");
    for (const square of ["a1", "e2", "e4", "h8"]) assert.ok(await game.pointOf(square), `no tile ${square} on screen`);
    assert.deepEqual(game.errors, []);
  });

  test("a tap on e2 then on e4 plays the move, and the bot answers", async () => {
    await tapSquare(game, "e2");
    await tapSquare(game, "e4");
    // The bot waits half a second of game time; the frames are counted, not the wall clock.
    answered = await game.waitForText(moves, (t) => t !== "1. e4" && t !== "");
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
    assert.equal(await game.textOf(moves), "", "a reload opens a new game");
    await game.navigate({ resume: name });
    await game.waitForStill("Moves");
    assert.equal(await game.waitForText(moves, (t) => t !== ""), answered);
    assert.deepEqual(game.errors, []);
  });
});

if (missing) console.log(`browser tests skipped: ${missing}`);
