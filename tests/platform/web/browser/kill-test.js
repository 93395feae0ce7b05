// SPDX-License-Identifier: MIT
"use strict";
// Saves that survive the browser: a move is played, and 100 ms after the page has stored it the whole
// browser is killed (every process at once, as a crash or the system would); Chromium started again on
// the same profile shows the move. Then the same with the page's renderer crashing instead.
// Usage: node kill-test.js SITE   (the built site, build/web/site)
const { chromium, serve, evaluate, wait, until, load, phone, cellCentre, touchDrag, cardFace, isFood, storedFiles,
  run, mergeWaiting: position, foodIn: food } = require("./harness");
const { launch, makeProfile, removeProfile } = require("./cdp");

run(async ({ check }) => {
  const server = await serve(process.argv[2]);
  const url = `${server.origin}/index.html?seed=7`;
  const profile = makeProfile();
  const open = async () => phone(await launch(chromium, { profile }));

  let page = await open();
  await page.send("Page.addScriptToEvaluateOnNewDocument", {
    source: `if (location.protocol === "http:" && localStorage.getItem("positioned") === null) {
      localStorage.setItem("epochs:/data/saveData.json", ${JSON.stringify(position)});
      localStorage.setItem("positioned", "1");
    }`,
  });
  await load(page, url);
  check(await until(page, "epochsPage.stats.firstFrame !== null"), "the page plays");
  await wait(2500);
  const storedBefore = await evaluate(page, "epochsPage.stats.stored");
  await touchDrag(page, cellCentre(page.size, 2, 1), cellCentre(page.size, 2, 0));
  check(await until(page, `epochsPage.stats.stored > ${storedBefore}`, 10000), "the move is stored once it has settled");
  await wait(100);
  await page.kill();

  page = await open();
  await load(page, url);
  check(await until(page, "epochsPage.stats.firstFrame !== null"), "Chromium started again on the same profile plays");
  await wait(2500);
  check(isFood(await cardFace(page, 2, 0)) && !isFood(await cardFace(page, 0, 0)), "the move played before the kill is there");
  const kept = (await evaluate(page, storedFiles))["saveData.json"];
  check(kept !== undefined && food(kept) !== 20, `and so is what it cost (food ${kept && food(kept)}, was 20)`);

  // The renderer crashes: the tab is gone, the browser stays. Another move, then the crash.
  const storedNow = await evaluate(page, "epochsPage.stats.stored");
  await touchDrag(page, cellCentre(page.size, 2, 0), cellCentre(page.size, 3, 0));
  check(await until(page, `epochsPage.stats.stored > ${storedNow}`, 10000), "a second move is stored once it has settled");
  const beforeCrash = (await evaluate(page, storedFiles))["saveData.json"];
  // A crashed renderer never answers the command.
  page.send("Page.crash").catch(() => {});
  await wait(1000);
  const tab = await phone(await page.openTab());
  await load(tab, url);
  check(await until(tab, "epochsPage.stats.firstFrame !== null"), "a new tab after the renderer crashed plays");
  await wait(2500);
  check(isFood(await cardFace(tab, 3, 0)) && !isFood(await cardFace(tab, 2, 0)), "the move played before the crash is there");
  check((await evaluate(tab, storedFiles))["saveData.json"] === beforeCrash, "and the save is the one stored before the crash");

  check(tab.errors.length === 0, "no script errors" + (tab.errors.length ? ": " + tab.errors.join("; ") : ""));
  await page.close();
  removeProfile(profile);
  await server.stop();
});
