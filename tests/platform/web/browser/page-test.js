// SPDX-License-Identifier: MIT
"use strict";
const fs = require("fs");
// Loads the page in headless Chromium at a phone's size, plays a merge with a touch drag, checks the
// screenshot's pixels, reloads, and checks the board came back from the browser's storage.
// Usage: node page-test.js SITE   (the built site, build/web/site; served here by scripts/serve-site.py)
const { serve, evaluate, wait, until, load, screenshot, openPhone, cellCentre: cellAt, touchDrag, cardFace, isFood,
  storedFiles, run, mergeWaiting: position, foodIn: food } = require("./harness");

// Damaged saves put into the browser's storage before the page loads (where an older page kept them,
// which the page takes over): the game mends each as it mends a damaged file. The damaged text is kept
// aside under a name of its own, the log says so, what can be kept is kept, and the game goes on.
const prefix = "epochs:/data/";
const damaged = [
  {
    what: "a save cut short, with the previous save stored beside it",
    stored: { "saveData.json": position.slice(0, 60), "saveData.json.prev": position },
    log: /cannot be read as a save.*kept it aside as saveData\.json\.bad/,
    // The previous save is the game now, so its merge can be played.
    merge: true,
    kept: (save) => save.sourceFood === 20 && save.activeGridObjects.length === 4,
  },
  {
    what: "a save with a card off the board",
    stored: {
      "saveData.json": JSON.stringify({
        ...JSON.parse(position),
        activeGridObjects: [...JSON.parse(position).activeGridObjects, { gridX: 9, gridY: 0, cardType: 0, cardLevel: 1 }],
      }),
    },
    log: /activeGridObjects: dropped 1/,
    merge: true,
    kept: (save) => save.sourceFood === 20 && save.activeGridObjects.length === 4,
  },
  {
    what: "a save that is no save at all, and nothing before it",
    stored: { "saveData.json": "\u0000\u00ffnot a save {" },
    log: /cannot be read as a save.*kept it aside as saveData\.json\.bad/,
    merge: false,
    kept: (save) => typeof save === "object" && save !== null,
  },
];

// The page draws again only where a frame changed. Once the screen is still, its pixels (the sum of
// all those partial frames) must be those of the same frame drawn whole, which a resize asks for.
// Chromium's software rasteriser gives a shape cut by a clip soft edges a few levels off those of the
// shape drawn whole (a single edge pixel up to about 40), so the comparison allows that and no more: a
// card, a letter or a picture left behind or missing differs by far more, over far more pixels.
const softEdgeLevels = 64;
const softEdgePixels = 1000;
const pixelsAgainstWholeFrame = `(async () => {
  const canvas = document.getElementById("game");
  const g = canvas.getContext("2d");
  const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
  const still = async () => {
    for (let tries = 0; tries < 600; ++tries) {
      const painted = epochsPage.stats.painted;
      for (let i = 0; i < 30; ++i) await frame();
      if (epochsPage.stats.painted === painted) return true;
    }
    return false;
  };
  if (!(await still())) return { error: "the screen never went still" };
  const kept = g.getImageData(0, 0, canvas.width, canvas.height).data;
  const painted = epochsPage.stats.painted;
  window.dispatchEvent(new Event("resize"));
  await still();
  if (epochsPage.stats.painted === painted) return { error: "the resize drew nothing" };
  const whole = g.getImageData(0, 0, canvas.width, canvas.height).data;
  let worst = 0;
  let off = 0;
  for (let i = 0; i < kept.length; i += 4) {
    const d = Math.max(Math.abs(kept[i] - whole[i]), Math.abs(kept[i + 1] - whole[i + 1]), Math.abs(kept[i + 2] - whole[i + 2]));
    worst = Math.max(worst, d);
    if (d > 2) off += 1;
  }
  return { worst, off };
})()`;
run(async ({ check }) => {
  const server = await serve(process.argv[2]);
  // A fixed seed, so the cards that come after the merge land where they did when this was written.
  const url = `${server.origin}/index.html?seed=7`;
  const page = await openPhone();
  const cellCentre = (column, row) => cellAt(page.size, column, row);
  const errors = page.errors;
  // Files put where an older page kept them, before the page's first script runs, on storage
  // emptied first: the page takes them over. Each put is done once: later loads find what the game
  // itself stored.
  let seeding = 0;
  const seed = async (stored) => {
    // The page saves as it goes; what it writes then lands before the storage is emptied.
    await load(page, "about:blank");
    await wait(300);
    await page.send("Storage.clearDataForOrigin", { origin: server.origin, storageTypes: "indexeddb,local_storage" });
    const flag = `seeded ${++seeding}`;
    return (await page.send("Page.addScriptToEvaluateOnNewDocument", {
      source: `if (location.protocol === "http:" && sessionStorage.getItem(${JSON.stringify(flag)}) === null) {
        for (const [name, text] of Object.entries(${JSON.stringify(stored)})) localStorage.setItem(${JSON.stringify(prefix)} + name, text);
        sessionStorage.setItem(${JSON.stringify(flag)}, "1");
      }`,
    })).identifier;
  };
  const storedNow = async () => evaluate(page, storedFiles);
  const olderKept = `Object.keys(localStorage).filter((key) => key.startsWith(${JSON.stringify(prefix)}))`;
  await seed({ "saveData.json": position });
  await load(page, url);
  await wait(3500);
  console.log(`page: first frame drawn ${await evaluate(page, "epochsPage.stats.firstFrame")} ms after navigation began`);
  check(isFood(await cardFace(page, 0, 0)) && isFood(await cardFace(page, 2, 1)), "the position's food cards are drawn");
  check((await storedNow())["saveData.json"] === position && (await evaluate(page, olderKept)).length === 0,
    "the save an older page kept is taken into IndexedDB and let go of where it was");

  const before = await screenshot(page);
  const framesBefore = await evaluate(page, "epochsPage.stats.frames");
  const wholeBefore = await evaluate(page, "epochsPage.stats.whole");
  const dragStarted = Date.now();
  await touchDrag(page, cellCentre(2, 1), cellCentre(2, 0));
  const dragFrames = (await evaluate(page, "epochsPage.stats.frames")) - framesBefore;
  const wholeFrames = (await evaluate(page, "epochsPage.stats.whole")) - wholeBefore;
  // Picking the card up may light many cells at once, which is one whole frame; moving it is not.
  check(wholeFrames <= 2, `the drag draws only what it changes (${wholeFrames} of ${dragFrames} frames drawn whole)`);
  console.log(`page: ${Math.round((dragFrames * 1000) / (Date.now() - dragStarted))} frames a second during the drag`);
  await wait(2500);
  const after = await screenshot(page);
  check(isFood(await cardFace(page, 2, 0)), "a card stands where the drag dropped it");
  check(!isFood(await cardFace(page, 0, 0)) && !isFood(await cardFace(page, 1, 0)), "the merged cards are gone");
  check(!before.equals(after), "the screen changed");
  const { error, worst, off } = await evaluate(page, pixelsAgainstWholeFrame);
  check(
    error === undefined && worst <= softEdgeLevels && off <= softEdgePixels,
    "the frames drawn in part add up to the frame drawn whole " +
      (error ?? `(${off} pixels more than 2 levels off, at most ${worst})`),
  );
    // Still, the board only wakes for the game's timed events, a few times a second, not every frame.
  const stillFrames = await evaluate(page, "epochsPage.stats.frames");
  await wait(2000);
  const stillRun = (await evaluate(page, "epochsPage.stats.frames")) - stillFrames;
  check(stillRun < 30, `a still board does not step every frame (${stillRun} frames in 2 s)`);

  await load(page, url);
  await wait(3500);
  check(isFood(await cardFace(page, 2, 0)) && !isFood(await cardFace(page, 0, 0)), "the board came back after the reload");
  const stored = (await storedNow())["saveData.json"];
  check(stored !== undefined && food(stored) !== 20 && (await evaluate(page, olderKept)).length === 0,
    `the counters changed and were kept, and nothing was taken over again (food ${stored && food(stored)}, was 20)`);

  // A touch the browser takes half way through a drag (a gesture of the system's) puts the card back:
  // no move is played, nothing is paid.
  const foodBefore = food((await storedNow())["saveData.json"]);
  await touchDrag(page, cellCentre(2, 0), cellCentre(3, 0), { end: "touchCancel" });
  await wait(1500);
  check(isFood(await cardFace(page, 2, 0)) && !isFood(await cardFace(page, 3, 0)), "a cancelled drag puts the card back");
  await evaluate(page, `window.dispatchEvent(new PageTransitionEvent("pagehide"))`);
  await wait(500);
  check(food((await storedNow())["saveData.json"]) === foodBefore, `and costs nothing (food ${foodBefore})`);

  const logged = page.logged;
  for (const c of damaged) {
    const identifier = await seed(c.stored);
    logged.length = 0;
    await load(page, url);
    await wait(3500);
    await page.send("Page.removeScriptToEvaluateOnNewDocument", { identifier });
    const storage = await storedNow();
    const asideKey = Object.keys(storage).find((key) => key.startsWith("saveData.json.bad"));
    check(asideKey !== undefined && storage[asideKey] === c.stored["saveData.json"], `${c.what}: the damaged text is kept aside`);
    check(logged.some((line) => c.log.test(line)), `${c.what}: the log says what was mended`);
    let save = null;
    try {
      save = JSON.parse(storage["saveData.json"]);
    } catch {
      save = null;
    }
    check(save !== null && c.kept(save), `${c.what}: the stored save is whole again and keeps what it could`);
    if (c.merge) {
      check(isFood(await cardFace(page, 0, 0)) && isFood(await cardFace(page, 2, 1)), `${c.what}: the cards are drawn`);
      await touchDrag(page, cellCentre(2, 1), cellCentre(2, 0));
      await wait(2500);
      check(!isFood(await cardFace(page, 0, 0)) && isFood(await cardFace(page, 2, 0)), `${c.what}: the game goes on (a merge)`);
    } else {
      const frames = await evaluate(page, "epochsPage.stats.frames");
      await wait(500);
      check((await evaluate(page, "epochsPage.stats.frames")) > frames && (await evaluate(page, "epochsPage.stats.painted")) > 0, `${c.what}: the game goes on`);
    }
  }

  // Storage the browser refuses: IndexedDB alone, all of it, or full. The game is played all the same,
  // and says so once rather than every frame.
  const noDatabase = `Object.defineProperty(window, "indexedDB", {
    get() { throw new DOMException("The page may not use IndexedDB", "SecurityError"); },
  });`;
  const refusals = [
    {
      what: "a page the browser keeps no IndexedDB for",
      source: noDatabase,
      log: /IndexedDB is refused.*keeps its files in localStorage/,
      kept: async () => food((await evaluate(page, `localStorage.getItem(${JSON.stringify(prefix + "saveData.json")})`)) ?? "{}") !== 20,
    },
    {
      what: "a page the browser keeps no storage for",
      source: `${noDatabase} Object.defineProperty(window, "localStorage", {
        get() { throw new DOMException("The page may not use storage", "SecurityError"); },
      });`,
      log: /keeps no storage for the page/,
    },
    {
      what: "a page whose storage is full",
      source: `IDBObjectStore.prototype.put = () => { throw new DOMException("The storage is full", "QuotaExceededError"); };`,
      log: /could not store saveData\.json/,
    },
  ];
  for (const c of refusals) {
    // The position is put in storage before the storage refuses; a full one has taken it over first.
    const seeding = await seed({ "saveData.json": position });
    if (c.what.includes("full")) {
      await load(page, url);
      await wait(1000);
    }
    const { identifier } = await page.send("Page.addScriptToEvaluateOnNewDocument", { source: c.source });
    logged.length = 0;
    await load(page, url);
    await wait(3500);
    for (const script of [seeding, identifier]) await page.send("Page.removeScriptToEvaluateOnNewDocument", { identifier: script });
    if (!c.what.includes("no storage")) {
      await touchDrag(page, cellCentre(2, 1), cellCentre(2, 0));
      await wait(2500);
      check(!isFood(await cardFace(page, 0, 0)) && isFood(await cardFace(page, 2, 0)), `${c.what}: the game goes on (a merge)`);
      // Leaving the page saves the game, which a full storage refuses.
      await evaluate(page, `window.dispatchEvent(new PageTransitionEvent("pagehide"))`);
      await wait(1000);
      if (c.kept) check(await c.kept(), `${c.what}: the game is kept where the browser lets it be`);
    } else {
      // With nothing kept the game starts afresh; it answers a touch.
      const frames = await evaluate(page, "epochsPage.stats.frames");
      await touchDrag(page, cellCentre(2, 1), cellCentre(2, 0));
      await wait(500);
      check((await evaluate(page, "epochsPage.stats.frames")) > frames, `${c.what}: the game goes on`);
    }
    const said = logged.filter((line) => c.log.test(line)).length;
    check(said >= 1 && said < 10, `${c.what}: the log says so, not every frame (${said} times)`);
  }
  // What a phone's browser does with a long press or a tap is left out: no menu, no callout, no
  // highlight. Sound is asked for at a touch's end as well as its start.
  const touchLook = await evaluate(page, `(() => {
    const style = getComputedStyle(document.body);
    const menu = new MouseEvent("contextmenu", { bubbles: true, cancelable: true });
    // Chromium has no touch callout, so it keeps no such property: the page's own style says it.
    return { menu: document.getElementById("game").dispatchEvent(menu),
      callout: /-webkit-touch-callout: none/.test(document.querySelector("style").textContent) ? "none" : "kept",
      highlight: style.webkitTapHighlightColor };
  })()`);
  check(!touchLook.menu && touchLook.callout === "none" && touchLook.highlight === "rgba(0, 0, 0, 0)",
    `no context menu, touch callout or tap highlight (${JSON.stringify(touchLook)})`);
  // A fresh load, no touch yet: a touch's end alone opens the sound.
  const { identifier: counting } = await page.send("Page.addScriptToEvaluateOnNewDocument", {
    source: `window.epochsSoundsMade = 0;
      const Made = window.AudioContext;
      window.AudioContext = function (...args) { window.epochsSoundsMade += 1; return new Made(...args); };`,
  });
  await load(page, url);
  await until(page, "epochsPage.stats.firstFrame !== null");
  await page.send("Page.removeScriptToEvaluateOnNewDocument", { identifier: counting });
  const soundsBefore = await evaluate(page, "window.epochsSoundsMade");
  await evaluate(page, `window.dispatchEvent(new Event("touchend"))`);
  check(soundsBefore === 0 && (await evaluate(page, "window.epochsSoundsMade")) === 1, "the sound is opened by a touch's end");
  // The page's own words in the language the address asks for, before the game draws; Portuguese of
  // any country reads as Brazilian, and a language the game lacks leaves English.
  for (const [asked, lang, tagline] of [
    ["de", "de", "Von den ersten Feldern bis zu den Sternen"],
    ["pt-PT", "pt-BR", "Dos primeiros campos às estrelas"],
    ["it", "en", "From the first fields to the stars"],
  ]) {
    await load(page, `${url}&lang=${asked}`);
    const shown = await evaluate(page, `[document.documentElement.lang, document.querySelector("#cover .line").textContent]`);
    check(shown[0] === lang && shown[1] === tagline, `?lang=${asked}: the page reads ${lang} ("${shown[1]}")`);
  }
  await load(page, url);
  check(errors.length === 0, "no script errors" + (errors.length ? ": " + errors.join("; ") : ""));
  if (process.env.SCREENSHOT) fs.writeFileSync(process.env.SCREENSHOT, await screenshot(page));
  await page.close();
  await server.stop();
});
