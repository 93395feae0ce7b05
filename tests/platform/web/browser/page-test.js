"use strict";
// Loads the page in headless Chromium at a phone's size, plays a merge with a touch drag, checks the
// screenshot's pixels, reloads, and checks the board came back from the browser's storage.
// Usage: node page-test.js URL   (the site served, e.g. by scripts/serve-web.sh)
const { chromium } = require("playwright-core");

const url = process.argv[2] || "http://127.0.0.1:8765/index.html";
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
  return page.evaluate(
    ([x, y]) => {
      const canvas = document.getElementById("game");
      const box = canvas.getBoundingClientRect();
      const px = Math.round(((x - box.left) * canvas.width) / box.width);
      const py = Math.round(((y - box.top) * canvas.height) / box.height);
      const probe = document.createElement("canvas");
      probe.width = 1;
      probe.height = 1;
      const g = probe.getContext("2d");
      g.drawImage(canvas, px, py, 1, 1, 0, 0, 1, 1);
      return Array.from(g.getImageData(0, 0, 1, 1).data);
    },
    [c.x + c.cell * 0.3, c.y + c.cell * 0.3],
  );
}
const isFood = ([r, g, b]) => g > r + 40 && g > b + 40;

async function touchDrag(page, from, to) {
  const session = await page.context().newCDPSession(page);
  const point = (p) => [{ x: p.x, y: p.y, id: 1 }];
  await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point(from) });
  for (let i = 1; i <= 10; ++i) {
    await page.waitForTimeout(16);
    const p = { x: from.x + ((to.x - from.x) * i) / 10, y: from.y + ((to.y - from.y) * i) / 10 };
    await session.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: point(p) });
  }
  await page.waitForTimeout(16);
  await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

(async () => {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu"],
  });
  const context = await browser.newContext({
    viewport: { width, height },
    deviceScaleFactor: ratio,
    hasTouch: true,
    isMobile: true,
  });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));

  // The position goes into storage before the page's first script runs, once: later loads find what
  // the game itself stored.
  await context.addInitScript((text) => {
    if (sessionStorage.getItem("positioned") === null) {
      localStorage.setItem("epochs:/data/saveData.json", text);
      sessionStorage.setItem("positioned", "1");
    }
  }, position);
  const started = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => document.getElementById("game").width > 0);
  await page.waitForTimeout(3500);
  console.log(`page: loaded and played for ${Date.now() - started} ms`);
  check(isFood(await cardFace(page, 0, 0)) && isFood(await cardFace(page, 2, 1)), "the position's food cards are drawn");

  const before = await page.screenshot();
  await touchDrag(page, cellCentre(2, 1), cellCentre(2, 0));
  await page.waitForTimeout(2500);
  const after = await page.screenshot();
  check(isFood(await cardFace(page, 2, 0)), "a card stands where the drag dropped it");
  check(!isFood(await cardFace(page, 0, 0)) && !isFood(await cardFace(page, 1, 0)), "the merged cards are gone");
  check(!isFood(await cardFace(page, 2, 1)), "the dragged card left its cell");
  check(!before.equals(after), "the screen changed");
  const saved = await page.evaluate(() => localStorage.getItem("epochs:/data/saveData.json"));
  const food = (text) => JSON.parse(text).sourceFood;

  await page.reload();
  await page.waitForTimeout(3500);
  check(isFood(await cardFace(page, 2, 0)) && !isFood(await cardFace(page, 0, 0)), "the board came back after the reload");
  const stored = await page.evaluate(() => localStorage.getItem("epochs:/data/saveData.json"));
  check(stored !== null && food(stored) !== 20, `the counters changed and were kept (food ${stored && food(stored)}, was 20)`);
  if (saved === null) console.log("note: nothing was stored before the reload");
  check(errors.length === 0, "no script errors" + (errors.length ? ": " + errors.join("; ") : ""));
  await page.screenshot({ path: process.env.SCREENSHOT || "page-test.png" });
  await browser.close();
  console.log(`${4 + 3 - failures} passed, ${failures} failed`);
  process.exit(failures === 0 ? 0 : 1);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
