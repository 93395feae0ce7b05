"use strict";
// The web page's figures in headless Chromium with no GPU, at a 1170 × 2532 phone (390 × 844 at 3):
//   - the first drawn frame after navigation began, median of several loads from localhost;
//   - frames a second while a card is held and circled over a full board, and the page's own main-thread
//     time per frame over the same drag (from the DevTools protocol, which a loaded machine skews less
//     than it skews the frame rate);
//   - for scale, the main-thread time per frame of an empty page whose canvas of the same size changes
//     one rectangle a frame: what the browser itself costs.
// Usage: NODE_PATH=/usr/share/nodejs node bench/page.js [--seconds S] [--loads N] [--screenshot FILE]
// (--screenshot: the page as it stands halfway through the drag, as a PNG)
// Serves build/web/site itself on a free localhost port; build it first (scripts/build.sh web).
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const { launch } = require("../tests/platform/web/browser/cdp");

const site = path.join(__dirname, "..", "build", "web", "site");
const width = 390;
const height = 844;
const ratio = 3;

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at >= 0 ? Number(process.argv[at + 1]) : fallback;
}
const seconds = option("--seconds", 5);
const loads = option("--loads", 7);
const shotAt = process.argv.indexOf("--screenshot");
const shotFile = shotAt >= 0 ? process.argv[shotAt + 1] : null;

// Every cell holds a card, so the drag passes over cards and the board is as busy as it gets.
const cards = [];
for (let x = 0; x < 6; ++x) {
  for (let y = 0; y < 8; ++y) cards.push({ gridX: x, gridY: y, cardType: (x + 2 * y) % 3, cardLevel: 1 + ((x * y) % 3) });
}
const position = JSON.stringify({ tutorialComplete: true, sourceFood: 500, beastRate: 0, activeGridObjects: cards });

// A cell's centre in CSS pixels, as the game's view fits its 5.4 × 9.6 portrait frame into the page.
function cellCentre(column, row) {
  const scale = Math.min((width * ratio) / 5.4, (height * ratio) / 9.6);
  const left = (width * ratio - 5.4 * scale) / 2;
  const top = (height * ratio - 9.6 * scale) / 2;
  const x = 0.75 * column - 1.875;
  const y = 2.625 - 0.75 * row;
  return { x: (left + (x + 2.7) * scale) / ratio, y: (top + (4.8 - y) * scale) / ratio, cell: (0.75 * scale) / ratio };
}

// The empty page, served beside the site.
const emptyPage = `<!doctype html><style>html,body{margin:0;height:100%}canvas{display:block;width:100vw;height:100vh}</style>
<canvas id="c"></canvas><script>
const c = document.getElementById("c");
c.width = ${width * ratio};
c.height = ${height * ratio};
const g = c.getContext("2d", { alpha: false });
g.fillStyle = "#333";
g.fillRect(0, 0, c.width, c.height);
const epochsPage = { stats: { frames: 0 } };
const frame = () => {
  const i = ++epochsPage.stats.frames;
  g.fillStyle = i % 2 ? "#a33" : "#3a3";
  g.fillRect(500 + (i % 50), 1000, 150, 150);
  requestAnimationFrame(frame);
};
requestAnimationFrame(frame);
</script>`;

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".ttf": "font/ttf" };
function serve() {
  const server = http.createServer((request, response) => {
    const name = path.normalize(decodeURIComponent(new URL(request.url, "http://x").pathname)).replace(/^(\.\.[/\\])+/, "");
    if (name === "/empty.html") {
      response.writeHead(200, { "Content-Type": "text/html" });
      response.end(emptyPage);
      return;
    }
    const file = path.join(site, name === "/" ? "index.html" : name);
    if (!file.startsWith(site) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
async function evaluate(page, expression) {
  const { result, exceptionDetails } = await page.send("Runtime.evaluate", { expression, returnByValue: true });
  if (exceptionDetails) throw new Error(exceptionDetails.text);
  return result.value;
}
async function load(page, address) {
  const loaded = new Promise((resolve) => page.on((method) => method === "Page.loadEventFired" && resolve()));
  await page.send("Page.navigate", { url: address });
  await loaded;
}
async function taskSeconds(page) {
  const { metrics } = await page.send("Performance.getMetrics");
  return metrics.find((m) => m.name === "TaskDuration").value;
}
async function firstFrame(page) {
  for (let i = 0; i < 200 && (await evaluate(page, "epochsPage.stats.firstFrame")) === null; ++i) await wait(25);
  return evaluate(page, "epochsPage.stats.firstFrame");
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

(async () => {
  if (!fs.existsSync(path.join(site, "epochs.wasm"))) throw new Error(`no page in ${site}: run scripts/build.sh web`);
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/index.html?seed=7`;
  const page = await launch(process.env.CHROMIUM || "/usr/bin/chromium");
  await page.send("Page.enable");
  await page.send("Performance.enable");
  await page.send("Network.enable");
  await page.send("Network.setCacheDisabled", { cacheDisabled: true });
  await page.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: ratio, mobile: true });
  await page.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
  await page.send("Page.addScriptToEvaluateOnNewDocument", {
    source: `localStorage.setItem("epochs:/data/saveData.json", ${JSON.stringify(position)});`,
  });

  const firsts = [];
  for (let i = 0; i < loads; ++i) {
    await load(page, url);
    firsts.push(await firstFrame(page));
  }
  await wait(3000);

  // The card at (2, 4) is held and circled around its cell, a move every 16 ms, then put back.
  const home = cellCentre(2, 4);
  const at = (p) => [{ x: p.x, y: p.y, id: 1 }];
  await page.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: at(home) });
  await wait(300);
  const frames0 = await evaluate(page, "epochsPage.stats.frames");
  const whole0 = await evaluate(page, "epochsPage.stats.whole");
  const task0 = await taskSeconds(page);
  const started = Date.now();
  let shot = null;
  for (let i = 0; Date.now() - started < seconds * 1000; ++i) {
    if (shotFile && shot === null && Date.now() - started > seconds * 500) {
      shot = (await page.send("Page.captureScreenshot", { format: "png" })).data;
    }
    const angle = i * 0.1;
    const p = { x: home.x + home.cell * 0.6 * Math.cos(angle), y: home.y + home.cell * 0.6 * Math.sin(angle) };
    await page.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: at(p) });
    await wait(16);
  }
  const elapsed = (Date.now() - started) / 1000;
  const frames = (await evaluate(page, "epochsPage.stats.frames")) - frames0;
  const whole = (await evaluate(page, "epochsPage.stats.whole")) - whole0;
  const task = (await taskSeconds(page)) - task0;
  await page.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: at(home) });
  await page.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  // The empty page, over as long.
  await load(page, `http://127.0.0.1:${server.address().port}/empty.html`);
  await wait(1000);
  const emptyFrames0 = await evaluate(page, "epochsPage.stats.frames");
  const emptyTask0 = await taskSeconds(page);
  await wait(seconds * 1000);
  const emptyFrames = (await evaluate(page, "epochsPage.stats.frames")) - emptyFrames0;
  const emptyTask = (await taskSeconds(page)) - emptyTask0;
  await page.close();
  server.close();
  const emptyLine = `an empty page changing one rectangle of a canvas this size: ${((emptyTask * 1000) / emptyFrames).toFixed(2)} ms a frame`;
  if (shot) fs.writeFileSync(shotFile, Buffer.from(shot, "base64"));

  console.log(`load average ${os.loadavg().map((v) => v.toFixed(1)).join(" ")} on ${os.cpus().length} cores`);
  console.log(`first frame drawn: median ${median(firsts)} ms after navigation began (${firsts.join(", ")})`);
  console.log(`dragging: ${(frames / elapsed).toFixed(1)} frames a second, ` +
    `${((task * 1000) / frames).toFixed(2)} ms of the page's main thread a frame (${frames} frames in ${elapsed.toFixed(1)} s, ${whole} of them drawn whole)`);
  console.log(emptyLine);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
