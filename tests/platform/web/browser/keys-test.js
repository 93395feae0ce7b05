// SPDX-License-Identifier: MIT
"use strict";
// The developer's shortcut keys reach the game only when the page's address asks for them, as the
// window takes them only with --developer: a player who types "t" stays in the era they are in.
// Usage: node keys-test.js SITE   (the built site, build/web/site)
const { serve, evaluate, wait, until, load, openPhone, storedFiles, run } = require("./harness");

// A game in the ancient era, the lesson done.
const position = JSON.stringify({
  tutorialComplete: true,
  sourceFood: 20,
  beastRate: 0,
  activeEra: 0,
  activeGridObjects: [{ gridX: 4, gridY: 6, cardType: 1, cardLevel: 1 }],
});

const playing = "epochsPage.stats.firstFrame !== null";

// A key pressed and let go as a keyboard does it.
async function press(page, key) {
  const code = `Key${key.toUpperCase()}`;
  const keyCode = key.toUpperCase().charCodeAt(0);
  await page.send("Input.dispatchKeyEvent", { type: "keyDown", key, code, text: key, windowsVirtualKeyCode: keyCode });
  await wait(50);
  await page.send("Input.dispatchKeyEvent", { type: "keyUp", key, code, windowsVirtualKeyCode: keyCode });
}

run(async ({ check }) => {
  const server = await serve(process.argv[2]);
  const page = await openPhone();
  await page.send("Page.addScriptToEvaluateOnNewDocument", {
    source: `if (location.protocol === "http:" && sessionStorage.getItem("positioned") === null) {
      localStorage.setItem("epochs:/data/saveData.json", ${JSON.stringify(position)});
      sessionStorage.setItem("positioned", "1");
    }`,
  });
  // Plays the page at `address`, presses "t" (the next era, for a developer) and leaves the page,
  // which saves; gives the era the game was left in.
  const eraAfterT = async (address) => {
    await load(page, address);
    check(await until(page, playing), `${address}: the game plays`);
    await wait(2500);
    await press(page, "t");
    await wait(3000);
    await evaluate(page, `window.dispatchEvent(new PageTransitionEvent("pagehide"))`);
    await wait(1000);
    const saved = (await evaluate(page, storedFiles))["saveData.json"];
    return saved === undefined ? null : JSON.parse(saved).activeEra;
  };
  const era = await eraAfterT(`${server.origin}/index.html?seed=7`);
  check(era === 0, `a player's page keeps the era when "t" is typed (era ${era})`);
  const developerEra = await eraAfterT(`${server.origin}/index.html?seed=7&developer`);
  check(developerEra === 1, `a page asked for the developer's keys jumps to the next era on "t" (era ${developerEra})`);
  check(page.errors.length === 0, "no script errors" + (page.errors.length ? ": " + page.errors.join("; ") : ""));
  await page.close();
  await server.stop();
});
