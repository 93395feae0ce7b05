// SPDX-License-Identifier: MIT
"use strict";
// The page around the game: starting it once this tab may write the saved game, the pointer and keys,
// the saved files in the browser's storage, and pausing when the page is hidden.

// The files are served under names that carry their content's hash: `wasmFile` is the program's.
function startEpochs(createEpochs, wasmFile) {
  runEpochs(createEpochs, wasmFile).catch((error) => epochsFailed(error));
}

// Shows one of the page's own screens over the game ("cover", "problem", "elsewhere"), or none.
function epochsScreen(shown) {
  for (const name of ["cover", "problem", "elsewhere"]) document.getElementById(name).hidden = name !== shown;
}

// Once the game draws, the page's own loading screen goes, and the files are kept for playing offline.
function epochsShown() {
  epochsScreen(null);
  if (navigator.storage?.persist) navigator.storage.persist().catch(() => {});
  if ("serviceWorker" in navigator) {
    navigator.serviceWorker.register("sw.js").catch((error) => console.warn(`epochs: no offline play (${error})`));
  }
}

// Asked for on the other-tab screen: the page loads again and takes the game over at once. The tab's
// own storage may be refused too, and then the page asks nothing of it.
const takeOverFlag = "epochs:take-over";
function tabFlag(set) {
  try {
    if (set) sessionStorage.setItem(takeOverFlag, "1");
    const had = sessionStorage.getItem(takeOverFlag) !== null;
    if (!set) sessionStorage.removeItem(takeOverFlag);
    return had;
  } catch {
    return false;
  }
}

async function runEpochs(createEpochs, wasmFile) {
  const canvas = epochsPage.canvas;
  // Set once another tab has taken the game: this one draws, steps and stores nothing more.
  let stopped = false;
  // Until the game runs there is nothing to save.
  let stop = () => {
    stopped = true;
    return Promise.resolve();
  };
  const playHere = document.getElementById("play-here");
  const writer = oneWriter({
    waiting: () => epochsScreen("elsewhere"),
    asked: async () => {
      await stop(true);
      epochsScreen("elsewhere");
    },
    lost: () => {
      stop(false);
      epochsScreen("elsewhere");
    },
  });
  playHere.addEventListener("click", () => {
    if (stopped) {
      tabFlag(true);
      location.reload();
    } else {
      playHere.disabled = true;
      writer.takeOver();
    }
  });
  if (tabFlag(false)) writer.takeOver();
  // The program compiles while the fonts arrive and the saved files are read; text is measured only
  // once the fonts are in.
  const fonts = Promise.all([document.fonts.load("20px EpochsSans"), document.fonts.load("bold 20px EpochsSans")]);
  const program = createEpochs({ locateFile: (name) => (name.endsWith(".wasm") ? wasmFile : name) });
  const saved = writer.held.then(loadSavedFiles);
  const [module, stored] = await Promise.all([program, saved, fonts.catch(() => {})]);
  if (stopped) return;
  epochsScreen("cover");
  const files = mirrorSavedFiles(module.FS, "/data", stored);
  // A page address may fix the game's seed (?seed=N), as the command line's --seed does.
  const address = new URLSearchParams(location.search);
  const asked = Number.parseInt(address.get("seed") ?? "", 10);
  // The game speaks the first of the browser's languages it is written in; ?lang=de chooses, as --lang does.
  const named = address.get("lang");
  const languages = named ?? (navigator.languages ?? [navigator.language]).join(":");
  module.ccall("epochs_language", null, ["string", "number"], [languages, named === null ? 0 : 1]);
  // Less motion, unless the player chose otherwise in the game's settings.
  const calm = window.matchMedia?.("(prefers-reduced-motion: reduce)");
  module._epochs_reduced_motion(calm?.matches ? 1 : 0);
  calm?.addEventListener?.("change", () => module._epochs_reduced_motion(calm.matches ? 1 : 0));
  module._epochs_start(Number.isSafeInteger(asked) && asked >= 0 ? asked : Math.floor(Math.random() * 4294967296));

  // What the game says in words goes to the live region, a paragraph a sentence, the last few kept; the
  // board's description beside it follows, and the page's language is the one the game speaks.
  const spoken = document.getElementById("spoken");
  const board = document.getElementById("board");
  const speak = () => {
    const said = module.ccall("epochs_spoken", "string", [], []);
    if (!said) return;
    for (const line of said.split("\n")) {
      const paragraph = document.createElement("p");
      paragraph.textContent = line;
      spoken.append(paragraph);
    }
    while (spoken.childElementCount > 8) spoken.firstElementChild.remove();
    board.textContent = module.ccall("epochs_described", "string", [], []);
    const language = module.ccall("epochs_language_code", "string", [], []);
    if (document.documentElement.lang !== language) {
      document.documentElement.lang = language;
      window.epochsManifestFor?.(language);
    }
  };

  // The game steps only while it has something to do, as the window does: after a frame that drew
  // nothing on a still board the page waits for input or for the game's next timed event, and steps
  // that event at once rather than in an animation frame of its own.
  let scheduled = false;
  let timer = null;
  let hidden = document.visibilityState === "hidden";
  let last = performance.now();
  const frame = () => {
    scheduled = false;
    timer = null;
    if (stopped || hidden) return;
    // The clock read now, not the animation frame's start: a timed event woken for is then never
    // a hair short of due.
    const now = performance.now();
    const rest = module._epochs_frame(Math.max(0, (now - last) / 1000), canvas.width, canvas.height);
    last = now;
    files.persist();
    speak();
    if (epochsPage.stats.firstFrame === null) {
      epochsPage.stats.firstFrame = Math.round(now);
      epochsShown();
    }
    epochsPage.stats.frames += 1;
    if (rest <= 0) {
      wake();
    } else if (Number.isFinite(rest)) {
      // Rounded up, so the page wakes in the frame that is due rather than just before it.
      timer = setTimeout(frame, Math.ceil(rest * 1000));
    }
  };
  const wake = () => {
    if (timer !== null) clearTimeout(timer);
    timer = null;
    if (scheduled || stopped || hidden) return;
    scheduled = true;
    requestAnimationFrame(frame);
  };

  // Giving the canvas a size clears it, even the size it had, so the game then draws it all again.
  const fit = () => {
    const ratio = window.devicePixelRatio || 1;
    canvas.width = Math.round(canvas.clientWidth * ratio);
    canvas.height = Math.round(canvas.clientHeight * ratio);
    module._epochs_redraw();
    wake();
  };
  fit();
  window.addEventListener("resize", fit);
  // The browser may drop a hidden canvas's pixels and give it back blank.
  canvas.addEventListener("contextrestored", () => {
    module._epochs_redraw();
    wake();
  });

  // The first finger (or the mouse) is the pointer; others are ignored until it lifts.
  let pointer = null;
  // kind: 0 press, 1 move, 2 release, 3 cancel; the event's place in canvas pixels.
  const send = (kind, event) => {
    const box = canvas.getBoundingClientRect();
    module._epochs_pointer(
      kind,
      ((event.clientX - box.left) * canvas.width) / box.width,
      ((event.clientY - box.top) * canvas.height) / box.height,
    );
  };
  canvas.addEventListener("pointerdown", (event) => {
    epochsPage.unlockAudio();
    if (stopped) return;
    if (pointer !== null || (event.pointerType === "mouse" && event.button !== 0)) return;
    pointer = event.pointerId;
    canvas.setPointerCapture(event.pointerId);
    send(0, event);
    wake();
    event.preventDefault();
  });
  canvas.addEventListener("pointermove", (event) => {
    if (event.pointerId !== pointer || stopped) return;
    send(1, event);
    wake();
  });
  // A touch the browser takes for a gesture of its own ends in a cancel, which undoes what it began: a
  // card held goes back to its cell.
  const lift = (kind) => (event) => {
    if (event.pointerId !== pointer || stopped) return;
    send(kind, event);
    pointer = null;
    wake();
  };
  canvas.addEventListener("pointerup", lift(2));
  canvas.addEventListener("pointercancel", lift(3));
  // Phones let a page sound only from a tap's end (some only from touchend), not from its start.
  for (const type of ["pointerup", "touchend"]) window.addEventListener(type, () => epochsPage.unlockAudio(), { passive: true });
  // A long press is held for a drag here, not taken for the browser's menu.
  window.addEventListener("contextmenu", (event) => event.preventDefault());

  // The letters and the keypad's plus are the developer's shortcuts (the next era, a technology panel
  // at once, ...): the page passes them only when its address asks for them (?developer), as the
  // window takes them only with --developer. The back key and the keys of play by keyboard (which the
  // browser would otherwise take to scroll or move its focus) are the player's.
  const developer = new URLSearchParams(location.search).has("developer");
  const playKeys = {
    ArrowUp: "UP", ArrowDown: "DOWN", ArrowLeft: "LEFT", ArrowRight: "RIGHT",
    " ": "SPACE", Enter: "RETURN", Tab: "TAB", PageUp: "PAGEUP", PageDown: "PAGEDOWN",
  };
  const keyName = (event) => {
    if (event.key === "Escape" || event.key === "GoBack") return "ESCAPE";
    if (event.key in playKeys) return playKeys[event.key];
    // Held with Tab, it moves the focus backwards; the browser keeps its own use of it.
    if (event.key === "Shift") return "SHIFT";
    if (/^[0-9]$/.test(event.key)) return event.key;
    if (!developer) return null;
    if (/^[a-z]$/i.test(event.key)) return event.key.toUpperCase();
    if (event.code === "NumpadAdd") return "KP_PLUS";
    return null;
  };
  for (const [type, down] of [["keydown", 1], ["keyup", 0]]) {
    window.addEventListener(type, (event) => {
      const name = keyName(event);
      if (name === null || stopped) return;
      if (event.key in playKeys) event.preventDefault();
      if (down && event.repeat) return;
      module.ccall("epochs_key", null, ["string", "number"], [name, down]);
      wake();
    });
  }

  // Hiding the page is the app losing focus: the game pauses and saves, and the save is stored at once.
  // The time it stays hidden does not pass in the game.
  const focus = (focused) => {
    if (stopped) return;
    module._epochs_focus(focused ? 1 : 0);
    files.persist();
    if (focused) last = performance.now();
    wake();
  };
  document.addEventListener("visibilitychange", () => {
    hidden = document.visibilityState === "hidden";
    focus(!hidden);
  });
  window.addEventListener("pagehide", () => focus(false));

  // Another tab plays now: with `save`, the game saves first, as when the page hides, and this resolves
  // once the save is kept.
  stop = (save) => {
    if (save) focus(false);
    stopped = true;
    canvas.style.visibility = "hidden";
    return files.flush();
  };

  wake();
}
