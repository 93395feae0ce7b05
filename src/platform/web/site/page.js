"use strict";
// The page around the game: the pointer, the saved files in the browser's storage, and pausing when
// the page is hidden.

// The data folder lives in the browser's storage, one entry a file, mirrored after every frame that
// changed it; writes are synchronous, so a save made as the page hides is kept.
function makeSavedFiles(FS, folder) {
  const prefix = "epochs:" + folder + "/";
  // A file's bytes and its stored text as UTF-8 both ways, whole: the program's own reading of a file
  // as text would stop at a zero byte, which a damaged save may well hold.
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  // The browser may refuse the page any storage (storage blocked, some private windows): the game then
  // runs on the folder in memory, and says once that nothing outlives the page.
  let storage = null;
  try {
    storage = window.localStorage;
    void storage.length;
  } catch (error) {
    storage = null;
    console.warn(`epochs: this browser keeps no storage for the page (${error}); the game goes on, unsaved past this visit`);
  }
  const seen = new Map();
  let node = null;
  let folderTime = null;
  // Whether anything was written, renamed or removed in the folder since the last look, without
  // building a listing (this runs every frame).
  const touched = () => {
    if (node.timestamp !== folderTime) return true;
    for (const name in node.contents) {
      const file = node.contents[name];
      if (!FS.isDir(file.mode) && seen.get(name) !== file.timestamp) return true;
    }
    return false;
  };
  return {
    restore() {
      FS.mkdirTree(folder);
      for (let i = 0; storage !== null && i < storage.length; ++i) {
        const key = storage.key(i);
        if (key.startsWith(prefix)) {
          FS.writeFile(folder + "/" + key.slice(prefix.length), encoder.encode(storage.getItem(key)));
        }
      }
      node = FS.lookupPath(folder).node;
      folderTime = node.timestamp;
      for (const name in node.contents) seen.set(name, node.contents[name].timestamp);
    },
    persist() {
      if (storage === null || !touched()) return;
      folderTime = node.timestamp;
      const present = new Set();
      for (const name in node.contents) {
        const file = node.contents[name];
        if (FS.isDir(file.mode)) continue;
        present.add(name);
        if (seen.get(name) === file.timestamp) continue;
        // A refused write (the storage full) is tried again when the file next changes, not every frame.
        seen.set(name, file.timestamp);
        try {
          storage.setItem(prefix + name, decoder.decode(FS.readFile(folder + "/" + name)));
        } catch (error) {
          console.warn(`epochs: could not store ${name} (${error}); the game goes on, and stores it when it next changes`);
        }
      }
      for (const name of [...seen.keys()]) {
        if (!present.has(name)) {
          storage.removeItem(prefix + name);
          seen.delete(name);
        }
      }
    },
  };
}

// The files are served under names that carry their content's hash: `wasmFile` is the program's.
function startEpochs(createEpochs, wasmFile) {
  runEpochs(createEpochs, wasmFile).catch((error) => epochsFailed(error));
}

// Once the game draws, the page's own loading screen goes, and the files are kept for playing offline.
function epochsShown() {
  document.getElementById("cover").hidden = true;
  if ("serviceWorker" in navigator) {
    navigator.serviceWorker.register("sw.js").catch((error) => console.warn(`epochs: no offline play (${error})`));
  }
}

async function runEpochs(createEpochs, wasmFile) {
  const canvas = epochsPage.canvas;
  // The program compiles while the fonts arrive; text is measured only once both are in.
  const fonts = Promise.all([document.fonts.load("20px EpochsSans"), document.fonts.load("bold 20px EpochsSans")]);
  const program = createEpochs({ locateFile: (name) => (name.endsWith(".wasm") ? wasmFile : name) });
  const [module] = await Promise.all([program, fonts.catch(() => {})]);
  const files = makeSavedFiles(module.FS, "/data");
  files.restore();
  // A page address may fix the game's seed (?seed=N), as the command line's --seed does.
  const asked = Number.parseInt(new URLSearchParams(location.search).get("seed") ?? "", 10);
  module._epochs_start(Number.isSafeInteger(asked) && asked >= 0 ? asked : Math.floor(Math.random() * 4294967296));

  // Giving the canvas a size clears it, even the size it had, so the game then draws it all again.
  const fit = () => {
    const ratio = window.devicePixelRatio || 1;
    canvas.width = Math.round(canvas.clientWidth * ratio);
    canvas.height = Math.round(canvas.clientHeight * ratio);
    module._epochs_redraw();
  };
  fit();
  window.addEventListener("resize", fit);
  // The browser may drop a hidden canvas's pixels and give it back blank.
  canvas.addEventListener("contextrestored", () => module._epochs_redraw());

  // The first finger (or the mouse) is the pointer; others are ignored until it lifts.
  let pointer = null;
  // kind: 0 press, 1 move, 2 release; the event's place in canvas pixels.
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
    if (pointer !== null || (event.pointerType === "mouse" && event.button !== 0)) return;
    pointer = event.pointerId;
    canvas.setPointerCapture(event.pointerId);
    send(0, event);
    event.preventDefault();
  });
  canvas.addEventListener("pointermove", (event) => {
    if (event.pointerId === pointer) send(1, event);
  });
  const lift = (event) => {
    if (event.pointerId !== pointer) return;
    send(2, event);
    pointer = null;
  };
  canvas.addEventListener("pointerup", lift);
  canvas.addEventListener("pointercancel", lift);

  const keyName = (event) => {
    if (event.key === "Escape" || event.key === "GoBack") return "ESCAPE";
    if (/^[a-z]$/i.test(event.key)) return event.key.toUpperCase();
    if (event.code === "NumpadAdd") return "KP_PLUS";
    return null;
  };
  for (const [type, down] of [["keydown", 1], ["keyup", 0]]) {
    window.addEventListener(type, (event) => {
      const name = keyName(event);
      if (name === null || (down && event.repeat)) return;
      module.ccall("epochs_key", null, ["string", "number"], [name, down]);
    });
  }

  // Hiding the page is the app losing focus: the game pauses and saves, and the save is stored at once.
  let hidden = document.visibilityState === "hidden";
  const focus = (focused) => {
    module._epochs_focus(focused ? 1 : 0);
    files.persist();
  };
  document.addEventListener("visibilitychange", () => {
    hidden = document.visibilityState === "hidden";
    focus(!hidden);
  });
  window.addEventListener("pagehide", () => focus(false));

  let last = performance.now();
  const frame = (now) => {
    const seconds = Math.min(0.1, Math.max(0, (now - last) / 1000));
    last = now;
    if (!hidden) {
      module._epochs_frame(seconds, canvas.width, canvas.height);
      files.persist();
      if (epochsPage.stats.firstFrame === null) {
        epochsPage.stats.firstFrame = Math.round(performance.now());
        epochsShown();
      }
      epochsPage.stats.frames += 1;
    }
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
}
