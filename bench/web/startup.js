// Start-up of the browser build in headless chromium: from navigation to the first frame drawn, and
// how often the loop steps and draws after it (it draws only frames that show a change), over a few
// fresh page loads of the page as it opens (the menu), or of ?scene=SCENE. Also writes a phone-size
// screenshot of the game after 1. e4 and the bot's answer.
//   NODE_PATH=<cache>/node/node_modules node bench/web/startup.js [RUNS] [SCREENSHOT.png] [SCENE]
// (scripts/browser-tests installs puppeteer-core into the cache and prints where.)
"use strict";

const Harness = require("../../tests/web/harness");

(async () => {
  const runs = Number(process.argv[2] || 5);
  const screenshot = process.argv[3];
  const query = process.argv[4] ? { scene: process.argv[4] } : {};
  const missing = Harness.missing();
  if (missing) {
    console.error(`cannot measure: ${missing}`);
    process.exit(1);
  }
  const startups = [];
  const rates = [];
  const drawRates = [];
  for (let i = 0; i < runs; ++i) {
    const game = await Harness.open({ width: 390, height: 844, scale: 2, query });
    startups.push(await game.page.evaluate(() => chess3d.startupMs));
    const sample = () => game.page.evaluate(() => [chess3d.frames(), chess3d.framesDrawn(), performance.now()]);
    const before = await sample();
    await Harness.pause(3000);
    const after = await sample();
    const seconds = (after[2] - before[2]) / 1000;
    rates.push((after[0] - before[0]) / seconds);
    drawRates.push((after[1] - before[1]) / seconds);
    await game.close();
  }
  if (screenshot) {
    const game = await Harness.open({ width: 390, height: 844, scale: 2, query: { scene: "main" } });
    await game.waitForStill("e2");
    await game.tapSquare("e2");
    await game.tapSquare("e4");
    await game.waitForText("Moves/Text", (t) => /^1\. e4 \S+$/.test(t));
    // The bot's caption says "Thinking…" for half a second after its move lands.
    await Harness.pause(1000);
    await game.frames(10);
    await game.page.screenshot({ path: screenshot });
    await game.close();
  }
  const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
  console.log(`runs ${runs}: start-up to first frame median ${median(startups).toFixed(0)} ms ` +
    `(min ${Math.min(...startups).toFixed(0)}, max ${Math.max(...startups).toFixed(0)}); ` +
    `loop frames per second median ${median(rates).toFixed(1)}, drawn ${median(drawRates).toFixed(1)}`);
})();
