"use strict";
// The page around the game: the canvas and its painting calls, the pointer, sound and vibration, the
// saved files in the browser's storage, and pausing when the page is hidden.

const epochsPage = (() => {
  const canvas = document.getElementById("game");
  const ctx = canvas.getContext("2d", { alpha: false });
  // What the program hands over once and names by number after that.
  const pictures = [];
  const texts = [];
  const paths = [];
  const widths = new Map();
  const colours = new Map();
  const fonts = [];
  let audio = null;
  const clips = new Map();
  let playingUntil = 0;
  // The context's fill, stroke, line width and font as last set, so that a frame sets each only when
  // it changes (setting one parses it); unknown after a restore.
  let fillNow = null;
  let strokeNow = null;
  let lineNow = null;
  let fontNow = null;
  const forgetState = () => {
    fillNow = strokeNow = lineNow = fontNow = null;
  };

  const css = (rgba) => {
    let colour = colours.get(rgba);
    if (colour === undefined) {
      colour = `rgba(${rgba >>> 24},${(rgba >>> 16) & 255},${(rgba >>> 8) & 255},${(rgba & 255) / 255})`;
      if (colours.size > 4096) colours.clear();
      colours.set(rgba, colour);
    }
    return colour;
  };
  const font = (em, bold) => {
    const key = 2 * em + (bold ? 1 : 0);
    return (fonts[key] ??= `${bold ? "bold " : ""}${em}px EpochsSans`);
  };
  const fillWith = (rgba) => {
    if (fillNow !== rgba) {
      ctx.fillStyle = css(rgba);
      fillNow = rgba;
    }
  };

  function roundedPath(path, x, y, w, h, r) {
    r = Math.max(0, Math.min(r, w / 2, h / 2));
    path.moveTo(x + r, y);
    path.arcTo(x + w, y, x + w, y + h, r);
    path.arcTo(x + w, y + h, x, y + h, r);
    path.arcTo(x, y + h, x, y, r);
    path.arcTo(x, y, x + w, y, r);
    path.closePath();
  }

  // A shape's outline as a path from its box's top left corner.
  function shapePath(kind, x, y, w, h, r) {
    const path = new Path2D();
    if (kind === 2) {
      path.ellipse(x + w / 2, y + h / 2, Math.max(0, w / 2), Math.max(0, h / 2), 0, 0, 2 * Math.PI);
    } else if (kind === 1 && r >= 0.5) {
      roundedPath(path, x, y, w, h, r);
    } else {
      path.rect(x, y, w, h);
    }
    return path;
  }

  // One shape's paths, made when first needed: its face (inside its frame, when it has one) and the
  // frame's band.
  function shapePaths(kind, w, h, radius, frame) {
    const band = Math.min(frame, w / 2, h / 2);
    let plain = null;
    let inner = null;
    let edge = null;
    return {
      frame,
      band,
      face(framed) {
        if (!framed) return (plain ??= shapePath(kind, 0, 0, w, h, radius));
        const under = frame / 2;
        return (inner ??= shapePath(kind, under, under, w - 2 * under, h - 2 * under, radius - under));
      },
      edge() {
        return (edge ??= shapePath(kind, band / 2, band / 2, w - band, h - band, radius - band / 2));
      },
    };
  }

  return {
    canvas,
    // For the page's own measurements: when the first frame was drawn (ms after navigation began), how
    // many frames have run, how many times something was drawn (a whole frame or one area of one) and
    // how many of those were whole frames.
    stats: { firstFrame: null, frames: 0, painted: 0, whole: 0 },
    measure(text, em, bold) {
      const key = font(em, bold) + "\u001f" + text;
      let w = widths.get(key);
      if (w === undefined) {
        ctx.font = font(em, bold);
        fontNow = null;
        w = Math.round(ctx.measureText(text).width);
        if (widths.size > 4096) widths.clear();
        widths.set(key, w);
      }
      return w;
    },
    keepText(id, text) {
      texts[id] = text;
    },
    keepPath(id, kind, w, h, radius, frame) {
      paths[id] = shapePaths(kind, w, h, radius, frame);
    },
    forget() {
      texts.length = 0;
      paths.length = 0;
    },
    begin(width, height, letterbox, x, y, w, h, background) {
      this.stats.painted += 1;
      this.stats.whole += 1;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.fillStyle = css(letterbox);
      ctx.fillRect(0, 0, width, height);
      ctx.fillStyle = css(background);
      ctx.fillRect(x, y, w, h);
      ctx.save();
      ctx.beginPath();
      ctx.rect(x, y, w, h);
      ctx.clip();
      forgetState();
    },
    // Only this rectangle is drawn again: cleared to the background, then whatever crosses it, clipped
    // to it.
    beginArea(x, y, w, h, background) {
      this.stats.painted += 1;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.save();
      ctx.beginPath();
      ctx.rect(x, y, w, h);
      ctx.clip();
      forgetState();
      fillWith(background);
      ctx.fillRect(x, y, w, h);
    },
    shape(id, x, y, w, h, fill, color, outline) {
      const shape = paths[id];
      const framed = (outline & 255) > 0 && shape.frame > 0;
      ctx.setTransform(1, 0, 0, 1, x, y);
      if ((color & 255) > 0 && fill > 0) {
        const part = fill < 1;
        if (part) {
          ctx.save();
          ctx.beginPath();
          ctx.rect(0, 0, w * Math.max(0, fill), h);
          ctx.clip();
        }
        fillWith(color);
        ctx.fill(shape.face(framed));
        if (part) {
          ctx.restore();
          forgetState();
        }
      }
      if (framed) {
        if (lineNow !== shape.band) ctx.lineWidth = lineNow = shape.band;
        if (strokeNow !== outline) {
          ctx.strokeStyle = css(outline);
          strokeNow = outline;
        }
        ctx.stroke(shape.edge());
      }
    },
    keepPicture(id, argb, side) {
      const image = new ImageData(side, side);
      const px = image.data;
      for (let i = 0; i < argb.length; ++i) {
        const v = argb[i];
        px[4 * i] = (v >>> 16) & 255;
        px[4 * i + 1] = (v >>> 8) & 255;
        px[4 * i + 2] = v & 255;
        px[4 * i + 3] = v >>> 24;
      }
      const picture = document.createElement("canvas");
      picture.width = side;
      picture.height = side;
      picture.getContext("2d").putImageData(image, 0, 0);
      pictures[id] = picture;
    },
    picture(id, x, y) {
      ctx.setTransform(1, 0, 0, 1, x, y);
      ctx.drawImage(pictures[id], 0, 0);
    },
    text(id, x, y, em, bold, color) {
      const key = 2 * em + (bold ? 1 : 0);
      if (fontNow !== key) {
        ctx.font = font(em, bold);
        fontNow = key;
      }
      fillWith(color);
      ctx.setTransform(1, 0, 0, 1, x, y);
      ctx.fillText(texts[id], 0, 0);
    },
    end() {
      ctx.restore();
      forgetState();
    },
    unlockAudio() {
      if (!audio) {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (Context) audio = new Context();
      }
      if (audio && audio.state === "suspended") audio.resume();
    },
    play(name, samples, rate) {
      if (!audio || audio.state !== "running") return;
      let buffer = clips.get(name);
      if (!buffer) {
        buffer = audio.createBuffer(1, samples.length, rate);
        buffer.copyToChannel(new Float32Array(samples), 0);
        clips.set(name, buffer);
      }
      const source = audio.createBufferSource();
      source.buffer = buffer;
      source.connect(audio.destination);
      source.start();
      playingUntil = Math.max(playingUntil, audio.currentTime + buffer.duration);
    },
    playing() {
      return audio !== null && audio.currentTime < playingUntil;
    },
    vibrate() {
      if (navigator.vibrate) navigator.vibrate(12);
    },
  };
})();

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

async function startEpochs(createEpochs) {
  const canvas = epochsPage.canvas;
  // The program compiles while the fonts arrive; text is measured only once both are in.
  const fonts = Promise.all([document.fonts.load("20px EpochsSans"), document.fonts.load("bold 20px EpochsSans")]);
  const [module] = await Promise.all([createEpochs(), fonts.catch(() => {})]);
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
      if (epochsPage.stats.firstFrame === null) epochsPage.stats.firstFrame = Math.round(performance.now());
      epochsPage.stats.frames += 1;
    }
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
}
