// SPDX-License-Identifier: MIT
"use strict";
// The page as an app: served compressed with the right caching, something on screen before any script
// runs, a failed download said with a way to retry, installable by Chromium's own check, playable with
// the server gone, and an update taken whole or not at all.
// Usage: node app-test.js SITE   (the built site, build/web/site)
const fs = require("fs");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const { serve, evaluate, wait, until, load, openPhone, cellCentre, touchDrag, cardFace, isFood, run,
  mergeWaiting: position } = require("./harness");

const site = process.argv[2];

const shown = (id) => `(() => {
  const element = document.getElementById(${JSON.stringify(id)});
  const box = element.getBoundingClientRect();
  return !element.hidden && getComputedStyle(element).display !== "none" && box.width > 0 &&
    element.contains(document.elementFromPoint(box.left + box.width / 2, box.top + box.height * 0.3));
})()`;

// A PNG file's width and height, from its header.
const pngSize = (bytes) => (bytes.subarray(1, 4).toString() === "PNG" ? [bytes.readUInt32BE(16), bytes.readUInt32BE(20)] : null);

async function get(origin, file, encoding) {
  const response = await fetch(`${origin}/${file}`, { headers: { "Accept-Encoding": encoding } });
  return { status: response.status, headers: response.headers, body: Buffer.from(await response.arrayBuffer()) };
}

// The served bytes as the browser reads them: node's fetch decodes what it asked for, so the raw
// copy is asked for by a plain request.
function raw(origin, file, encoding) {
  return new Promise((resolve, reject) => {
    require("http")
      .get(`${origin}/${file}`, { headers: { "Accept-Encoding": encoding } }, (response) => {
        const chunks = [];
        response.on("data", (chunk) => chunks.push(chunk));
        response.on("end", () => resolve({ headers: response.headers, body: Buffer.concat(chunks) }));
      })
      .on("error", reject);
  });
}

async function servingChecks(check, origin) {
  const wasm = fs.readdirSync(site).find((name) => /^epochs\.[0-9a-f]{10}\.wasm$/.test(name));
  const original = fs.readFileSync(path.join(site, wasm));
  const cases = [
    { encoding: "gzip, deflate, br", sent: "br", unpack: zlib.brotliDecompressSync },
    { encoding: "gzip", sent: "gzip", unpack: zlib.gunzipSync },
    { encoding: "br;q=0, gzip;q=0.5", sent: "gzip", unpack: zlib.gunzipSync },
    { encoding: "identity", sent: undefined, unpack: (b) => b },
  ];
  for (const c of cases) {
    const { headers, body } = await raw(origin, wasm, c.encoding);
    check(
      headers["content-encoding"] === c.sent && c.unpack(body).equals(original) && headers["vary"] === "Accept-Encoding",
      `the program asked for with "${c.encoding}" comes ${c.sent ?? "uncompressed"} (${body.length} bytes) and unpacks to itself`,
    );
  }
  const hashed = await raw(origin, wasm, "br");
  check(/max-age=31536000/.test(hashed.headers["cache-control"]) && /immutable/.test(hashed.headers["cache-control"]),
    `a file named by its hash is kept for a year (${hashed.headers["cache-control"]})`);
  for (const file of ["", "index.html", "sw.js"]) {
    const { headers } = await raw(origin, file, "br");
    check(headers["cache-control"] === "no-cache" && headers["content-encoding"] === "br",
      `"/${file}" is asked for again on every load and comes compressed (${headers["cache-control"]})`);
  }
  check((await get(origin, "no-such-file.js", "br")).status === 404, "a file the site does not have is not found");
  check((await get(origin, "..%2f..%2fetc/passwd", "br")).status === 404, "nothing outside the site is served");
}

run(async ({ check }) => {
  const server = await serve(site);
  const url = `${server.origin}/index.html?seed=7`;
  await servingChecks(check, server.origin);

  // The first load, as a new visitor's: everything it transfers, compressed.
  const page = await openPhone();
  const transferred = new Map();
  page.on((method, params) => {
    if (method === "Network.loadingFinished") transferred.set(params.requestId, params.encodedDataLength);
  });
  await page.send("Network.enable");
  await page.send("Page.addScriptToEvaluateOnNewDocument", {
    source: `if (sessionStorage.getItem("positioned") === null) {
      localStorage.setItem("epochs:/data/saveData.json", ${JSON.stringify(position)});
      sessionStorage.setItem("positioned", "1");
    }`,
  });
  await load(page, url);
  check(await until(page, "epochsPage.stats.firstFrame !== null"), "the game draws its first frame");
  const active = await evaluate(page, `Promise.race([new Promise((resolve) => setTimeout(() => resolve("none"), 10000)),
    navigator.serviceWorker.ready.then((r) => r.active.state === "activated" ? "activated"
      : new Promise((resolve) => r.active.addEventListener("statechange", () => resolve(r.active.state))))])`);
  check(active === "activated", `the service worker has kept the files and runs (${active})`);
  await wait(500);
  const weight = [...transferred.values()].reduce((a, b) => a + b, 0);
  check(weight < 400 * 1024, `the first load transfers ${Math.round(weight / 1024)} KB, under 400 KB`);
  await page.send("Network.disable");
  check(!(await evaluate(page, shown("cover"))), "the loading screen is gone once the game draws");

  // What Chromium itself asks of an installable app.
  const { installabilityErrors } = await page.send("Page.getInstallabilityErrors");
  check(installabilityErrors.length === 0, `Chromium's installability check finds nothing wrong ${JSON.stringify(installabilityErrors)}`);
  const { url: manifestUrl, data } = await page.send("Page.getAppManifest");
  const manifest = JSON.parse(data);
  check(manifest.name === "Epochs" && manifest.short_name === "Epochs" && manifest.display === "standalone" &&
    manifest.orientation === "portrait" && /^#[0-9a-f]{6}$/.test(manifest.theme_color) && /^#[0-9a-f]{6}$/.test(manifest.background_color),
  "the manifest names the app, stands alone in portrait and gives its colours");
  const icons = [];
  for (const icon of manifest.icons) {
    const bytes = (await get(server.origin, new URL(icon.src, manifestUrl).pathname.slice(1), "br")).body;
    icons.push({ ...icon, drawn: pngSize(bytes) });
  }
  for (const [side, purpose] of [[192, "any"], [512, "any"], [192, "maskable"], [512, "maskable"]]) {
    check(icons.some((i) => i.purpose === purpose && i.sizes === `${side}x${side}` && i.drawn?.[0] === side && i.drawn?.[1] === side),
      `a ${purpose} icon of ${side} pixels, drawn at that size`);
  }
  const links = await evaluate(page, `[...document.querySelectorAll("link[rel=icon], link[rel=apple-touch-icon]")].map((l) => [l.rel, l.href])`);
  for (const [rel, side] of [["icon", 32], ["apple-touch-icon", 180]]) {
    const href = links.find(([r]) => r === rel)?.[1];
    const drawn = href ? pngSize((await get(server.origin, new URL(href).pathname.slice(1), "br")).body) : null;
    check(drawn?.[0] === side, `the page's ${rel} is a picture of ${side} pixels`);
  }

  // The manifest speaks the page's language: its own tagline, the app's name as it is.
  check(manifest.lang === "en" && manifest.description === "From the first fields to the stars",
    `the manifest is English on an English page (${manifest.lang}: ${manifest.description})`);
  await load(page, `${url}&lang=de`);
  await until(page, "epochsPage.stats.firstFrame !== null");
  const german = JSON.parse((await page.send("Page.getAppManifest")).data);
  check(german.lang === "de" && german.description === "Von den ersten Feldern bis zu den Sternen" && german.name === "Epochs",
    `on a German page, a German manifest (${german.lang}: ${german.description})`);
  check((await page.send("Page.getInstallabilityErrors")).installabilityErrors.length === 0,
    "and Chromium still finds the app installable");
  await load(page, url);
  await until(page, "epochsPage.stats.firstFrame !== null");

  // No network at all: the page comes from what the service worker kept, and plays.
  await server.stop();
  await load(page, url);
  check(await until(page, "epochsPage.stats.firstFrame !== null"), "with the server gone, a reload draws the game");
  await wait(3000);
  await touchDrag(page, cellCentre(page.size, 2, 1), cellCentre(page.size, 2, 0));
  await wait(2500);
  check(isFood(await cardFace(page, 2, 0)) && !isFood(await cardFace(page, 0, 0)), "with the server gone, a merge is played");

  // An update: first one that is broken (a file it names is missing on the server), which is not
  // taken at all, then a whole one. The new build names its font anew, as a changed font would be.
  const build = (text) => /name="epochs-build" content="([0-9a-f]+)"/.exec(text)[1];
  const current = build(fs.readFileSync(path.join(site, "index.html"), "utf8"));
  const next = fs.mkdtempSync(path.join(os.tmpdir(), "epochs-next-site-"));
  fs.cpSync(site, next, { recursive: true });
  const newer = "0123456789" === current ? "9876543210" : "0123456789";
  const font = fs.readdirSync(path.join(next, "fonts")).find((name) => /^DejaVuSans\.[0-9a-f]{10}\.ttf$/.test(name));
  const newFont = font.replace(/\.[0-9a-f]{10}\./, ".abcdefabcd.");
  for (const file of ["index.html", "sw.js"]) {
    for (const suffix of ["", ".br", ".gz"]) fs.rmSync(path.join(next, file + suffix), { force: true });
    const text = fs.readFileSync(path.join(site, file), "utf8").replaceAll(current, newer).replaceAll(font, newFont);
    fs.writeFileSync(path.join(next, file), text);
  }
  await server.start(next);
  const pageBuild = `document.querySelector('meta[name="epochs-build"]').content`;
  const updated = `navigator.serviceWorker.getRegistration().then((r) => r && r.update().then(() => new Promise((resolve) => {
    const worker = r.installing;
    if (!worker) return resolve("none");
    worker.addEventListener("statechange", () => (worker.state === "installed" || worker.state === "activated" || worker.state === "redundant") && resolve(worker.state));
  }), () => "failed"))`;
  await load(page, url);
  const broken = await evaluate(page, updated);
  await load(page, url);
  check(broken !== "activated" && (await evaluate(page, pageBuild)) === current && (await until(page, "epochsPage.stats.firstFrame !== null")),
    `an update missing a file is not taken (${broken}): the page stays the build it was, and plays`);
  fs.copyFileSync(path.join(next, "fonts", font), path.join(next, "fonts", newFont));
  const whole = await evaluate(page, updated);
  await wait(500);
  await load(page, url);
  check((await evaluate(page, pageBuild)) === newer && (await until(page, "epochsPage.stats.firstFrame !== null")),
    `a whole update is taken (${whole}) and the next load is the new build`);

  // Before any script runs, the page already shows the game's name and a loading mark.
  await page.send("Emulation.setScriptExecutionDisabled", { value: true });
  await load(page, url);
  check(await evaluate(page, shown("cover")), "with no script run, the loading screen shows");
  const look = await evaluate(page, `(() => {
    const name = getComputedStyle(document.querySelector("#cover .name"));
    return { text: document.querySelector("#cover .name").textContent, colour: name.color, dots: document.querySelectorAll("#cover .dots i").length,
      background: getComputedStyle(document.getElementById("cover")).backgroundColor };
  })()`);
  check(look.text === "Epochs" && look.colour === "rgb(255, 214, 102)" && look.dots === 3 && look.background === "rgb(40, 44, 58)",
    `it shows the name in the game's gold on the game's background, with three dots (${JSON.stringify(look)})`);
  await page.send("Emulation.setScriptExecutionDisabled", { value: false });

  check(page.errors.length === 0, "no script errors" + (page.errors.length ? ": " + page.errors.join("; ") : ""));

  // A download that fails says so, with a Retry button that starts the game once the file comes. What
  // the browser keeps would hide the failure: the network is asked every time.
  await server.stop();
  await server.start(site);
  await page.send("Network.enable");
  await page.send("Network.setBypassServiceWorker", { bypass: true });
  await page.send("Network.setCacheDisabled", { cacheDisabled: true });
  for (const blocked of ["*.wasm", "*/page.*.js"]) {
    await page.send("Network.setBlockedURLs", { urls: [blocked] });
    await load(page, url);
    check(await until(page, shown("problem"), 5000), `with ${blocked} blocked, the page says the game could not start`);
    check((await evaluate(page, `document.getElementById("retry").textContent`)) === "Retry", "and offers Retry");
  }
  await page.send("Network.setBlockedURLs", { urls: [] });
  const box = await evaluate(page, `(() => { const b = document.getElementById("retry").getBoundingClientRect(); return { x: b.left + b.width / 2, y: b.top + b.height / 2 }; })()`);
  const reloaded = new Promise((resolve) => page.on((method) => method === "Page.loadEventFired" && resolve()));
  await page.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [box] });
  await page.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  page.errors.length = 0;
  await reloaded;
  check(await until(page, "epochsPage.stats.firstFrame !== null"), "Retry, once the file comes, starts the game");
  check(page.errors.length === 0, "no script errors after Retry" + (page.errors.length ? ": " + page.errors.join("; ") : ""));
  await page.close();
  await server.stop();
  fs.rmSync(next, { recursive: true, force: true });
});
