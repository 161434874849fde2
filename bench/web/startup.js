// Start-up of the browser build in headless chromium: from navigation to the first frame drawn, and
// the frame rate after it, over a few fresh page loads. Also writes a phone-size screenshot.
//   NODE_PATH=<cache>/node/node_modules node bench/web/startup.js [RUNS] [SCREENSHOT.png]
// (scripts/browser-tests installs puppeteer-core into the cache and prints where.)
"use strict";

const Harness = require("../../tests/web/harness");

(async () => {
  const runs = Number(process.argv[2] || 5);
  const screenshot = process.argv[3];
  const missing = Harness.missing();
  if (missing) {
    console.error(`cannot measure: ${missing}`);
    process.exit(1);
  }
  const startups = [];
  const rates = [];
  for (let i = 0; i < runs; ++i) {
    const game = await Harness.open({ width: 390, height: 844, scale: 2 });
    startups.push(await game.page.evaluate(() => chess3d.startupMs));
    const before = await game.page.evaluate(() => [chess3d.frames(), performance.now()]);
    await Harness.pause(3000);
    const after = await game.page.evaluate(() => [chess3d.frames(), performance.now()]);
    rates.push((after[0] - before[0]) / ((after[1] - before[1]) / 1000));
    if (screenshot && i === runs - 1) {
      await game.hover({ x: 195, y: 420 });
      await game.page.screenshot({ path: screenshot });
    }
    await game.close();
  }
  const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
  console.log(`runs ${runs}: start-up to first frame median ${median(startups).toFixed(0)} ms ` +
    `(min ${Math.min(...startups).toFixed(0)}, max ${Math.max(...startups).toFixed(0)}); ` +
    `frames per second median ${median(rates).toFixed(1)}`);
})();
