// SPDX-License-Identifier: MIT
"use strict";
// What the page's browser tests share: the site served by the shipped server, pages at a phone's size,
// reading values out of the page, touch drags onto the board's cells, and the checks' tally.
const { spawn } = require("child_process");
const path = require("path");
const { launch } = require("./cdp");

const chromium = process.env.CHROMIUM || "/usr/bin/chromium";
const root = path.join(__dirname, "..", "..", "..", "..");

// scripts/serve-site.py on a free port of this machine, serving `site`; stop() ends it, and start(dir)
// serves again on the same port (the page's origin, and so its storage, stays the same), from `dir`
// when given.
async function serve(site) {
  let child = null;
  let port = 0;
  const start = (folder = site) =>
    new Promise((resolve, reject) => {
      child = spawn("python3", ["-u", path.join(root, "scripts", "serve-site.py"), "--port", String(port), folder], {
        stdio: ["ignore", "pipe", "inherit"],
        env: { ...process.env, EPOCHS_SERVE_QUIET: "1" },
      });
      let text = "";
      child.stdout.on("data", (chunk) => {
        text += chunk;
        const found = /^serving .* on port (\d+)$/m.exec(text);
        if (found) {
          port = Number(found[1]);
          resolve();
        }
      });
      child.once("exit", (code) => reject(new Error(`the server quit (${code}): ${text}`)));
    });
  await start();
  const server = {
    get origin() {
      return `http://127.0.0.1:${port}`;
    },
    async stop() {
      const gone = new Promise((resolve) => child.once("exit", resolve));
      child.kill();
      await gone;
    },
    start,
  };
  return server;
}

async function evaluate(page, expression) {
  const { result, exceptionDetails } = await page.send("Runtime.evaluate", {
    expression,
    returnByValue: true,
    awaitPromise: true,
  });
  if (exceptionDetails) throw new Error(exceptionDetails.text + " " + JSON.stringify(exceptionDetails.exception));
  return result.value;
}

const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Waits until `expression` is true in the page, at most `ms`; says whether it became true.
async function until(page, expression, ms = 10000) {
  const end = Date.now() + ms;
  for (;;) {
    if (await evaluate(page, `Boolean(${expression})`).catch(() => false)) return true;
    if (Date.now() > end) return false;
    await wait(50);
  }
}

async function load(page, address) {
  let listener = null;
  const loaded = new Promise((resolve) => {
    listener = (method) => method === "Page.loadEventFired" && resolve();
    page.on(listener);
  });
  await page.send("Page.navigate", { url: address });
  await loaded;
  page.off(listener);
}

const screenshot = async (page) => Buffer.from((await page.send("Page.captureScreenshot", { format: "png" })).data, "base64");

// A page at a phone's size (CSS pixels and pixel ratio), touch on, its script errors gathered in `errors`.
async function phone(page, { width = 390, height = 844, ratio = 3 } = {}) {
  page.errors = [];
  page.logged = [];
  page.on((method, params) => {
    if (method === "Runtime.exceptionThrown") page.errors.push(`${params.exceptionDetails.text} ${params.exceptionDetails.exception?.description ?? ""}`);
    if (method === "Runtime.consoleAPICalled") page.logged.push(params.args.map((a) => a.value).join(" "));
  });
  await page.send("Page.enable");
  await page.send("Runtime.enable");
  await page.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: ratio, mobile: true });
  await page.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
  page.size = { width, height, ratio };
  return page;
}

async function openPhone(options = {}) {
  return phone(await launch(chromium, options), options);
}

// Where the game puts a cell's centre, in CSS pixels: the portrait frame of 5.4 × 9.6 world units
// fitted into the page, as the game's view does.
function cellCentre({ width, height, ratio }, column, row) {
  return worldPoint({ width, height, ratio }, 0.75 * column - 1.875, 2.625 - 0.75 * row);
}

// A world position (x right, y up from the frame's centre) in CSS pixels, and the CSS pixels a world
// unit spans.
function worldPoint({ width, height, ratio }, x, y) {
  const w = width * ratio;
  const h = height * ratio;
  const scale = Math.min(w / 5.4, h / 9.6);
  const left = (w - 5.4 * scale) / 2;
  const top = (h - 9.6 * scale) / 2;
  return { x: (left + (x + 2.7) * scale) / ratio, y: (top + (4.8 - y) * scale) / ratio, cell: (0.75 * scale) / ratio, unit: scale / ratio };
}

async function touchDrag(page, from, to, { end = "touchEnd" } = {}) {
  const point = (p) => [{ x: p.x, y: p.y, id: 1 }];
  await page.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point(from) });
  for (let i = 1; i <= 10; ++i) {
    await wait(16);
    const p = { x: from.x + ((to.x - from.x) * i) / 10, y: from.y + ((to.y - from.y) * i) / 10 };
    await page.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: point(p) });
  }
  await wait(16);
  await page.send("Input.dispatchTouchEvent", { type: end, touchPoints: [] });
}

// The colour a little inside the cell's lower right corner: the card's face, away from its picture.
async function cardFace(page, column, row) {
  const c = cellCentre(page.size, column, row);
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

// The page's saved files as the browser keeps them, name to text.
const storedFiles = `(async () => {
  const db = await new Promise((resolve, reject) => {
    const opening = indexedDB.open("epochs");
    opening.onsuccess = () => resolve(opening.result);
    opening.onerror = () => reject(opening.error);
  });
  const files = {};
  if (db.objectStoreNames.contains("files")) {
    const store = db.transaction("files").objectStore("files");
    const keys = await new Promise((resolve) => (store.getAllKeys().onsuccess = (e) => resolve(e.target.result)));
    const values = await new Promise((resolve) => (store.getAll().onsuccess = (e) => resolve(e.target.result)));
    keys.forEach((key, i) => (files[key] = new TextDecoder().decode(values[i])));
  }
  db.close();
  return files;
})()`;

// Checks and their tally; `finish` prints the last line the test command reads and ends the run.
function tally() {
  let checks = 0;
  let failures = 0;
  return {
    check(ok, what) {
      console.log(`${ok ? "ok" : "FAILED"}: ${what}`);
      checks += 1;
      if (!ok) failures += 1;
    },
    finish() {
      console.log(`${checks - failures} passed, ${failures} failed`);
      process.exit(failures === 0 ? 0 : 1);
    },
  };
}

// Runs a test's body, ending the run with its tally, or with the error that stopped it.
function run(body) {
  const t = tally();
  body(t)
    .then(() => t.finish())
    .catch((error) => {
      console.error(error);
      process.exit(1);
    });
}

// A merge waiting on the board (three level-1 food cards, the third one row below) and an industry card
// to move once it is done: the saved game most page tests start from.
const mergeWaiting = JSON.stringify({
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
const foodIn = (savedText) => JSON.parse(savedText).sourceFood;

module.exports = {
  chromium, serve, evaluate, wait, until, load, screenshot, phone, openPhone, cellCentre, worldPoint, touchDrag,
  cardFace, isFood, storedFiles, run, mergeWaiting, foodIn,
};
