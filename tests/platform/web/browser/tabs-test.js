// SPDX-License-Identifier: MIT
"use strict";
// One saved game, one tab playing it: two real tabs of one Chromium on one profile. The second tab
// says the game is open in another tab and starts nothing; "Play here" has the first tab save and
// stop, and the second plays on from that save. The first tab then takes the game back the same way,
// and a tab that does not answer is stopped without writing again.
// Usage: node tabs-test.js SITE   (the built site, build/web/site)
const { serve, evaluate, wait, until, load, phone, openPhone, cellCentre, touchDrag, cardFace, isFood, storedFiles,
  run, mergeWaiting: position, foodIn: food } = require("./harness");

const shown = (id) => `(() => {
  const element = document.getElementById(${JSON.stringify(id)});
  return !element.hidden && element.getBoundingClientRect().width > 0;
})()`;
const playing = `epochsPage.stats.firstFrame !== null && document.getElementById("game").style.visibility !== "hidden"`;
// The player comes to the tab and taps the button: a tab in the background gets no touches.
async function tapButton(page, id) {
  await page.send("Page.bringToFront");
  const box = await evaluate(page, `(() => {
    const b = document.getElementById(${JSON.stringify(id)}).getBoundingClientRect();
    return { x: b.left + b.width / 2, y: b.top + b.height / 2 };
  })()`);
  await page.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [box] });
  await page.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

run(async ({ check }) => {
  const server = await serve(process.argv[2]);
  const url = `${server.origin}/index.html?seed=7`;
  const first = await openPhone();
  await first.send("Page.addScriptToEvaluateOnNewDocument", {
    source: `if (location.protocol === "http:" && sessionStorage.getItem("positioned") === null) {
      localStorage.setItem("epochs:/data/saveData.json", ${JSON.stringify(position)});
      sessionStorage.setItem("positioned", "1");
    }`,
  });
  await load(first, url);
  check(await until(first, playing), "the first tab plays");
  await wait(2500);
  await touchDrag(first, cellCentre(first.size, 2, 1), cellCentre(first.size, 2, 0));
  await wait(2500);
  check(isFood(await cardFace(first, 2, 0)) && !isFood(await cardFace(first, 0, 0)), "the first tab plays a merge");

  const second = await phone(await first.openTab());
  await load(second, url);
  check(await until(second, shown("elsewhere"), 5000), "a second tab says the game is open in another tab");
  await wait(1000);
  check((await evaluate(second, "epochsPage.stats.firstFrame")) === null && (await evaluate(second, shown("elsewhere"))),
    "and starts nothing while the first one plays");
  check(!(await evaluate(first, shown("elsewhere"))), "the first tab plays on meanwhile");

  await tapButton(second, "play-here");
  check(await until(second, playing, 10000), "Play here in the second tab starts the game there");
  check(await until(first, shown("elsewhere"), 5000), "and the first tab says the game is open in another tab");
  const storedByFirst = await evaluate(first, "epochsPage.stats.stored");
  await wait(3000);
  check(isFood(await cardFace(second, 2, 0)) && !isFood(await cardFace(second, 0, 0)),
    "the second tab plays on from the first one's save: its merge is there");
  const kept = (await evaluate(second, storedFiles))["saveData.json"];
  check(kept !== undefined && food(kept) !== 20, `the merge's cost was saved when the first tab stopped (food ${kept && food(kept)})`);

  // The first tab takes the game back: it loads again and asks for it.
  await evaluate(second, `window.dispatchEvent(new PageTransitionEvent("pagehide"))`);
  await wait(500);
  const secondKept = (await evaluate(second, storedFiles))["saveData.json"];
  check((await evaluate(first, "epochsPage.stats.stored")) === storedByFirst, "the stopped tab stores nothing more");
  const reloaded = new Promise((resolve) => first.on((method) => method === "Page.loadEventFired" && resolve(true)));
  await tapButton(first, "play-here");
  check(await Promise.race([reloaded, wait(10000).then(() => false)]), "Play here in a stopped tab loads it again");
  check(await until(first, playing, 10000), "Play here in the first tab takes the game back");
  check(await until(second, shown("elsewhere"), 5000), "and the second tab stops");
  await wait(1000);
  check((await evaluate(first, storedFiles))["saveData.json"] === secondKept, "the first tab plays on from the second one's save");

  // A tab that does not answer (it hears no other tab) has the game taken from it after a while, and
  // stops there without saving over the tab that took it.
  await first.send("Page.addScriptToEvaluateOnNewDocument", { source: "delete window.BroadcastChannel;" });
  await load(first, url);
  check(await until(first, playing, 10000), "a tab that hears no other tab plays once it holds the game");
  const third = await phone(await first.openTab());
  await load(third, url);
  check(await until(third, shown("elsewhere"), 5000), "a third tab waits");
  await tapButton(third, "play-here");
  check(await until(third, playing, 10000), "asked to play, it gets no answer and takes the game all the same");
  check(await until(first, shown("elsewhere"), 5000), "and the tab it was taken from stops");
  const thirdKept = (await evaluate(third, storedFiles))["saveData.json"];
  await wait(1000);
  check((await evaluate(third, storedFiles))["saveData.json"] === thirdKept && (await evaluate(first, "epochsPage.stats.frames")) ===
    (await wait(500), await evaluate(first, "epochsPage.stats.frames")), "the stopped tab neither steps nor stores");

  for (const page of [first, second, third]) {
    check(page.errors.length === 0, "no script errors" + (page.errors.length ? ": " + page.errors.join("; ") : ""));
  }
  await first.close();
  await server.stop();
});
