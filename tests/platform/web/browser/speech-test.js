// SPDX-License-Identifier: MIT
"use strict";
// The page for a screen reader: a live region says in words what the board holds, what a move did,
// where the keys' cursor is and which control the keys focus, in the language the player chose in the settings; the canvas is described
// by the board's words, and the page's lang is the game's.
// Usage: node speech-test.js SITE   (the built site, build/web/site)
const { serve, evaluate, wait, until, load, openPhone, cellCentre, touchDrag, run } = require("./harness");

// Two food cards side by side and a third below the next cell: a move up merges the three.
const position = JSON.stringify({
  tutorialComplete: true,
  sourceFood: 20,
  beastRate: 0,
  activeEra: 0,
  activeGridObjects: [
    { gridX: 0, gridY: 6, cardType: 0, cardLevel: 1 },
    { gridX: 1, gridY: 6, cardType: 0, cardLevel: 1 },
    { gridX: 2, gridY: 7, cardType: 0, cardLevel: 1 },
  ],
});

const said = `[...document.querySelectorAll("#spoken p")].map((p) => p.textContent).join("\\n")`;

async function arrow(page, key) {
  const keyCode = { ArrowDown: 40, ArrowUp: 38, ArrowLeft: 37, ArrowRight: 39, Tab: 9 }[key];
  await page.send("Input.dispatchKeyEvent", { type: "keyDown", key, code: key, windowsVirtualKeyCode: keyCode });
  await wait(50);
  await page.send("Input.dispatchKeyEvent", { type: "keyUp", key, code: key, windowsVirtualKeyCode: keyCode });
}

run(async ({ check }) => {
  const server = await serve(process.argv[2]);
  const page = await openPhone();
  await page.send("Page.addScriptToEvaluateOnNewDocument", {
    source: `if (location.protocol === "http:" && sessionStorage.getItem("positioned") === null) {
      localStorage.setItem("epochs:/data/saveData.json", ${JSON.stringify(position)});
      localStorage.setItem("epochs:/data/settings.json", ${JSON.stringify(JSON.stringify({ language: "fr" }))});
      sessionStorage.setItem("positioned", "1");
    }`,
  });
  await load(page, `${server.origin}/index.html?seed=7`);
  check(await until(page, `(${said}).includes("Sur le plateau")`), "the board is said in the settings' language");
  const opening = await evaluate(page, said);
  check(opening.includes("3 cartes nourriture de niveau 1"), `what the board holds: ${opening}`);
  const food = Number((/Nourriture (\d+), 1 par tour/.exec(opening) ?? [])[1]);
  check(Number.isInteger(food), `and the counters: ${opening}`);
  check(opening.includes("27 cases vides, 18 cases sous les nuages"), `and what is empty and covered: ${opening}`);
  check((await evaluate(page, `document.documentElement.lang`)) === "fr", "the page's lang is the game's");
  const region = await evaluate(page, `(() => { const r = document.getElementById("spoken");
    return r.getAttribute("aria-live") + " " + getComputedStyle(r).width; })()`);
  check(region === "polite 1px", `a polite live region, not drawn (${region})`);
  const described = await evaluate(page, `document.getElementById(
    document.getElementById("game").getAttribute("aria-describedby")).textContent`);
  check(described.includes("Sur le plateau"), `the canvas is described by the board's words: ${described}`);

  await touchDrag(page, cellCentre(page.size, 2, 7), cellCentre(page.size, 2, 6));
  const merged = "3 cartes nourriture fusionnent en une carte nourriture de niveau 1, +3 nourriture.";
  check(await until(page, `(${said}).includes(${JSON.stringify(merged)})`), "what the move did");
  check(await until(page, `(${said}).includes("Nourriture ${food + 2},")`), `the counters after it: ${await evaluate(page, said)}`);

  await arrow(page, "ArrowDown");
  check(
    await until(page, `(${said}).includes("Colonne 3, ligne 6")`),
    `the keys' cursor says its cell: ${(await evaluate(page, said)).split("\n").pop()}`,
  );
  // Tab takes the focus to the shown controls, each said by its label; the restart button among them.
  const focusSaid = `/^(Lance gratuite|Recommencer), bouton\\.$/.test((${said}).split("\\n").pop())`;
  await arrow(page, "Tab");
  check(
    await until(page, focusSaid),
    `the focused control says its label: ${(await evaluate(page, said)).split("\n").pop()}`,
  );
  const kept = await evaluate(page, `document.querySelectorAll("#spoken p").length`);
  check(kept <= 8, `only the last few sentences stay (${kept})`);
  check(page.errors.length === 0, "no script errors" + (page.errors.length ? ": " + page.errors.join("; ") : ""));
  await page.close();
  await server.stop();
});
