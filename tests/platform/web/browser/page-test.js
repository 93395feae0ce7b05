"use strict";
const fs = require("fs");
// Loads the page in headless Chromium at a phone's size, plays a merge with a touch drag, checks the
// screenshot's pixels, reloads, and checks the board came back from the browser's storage.
// Usage: node page-test.js URL   (the site served, e.g. by scripts/serve-web.sh)
const { launch } = require("./cdp");

// A fixed seed, so the cards that come after the merge land where they did when this was written.
const url = (process.argv[2] || "http://127.0.0.1:8765/index.html") + "?seed=7";
const width = 390;
const height = 844;
const ratio = 3;

// A food merge waiting on the board: three level-1 food cards, the third one row below.
const position = JSON.stringify({
  tutorialComplete: true,
  sourceFood: 20,
  beastRate: 0,
  activeGridObjects: [
    { gridX: 0, gridY: 0, cardType: 0, cardLevel: 1 },
    { gridX: 1, gridY: 0, cardType: 0, cardLevel: 1 },
    { gridX: 2, gridY: 1, cardType: 0, cardLevel: 1 },
    { gridX: 4, gridY: 6, cardType: 1, cardLevel: 1 },
  ],
});

// Where the game puts a cell's centre, in CSS pixels: the portrait frame of 5.4 × 9.6 world units
// fitted into the page, as the game's view does.
function cellCentre(column, row) {
  const w = width * ratio;
  const h = height * ratio;
  const scale = Math.min(w / 5.4, h / 9.6);
  const left = (w - 5.4 * scale) / 2;
  const top = (h - 9.6 * scale) / 2;
  const x = 0.75 * column - 1.875;
  const y = 2.625 - 0.75 * row;
  return { x: (left + (x + 2.7) * scale) / ratio, y: (top + (4.8 - y) * scale) / ratio, cell: (0.75 * scale) / ratio };
}

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? "ok" : "FAILED"}: ${what}`);
  if (!ok) failures += 1;
}

// The colour a little inside the cell's lower right corner: the card's face, away from its picture.
async function cardFace(page, column, row) {
  const c = cellCentre(column, row);
  const x = c.x + c.cell * 0.3;
  const y = c.y + c.cell * 0.3;
  return evaluate(
    page,
    `(() => {
      const canvas = document.getElementById("game");
      const box = canvas.getBoundingClientRect();
      const px = Math.round(((${x} - box.left) * canvas.width) / box.width);
      const py = Math.round(((${y} - box.top) * canvas.height) / box.height);
      const probe = document.createElement("canvas");
      probe.width = 1;
      probe.height = 1;
      const g = probe.getContext("2d");
      g.drawImage(canvas, px, py, 1, 1, 0, 0, 1, 1);
      return Array.from(g.getImageData(0, 0, 1, 1).data);
    })()`,
  );
}
const isFood = ([r, g, b]) => g > r + 40 && g > b + 40;

async function evaluate(page, expression) {
  const { result, exceptionDetails } = await page.send("Runtime.evaluate", { expression, returnByValue: true });
  if (exceptionDetails) throw new Error(exceptionDetails.text + " " + JSON.stringify(exceptionDetails.exception));
  return result.value;
}
const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const screenshot = async (page) => Buffer.from((await page.send("Page.captureScreenshot", { format: "png" })).data, "base64");

async function load(page, address) {
  const loaded = new Promise((resolve) => page.on((method) => method === "Page.loadEventFired" && resolve()));
  await page.send("Page.navigate", { url: address });
  await loaded;
}

async function touchDrag(page, from, to) {
  const point = (p) => [{ x: p.x, y: p.y, id: 1 }];
  await page.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point(from) });
  for (let i = 1; i <= 10; ++i) {
    await wait(16);
    const p = { x: from.x + ((to.x - from.x) * i) / 10, y: from.y + ((to.y - from.y) * i) / 10 };
    await page.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: point(p) });
  }
  await wait(16);
  await page.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

(async () => {
  const page = await launch(process.env.CHROMIUM || "/usr/bin/chromium");
  const errors = [];
  page.on((method, params) => {
    if (method === "Runtime.exceptionThrown") errors.push(params.exceptionDetails.text);
  });
  await page.send("Page.enable");
  await page.send("Runtime.enable");
  await page.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: ratio, mobile: true });
  await page.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
  // The position goes into storage before the page's first script runs, once: later loads find what
  // the game itself stored.
  await page.send("Page.addScriptToEvaluateOnNewDocument", {
    source: `if (sessionStorage.getItem("positioned") === null) {
      localStorage.setItem("epochs:/data/saveData.json", ${JSON.stringify(position)});
      sessionStorage.setItem("positioned", "1");
    }`,
  });
  await load(page, url);
  await wait(3500);
  console.log(`page: first frame drawn ${await evaluate(page, "epochsPage.stats.firstFrame")} ms after navigation began`);
  check(isFood(await cardFace(page, 0, 0)) && isFood(await cardFace(page, 2, 1)), "the position's food cards are drawn");

  const before = await screenshot(page);
  const framesBefore = await evaluate(page, "epochsPage.stats.frames");
  const dragStarted = Date.now();
  await touchDrag(page, cellCentre(2, 1), cellCentre(2, 0));
  const dragFrames = (await evaluate(page, "epochsPage.stats.frames")) - framesBefore;
  console.log(`page: ${Math.round((dragFrames * 1000) / (Date.now() - dragStarted))} frames a second during the drag`);
  await wait(2500);
  const after = await screenshot(page);
  check(isFood(await cardFace(page, 2, 0)), "a card stands where the drag dropped it");
  check(!isFood(await cardFace(page, 0, 0)) && !isFood(await cardFace(page, 1, 0)), "the merged cards are gone");
  check(!before.equals(after), "the screen changed");
  const food = (text) => JSON.parse(text).sourceFood;

  await load(page, url);
  await wait(3500);
  check(isFood(await cardFace(page, 2, 0)) && !isFood(await cardFace(page, 0, 0)), "the board came back after the reload");
  const stored = await evaluate(page, `localStorage.getItem("epochs:/data/saveData.json")`);
  check(stored !== null && food(stored) !== 20, `the counters changed and were kept (food ${stored && food(stored)}, was 20)`);
  check(errors.length === 0, "no script errors" + (errors.length ? ": " + errors.join("; ") : ""));
  if (process.env.SCREENSHOT) fs.writeFileSync(process.env.SCREENSHOT, await screenshot(page));
  await page.close();
  console.log(`${6 - failures} passed, ${failures} failed`);
  process.exit(failures === 0 ? 0 : 1);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
