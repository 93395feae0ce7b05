// SPDX-License-Identifier: MIT
"use strict";
// The web page's figures in headless Chromium with no GPU, at a 1170 × 2532 phone (390 × 844 at 3),
// the site served by the shipped server (scripts/serve-site.py, precompressed files):
//   - what a first visit transfers, compressed, and the first drawn frame after navigation began, as a
//     first visit (nothing kept by the browser), median of several loads: from localhost as it is, and on
//     a slow phone (150 ms round trips, 1.6 Mb/s down, 750 kb/s up, the CPU four times slower);
//   - the same slow phone's first frame on a later visit, from what the service worker kept;
//   - the main thread's time a second while the board stands still, against a blank page's;
//   - frames a second while a card is held and circled over a full board, and the page's own main-thread
//     time per frame over the same drag (from the DevTools protocol, which a loaded machine skews less
//     than it skews the frame rate); for scale, the time per frame of a page whose canvas of the same
//     size changes one rectangle a frame: what the browser itself costs.
//   - with --long MINUTES, the page's memory over a long session: cards dropped for 15 s (rounds until
//     the first technology panel asks for a choice), a card held and circled for 10 s, the board left
//     still for 10 s, over and over; every 5 s, after a garbage collection, the JavaScript heap in use,
//     the program's wasm memory and the page's DOM nodes. Flat means the growth an hour (a least-squares
//     line through the readings after the first minute) is nothing beside the memory itself.
// Usage: NODE_PATH=/usr/share/nodejs node bench/page.js [--seconds S] [--loads N] [--screenshot FILE]
//        [--long MINUTES] [--only-long]
// (--screenshot: the page as it stands halfway through the drag, as a PNG; --only-long: the long
// session and nothing else)
// Build the site first (scripts/build.sh web).
const fs = require("fs");
const os = require("os");
const path = require("path");
const { serve, evaluate, wait, until, load, openPhone, cellCentre, touchDrag } = require("../tests/platform/web/browser/harness");

const site = path.join(__dirname, "..", "build", "web", "site");

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at >= 0 ? Number(process.argv[at + 1]) : fallback;
}
const seconds = option("--seconds", 5);
const loads = option("--loads", 7);
const longMinutes = option("--long", process.argv.includes("--only-long") ? 20 : 0);
const onlyLong = process.argv.includes("--only-long");
const shotAt = process.argv.indexOf("--screenshot");
const shotFile = shotAt >= 0 ? process.argv[shotAt + 1] : null;

// Every cell holds a card, so the drag passes over cards and the board is as busy as it gets.
const cards = [];
for (let x = 0; x < 6; ++x) {
  for (let y = 0; y < 8; ++y) cards.push({ gridX: x, gridY: y, cardType: (x + 2 * y) % 3, cardLevel: 1 + ((x * y) % 3) });
}
const position = JSON.stringify({ tutorialComplete: true, sourceFood: 500, beastRate: 0, activeGridObjects: cards });

// A page of the same size doing one small thing a frame, or nothing at all.
const emptyPage = (drawing) => `data:text/html,${encodeURIComponent(`<!doctype html>
<style>html,body{margin:0;height:100%}canvas{display:block;width:100vw;height:100vh}</style>
<canvas id="c"></canvas><script>
const c = document.getElementById("c");
c.width = ${390 * 3};
c.height = ${844 * 3};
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
if (${drawing}) requestAnimationFrame(frame);
</script>`)}`;

// The page's memory as it stands after a garbage collection: the JavaScript heap in use, the bytes of
// every wasm memory the page holds (the program's), and its DOM nodes, in MiB, MiB and nodes.
async function memory(page) {
  await page.send("HeapProfiler.collectGarbage");
  const { usedSize } = await page.send("Runtime.getHeapUsage");
  const bytes = await evaluate(page, "window.epochsBenchMemory ? epochsBenchMemory.buffer.byteLength : NaN");
  const { metrics } = await page.send("Performance.getMetrics");
  const nodes = metrics.find((m) => m.name === "Nodes").value;
  return { heap: usedSize / 1048576, wasm: bytes / 1048576, nodes };
}

// Run before the page's own scripts: keeps the program's wasm memory where the bench can read it (the
// page holds it only inside its start-up function).
const keepWasmMemory = `(() => {
  const keep = (made) => {
    const exports = (made.instance || made).exports;
    if (exports && exports.memory instanceof WebAssembly.Memory) window.epochsBenchMemory = exports.memory;
    return made;
  };
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = (...args) => instantiate(...args).then(keep);
  const streaming = WebAssembly.instantiateStreaming;
  if (streaming) WebAssembly.instantiateStreaming = (...args) => streaming(...args).then(keep);
})();`;

// The slope of a least-squares line through [seconds, value] readings, per hour.
function growthPerHour(readings) {
  const n = readings.length;
  if (n < 2) return NaN;
  const meanT = readings.reduce((a, [t]) => a + t, 0) / n;
  const meanV = readings.reduce((a, [, v]) => a + v, 0) / n;
  const spread = readings.reduce((a, [t]) => a + (t - meanT) ** 2, 0);
  return (readings.reduce((a, [t, v]) => a + (t - meanT) * (v - meanV), 0) / spread) * 3600;
}

// The long session on a fresh load of `url`; readings every 5 s.
async function longSession(page, url) {
  const { identifier } = await page.send("Page.addScriptToEvaluateOnNewDocument", { source: keepWasmMemory });
  await load(page, url);
  await until(page, "epochsPage.stats.firstFrame !== null", 60000);
  await wait(4000);
  const home = cellCentre(page.size, 2, 4);
  const below = cellCentre(page.size, 2, 5);
  const at = (p) => [{ x: p.x, y: p.y, id: 1 }];
  const readings = [];
  const began = Date.now();
  let next = 0;
  const read = async () => {
    if (Date.now() < next) return;
    next = Date.now() + 5000;
    readings.push([(Date.now() - began) / 1000, await memory(page)]);
  };
  let rounds = 0;
  while (Date.now() - began < longMinutes * 60000) {
    for (const until = Date.now() + 15000; Date.now() < until; ) {
      await touchDrag(page, rounds % 2 ? below : home, rounds % 2 ? home : below);
      rounds += 1;
      await wait(600);
      await read();
    }
    await page.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: at(home) });
    for (let i = 0, until = Date.now() + 10000; Date.now() < until; ++i) {
      const p = { x: home.x + home.cell * 0.6 * Math.cos(i * 0.1), y: home.y + home.cell * 0.6 * Math.sin(i * 0.1) };
      await page.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: at(p) });
      await wait(16);
      await read();
    }
    await page.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: at(home) });
    await page.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    for (const until = Date.now() + 10000; Date.now() < until; ) {
      await wait(500);
      await read();
    }
  }
  await page.send("Page.removeScriptToEvaluateOnNewDocument", { identifier });
  return { readings, rounds };
}

function reportLong({ readings, rounds }) {
  const settled = readings.filter(([t]) => t >= 60);
  const used = settled.length >= 2 ? settled : readings;
  const first = used[0][1];
  const last = readings[readings.length - 1][1];
  const growth = (key) => growthPerHour(used.map(([t, m]) => [t, m[key]]));
  console.log(`long session (${longMinutes} min, ${rounds} drops, ${readings.length} readings): ` +
    `JavaScript heap ${first.heap.toFixed(2)} MiB after the first minute, ${last.heap.toFixed(2)} MiB at the end, ` +
    `growth ${growth("heap") >= 0 ? "+" : ""}${growth("heap").toFixed(2)} MiB an hour; ` +
    `wasm memory ${first.wasm.toFixed(1)} MiB, ${last.wasm.toFixed(1)} MiB at the end; ` +
    `DOM nodes ${first.nodes}, ${last.nodes} at the end`);
}

async function taskSeconds(page) {
  const { metrics } = await page.send("Performance.getMetrics");
  return metrics.find((m) => m.name === "TaskDuration").value;
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const slowPhone = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };

// The first frames of `count` loads, each a first visit unless `kept`, and the bytes the first of them
// transferred.
async function firstFrames(page, url, count, { kept = false } = {}) {
  await page.send("Network.setCacheDisabled", { cacheDisabled: !kept });
  await page.send("Network.setBypassServiceWorker", { bypass: !kept });
  const sizes = new Map();
  const listener = (method, params) => method === "Network.loadingFinished" && sizes.set(params.requestId, params.encodedDataLength);
  const frames = [];
  let weight = 0;
  for (let i = 0; i < count; ++i) {
    page.on(listener);
    await load(page, url);
    await until(page, "epochsPage.stats.firstFrame !== null", 60000);
    frames.push(await evaluate(page, "epochsPage.stats.firstFrame"));
    page.off(listener);
    if (i === 0) weight = [...sizes.values()].reduce((a, b) => a + b, 0);
  }
  return { frames, weight };
}

// The main thread's milliseconds a second over `seconds`, and the frames the page ran meanwhile.
async function idle(page) {
  const frames0 = await evaluate(page, "epochsPage.stats.frames");
  const task0 = await taskSeconds(page);
  await wait(seconds * 1000);
  return {
    ms: ((await taskSeconds(page)) - task0) * 1000 / seconds,
    frames: (await evaluate(page, "epochsPage.stats.frames")) - frames0,
  };
}

(async () => {
  if (!fs.existsSync(path.join(site, "index.html"))) throw new Error(`no page in ${site}: run scripts/build.sh web`);
  const server = await serve(site);
  const url = `${server.origin}/index.html?seed=7`;
  const page = await openPhone();
  await page.send("Performance.enable");
  await page.send("Network.enable");
  await page.send("Page.addScriptToEvaluateOnNewDocument", {
    source: `localStorage.setItem("epochs:/data/saveData.json", ${JSON.stringify(position)});`,
  });

  if (onlyLong) {
    const session = await longSession(page, url);
    await page.close();
    await server.stop();
    console.log(`load average ${os.loadavg().map((v) => v.toFixed(1)).join(" ")} on ${os.cpus().length} cores`);
    reportLong(session);
    return;
  }

  const local = await firstFrames(page, url, loads);
  await page.send("Network.emulateNetworkConditions", slowPhone);
  await page.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  const slow = await firstFrames(page, url, Math.max(3, Math.ceil(loads / 2)));
  // The service worker keeps the files from a visit that let it; the next visits start from them.
  await page.send("Network.setBypassServiceWorker", { bypass: false });
  await load(page, url);
  await evaluate(page, "navigator.serviceWorker.ready.then(() => true)");
  await wait(3000);
  const keptSlow = await firstFrames(page, url, Math.max(3, Math.ceil(loads / 2)), { kept: true });
  await page.send("Network.emulateNetworkConditions", { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await page.send("Emulation.setCPUThrottlingRate", { rate: 1 });

  // Still: the board waits for the player and nothing moves.
  await wait(4000);
  const still = await idle(page);
  await page.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  const stillSlow = await idle(page);
  await page.send("Emulation.setCPUThrottlingRate", { rate: 1 });

  // The card at (2, 4) is held and circled around its cell, a move every 16 ms, then put back.
  const home = cellCentre(page.size, 2, 4);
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

  const session = longMinutes > 0 ? await longSession(page, url) : null;

  await load(page, emptyPage(true));
  await wait(1000);
  const emptyFrames0 = await evaluate(page, "epochsPage.stats.frames");
  const emptyTask0 = await taskSeconds(page);
  await wait(seconds * 1000);
  const emptyFrames = (await evaluate(page, "epochsPage.stats.frames")) - emptyFrames0;
  const emptyTask = (await taskSeconds(page)) - emptyTask0;
  await load(page, emptyPage(false));
  await wait(1000);
  const blank = await idle(page);
  await page.close();
  await server.stop();
  if (shot) fs.writeFileSync(shotFile, Buffer.from(shot, "base64"));

  const list = (values) => `median ${median(values)} ms (${values.join(", ")})`;
  console.log(`load average ${os.loadavg().map((v) => v.toFixed(1)).join(" ")} on ${os.cpus().length} cores`);
  console.log(`a first visit transfers ${(local.weight / 1024).toFixed(0)} KB`);
  console.log(`first frame drawn, first visit from localhost: ${list(local.frames)}`);
  console.log(`first frame drawn, first visit on the slow phone: ${list(slow.frames)} (${(slow.weight / 1024).toFixed(0)} KB)`);
  console.log(`first frame drawn, later visit on the slow phone: ${list(keptSlow.frames)}`);
  console.log(`still board: ${still.ms.toFixed(2)} ms of main thread a second (${still.frames} frames in ${seconds} s), ` +
    `${stillSlow.ms.toFixed(2)} ms with the CPU four times slower; a blank page ${blank.ms.toFixed(2)} ms`);
  console.log(`dragging: ${(frames / elapsed).toFixed(1)} frames a second, ` +
    `${((task * 1000) / frames).toFixed(2)} ms of the page's main thread a frame (${frames} frames in ${elapsed.toFixed(1)} s, ${whole} of them drawn whole)`);
  console.log(`an empty page changing one rectangle of a canvas this size: ${((emptyTask * 1000) / emptyFrames).toFixed(2)} ms a frame`);
  if (session) reportLong(session);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
