// SPDX-License-Identifier: MIT
"use strict";
// The page on the narrowest phone it is made for, 360 × 640 CSS pixels at two device pixels each, and
// turned on its side: every letter the canvas draws is at least 12 CSS pixels, on the board, the hand,
// the menu, the restart dialog, the lesson and its panels, the technology panel, a technology's hint
// and the lost game's screen, in every language; the round buttons answer a fingertip up to 22 CSS
// pixels from their centre and not far past it; a phone held sideways is asked to turn upright, a tap
// on the hint takes it away, and turning upright takes it away too.
// Usage: node phone-test.js SITE   (the built site, build/web/site)
const fs = require("fs");
const path = require("path");
const { serve, evaluate, wait, until, load, openPhone, cellCentre, worldPoint, touchDrag, run } = require("./harness");

const size = { width: 360, height: 640, ratio: 2 };
const smallest = 12;
// A game well on: a full hand of skill cards with their costs, cards of many levels, a rocket counting.
const positionNamed = (name) =>
  fs.readFileSync(path.join(__dirname, "..", "..", "..", "..", "docs", "positions", `${name}.json`), "utf8");
const position = positionNamed("game");
// Two human points short of the technology panel, and a game one move from starving.
const panelPosition = positionNamed("panel");
const losePosition = positionNamed("lose");
const languages = ["en", "de", "fr", "es", "pt-BR"];
// The game's own texts, to tell that a screen was reached: a text drawn is one of its lines.
const catalogue = (language) =>
  JSON.parse(fs.readFileSync(path.join(__dirname, "..", "..", "..", "..", "data",
    `Texts${language === "pt-BR" ? "PtBR" : language[0].toUpperCase() + language[1]}.json`), "utf8"));
const shows = (texts, text) => texts.some((t) => t.text.trim().length >= 3 && text.includes(t.text.trim()));
const playing = "epochsPage.stats.firstFrame !== null";

// Every text the game's canvas is asked to draw, with its letters' size in CSS pixels: the page draws
// with a plain transform and the font in device pixels.
const recordTexts = `(() => {
  window.drawnTexts = [];
  const fill = CanvasRenderingContext2D.prototype.fillText;
  CanvasRenderingContext2D.prototype.fillText = function (text, x, y, ...rest) {
    if (this.canvas.id === "game") {
      const px = Number(/([0-9.]+)px/.exec(this.font)?.[1] ?? 0);
      const t = this.getTransform();
      window.drawnTexts.push({ text: String(text), css: (px * Math.hypot(t.b, t.d)) / devicePixelRatio });
    }
    return fill.call(this, text, x, y, ...rest);
  };
})();`;

// The texts drawn under the smallest size, and the words that say how small they came.
const sizes = (drawn) => {
  const small = drawn.filter((t) => t.css < smallest - 0.01);
  const told = `none under ${smallest} CSS px (the smallest ${Math.min(...drawn.map((t) => t.css)).toFixed(1)})` +
    (small.length ? ` (${small.slice(0, 6).map((t) => `"${t.text}" ${t.css.toFixed(1)}`).join(", ")})` : "");
  return { small, told };
};

async function tap(page, point) {
  await page.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: point.x, y: point.y, id: 1 }] });
  await wait(40);
  await page.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

const drawnSince = async (page, mark) => evaluate(page, `window.drawnTexts.slice(${mark})`);
const drawnCount = async (page) => evaluate(page, "window.drawnTexts.length");
// The texts on screen once it is still: the whole frame drawn again, as after a resize, so that every
// text on it passes through fillText, and only then (letters growing in are smaller on their way).
const onScreen = async (page) => {
  await wait(800);
  const mark = await drawnCount(page);
  await evaluate(page, `window.dispatchEvent(new Event("resize"))`);
  await wait(600);
  return drawnSince(page, mark);
};

run(async ({ check }) => {
  const server = await serve(process.argv[2]);
  const page = await openPhone(size);
  await page.send("Page.addScriptToEvaluateOnNewDocument", { source: recordTexts });
  // The position a load starts from, named in its address (?position=NAME); "none" for a first visit,
  // which starts the lesson.
  await page.send("Page.addScriptToEvaluateOnNewDocument", {
    source: `if (location.protocol === "http:") {
      const positions = ${JSON.stringify({ game: position, panel: panelPosition, lose: losePosition })};
      const named = new URLSearchParams(location.search).get("position") ?? "game";
      if (named in positions) localStorage.setItem("epochs:/data/saveData.json", positions[named]);
    }`,
  });
  const startFrom = async (language, named) => {
    await page.send("Storage.clearDataForOrigin", { origin: server.origin, storageTypes: "indexeddb,local_storage" });
    await load(page, `${server.origin}/index.html?seed=7&lang=${language}&position=${named}`);
    check(await until(page, playing), `${language}: the game plays`);
  };
  const cell = (column, row) => cellCentre(size, column, row);
  // A move by touch, and the screen it leads to once that has had its time.
  const moveAndLook = async (from, to, ms) => {
    await touchDrag(page, from, to);
    await wait(ms);
    return onScreen(page);
  };
  const settings = worldPoint(size, 2.35, -4.47);
  const restart = worldPoint(size, 2.35, 3.66);
  // A unit of the world is this many CSS pixels here: 22 CSS pixels are a third of a unit.
  check(Math.abs(settings.unit - 360 / 5.4) < 0.01, `the frame fills the phone's width (${settings.unit.toFixed(2)} CSS px a unit)`);

  for (const language of languages) {
    await startFrom(language, "game");
    await wait(3500);
    const board = await onScreen(page);
    await tap(page, settings);
    const menu = await onScreen(page);
    await tap(page, settings);
    await wait(800);
    await tap(page, restart);
    const dialog = await onScreen(page);
    const all = [...board, ...menu, ...dialog];
    const { small, told } = sizes(all);
    check(all.length > 40 && small.length === 0,
      `${language}: ${all.length} texts drawn on the board, the menu and the restart dialog, ${told}`);
    const count = (texts) => new Set(texts.map((t) => t.text)).size;
    check(count(menu) > count(board) && count(dialog) > count(board),
      `${language}: the menu and the dialog were drawn over the board (${count(board)}, ${count(menu)} and ${count(dialog)} texts)`);
  }

  // The screens a game comes to on its way, each reached by touch as a player would: the lesson and its
  // first panel, the technology panel and the hint of a technology taken, and the lost game.
  const carts = worldPoint(size, 0, -0.68);
  const marks = {
    lesson: "lesson.foodMerge", lessonPanel: "lesson.panel.food.title", technologies: "techPanelTitle",
    hint: "hint.wheel.title", lost: "losePanel",
  };
  for (const language of languages) {
    const texts = catalogue(language);
    const seen = {};
    await startFrom(language, "none");
    await wait(3200);
    seen.lesson = await onScreen(page);
    seen.lessonPanel = await moveAndLook(cell(1, 4), cell(1, 5), 4000);

    await startFrom(language, "panel");
    await wait(3500);
    seen.technologies = await moveAndLook(cell(0, 7), cell(0, 6), 3000);
    await tap(page, carts);
    await wait(3250);
    seen.hint = await onScreen(page);

    await startFrom(language, "lose");
    await wait(3500);
    seen.lost = await moveAndLook(cell(0, 7), cell(1, 7), 3000);

    for (const [screen, drawn] of Object.entries(seen)) {
      const { small, told } = sizes(drawn);
      check(shows(drawn, texts[marks[screen]]) && small.length === 0,
        `${language}, ${screen}: reached, ${drawn.length} texts drawn, ${told}`);
    }
  }

  // The round buttons: a tap 21 CSS pixels off the settings button's centre opens the menu, one 28
  // CSS pixels off does nothing; the menu's texts tell whether it opened.
  await page.send("Storage.clearDataForOrigin", { origin: server.origin, storageTypes: "indexeddb,local_storage" });
  await load(page, `${server.origin}/index.html?seed=7&lang=en`);
  await until(page, playing);
  await wait(3500);
  const opens = async (point) => {
    const mark = await drawnCount(page);
    await tap(page, point);
    await wait(800);
    const opened = (await drawnSince(page, mark)).some((t) => t.text === "Sound");
    if (opened) {
      await tap(page, settings);
      await wait(800);
    }
    return opened;
  };
  for (const [dx, dy, answers] of [[-21, 0, true], [0, -21, true], [-15, -15, true], [-28, 0, false], [0, -28, false]]) {
    const point = { x: settings.x + dx, y: settings.y + dy };
    check((await opens(point)) === answers,
      `a tap ${Math.round(Math.hypot(dx, dy))} CSS px from the settings button's centre ${answers ? "opens" : "does not open"} the menu`);
  }
  const restartOpens = async (point) => {
    const mark = await drawnCount(page);
    await tap(page, point);
    await wait(800);
    return (await drawnSince(page, mark)).some((t) => t.text === "Continue");
  };
  check(await restartOpens({ x: restart.x - 21, y: restart.y }), "a tap 21 CSS px beside the restart button opens its dialog");

  // On its side: the hint covers the pillarboxed game until tapped; upright again, it is gone.
  const hint = `(() => {
    const element = document.getElementById("turn");
    const box = element.getBoundingClientRect();
    return { shown: getComputedStyle(element).display !== "none" && box.width > 0, text: element.innerText };
  })()`;
  await page.send("Emulation.setDeviceMetricsOverride", {
    width: 640, height: 360, deviceScaleFactor: 2, mobile: true, screenOrientation: { type: "landscapePrimary", angle: 90 },
  });
  await wait(500);
  const sideways = await evaluate(page, hint);
  check(sideways.shown && /Turn your phone upright/.test(sideways.text), `a phone on its side is asked to turn upright (${JSON.stringify(sideways)})`);
  await tap(page, { x: 320, y: 180 });
  await wait(300);
  check(!(await evaluate(page, hint)).shown, "a tap on the hint takes it away");
  await page.send("Emulation.setDeviceMetricsOverride", {
    width: 360, height: 640, deviceScaleFactor: 2, mobile: true, screenOrientation: { type: "portraitPrimary", angle: 0 },
  });
  await wait(300);
  check(!(await evaluate(page, hint)).shown, "upright, there is no hint");
  await page.send("Emulation.setDeviceMetricsOverride", {
    width: 640, height: 360, deviceScaleFactor: 2, mobile: true, screenOrientation: { type: "landscapePrimary", angle: 90 },
  });
  await wait(500);
  check((await evaluate(page, hint)).shown, "turned on its side again, the hint is back");
  await page.send("Emulation.setDeviceMetricsOverride", {
    width: 1280, height: 800, deviceScaleFactor: 1, mobile: false, screenOrientation: { type: "landscapePrimary", angle: 0 },
  });
  await page.send("Emulation.setTouchEmulationEnabled", { enabled: false });
  await wait(500);
  check(!(await evaluate(page, hint)).shown, "a computer's wide window with a mouse gets no hint");

  check(page.errors.length === 0, "no script errors" + (page.errors.length ? ": " + page.errors.join("; ") : ""));
  await page.close();
  await server.stop();
});
