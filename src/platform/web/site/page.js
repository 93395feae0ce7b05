"use strict";
// The page around the game: the canvas and its painting calls, the pointer, sound and vibration, the
// saved files in the browser's storage, and pausing when the page is hidden.

const epochsPage = (() => {
  const canvas = document.getElementById("game");
  const ctx = canvas.getContext("2d", { alpha: false });
  const pictures = new Map();
  const widths = new Map();
  let audio = null;
  const clips = new Map();
  let playingUntil = 0;

  const css = (rgba) =>
    `rgba(${rgba >>> 24},${(rgba >>> 16) & 255},${(rgba >>> 8) & 255},${(rgba & 255) / 255})`;
  const font = (em, bold) => `${bold ? "bold " : ""}${em}px EpochsSans`;

  function roundedPath(x, y, w, h, r) {
    r = Math.max(0, Math.min(r, w / 2, h / 2));
    ctx.beginPath();
    ctx.moveTo(x + r, y);
    ctx.arcTo(x + w, y, x + w, y + h, r);
    ctx.arcTo(x + w, y + h, x, y + h, r);
    ctx.arcTo(x, y + h, x, y, r);
    ctx.arcTo(x, y, x + w, y, r);
    ctx.closePath();
  }

  function shapePath(kind, x, y, w, h, r) {
    if (kind === 2) {
      ctx.beginPath();
      ctx.ellipse(x + w / 2, y + h / 2, Math.max(0, w / 2), Math.max(0, h / 2), 0, 0, 2 * Math.PI);
    } else if (kind === 1 && r >= 0.5) {
      roundedPath(x, y, w, h, r);
    } else {
      ctx.beginPath();
      ctx.rect(x, y, w, h);
    }
  }

  return {
    canvas,
    // For the page's own measurements: when the first frame was drawn (ms after navigation began) and
    // how many frames have run.
    stats: { firstFrame: null, frames: 0 },
    measure(text, em, bold) {
      const key = font(em, bold) + "\u001f" + text;
      let w = widths.get(key);
      if (w === undefined) {
        ctx.font = font(em, bold);
        w = Math.round(ctx.measureText(text).width);
        if (widths.size > 4096) widths.clear();
        widths.set(key, w);
      }
      return w;
    },
    begin(width, height, letterbox, x, y, w, h, background) {
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.fillStyle = css(letterbox);
      ctx.fillRect(0, 0, width, height);
      ctx.fillStyle = css(background);
      ctx.fillRect(x, y, w, h);
      ctx.save();
      ctx.beginPath();
      ctx.rect(x, y, w, h);
      ctx.clip();
    },
    shape(kind, x, y, w, h, radius, frame, fill, color, outline) {
      const framed = (outline & 255) > 0 && frame > 0;
      if ((color & 255) > 0 && fill > 0) {
        const under = framed ? frame / 2 : 0;
        ctx.save();
        if (fill < 1) {
          ctx.beginPath();
          ctx.rect(x, y, w * Math.max(0, fill), h);
          ctx.clip();
        }
        shapePath(kind, x + under, y + under, w - 2 * under, h - 2 * under, radius - under);
        ctx.fillStyle = css(color);
        ctx.fill();
        ctx.restore();
      }
      if (framed) {
        const band = Math.min(frame, w / 2, h / 2);
        shapePath(kind, x + band / 2, y + band / 2, w - band, h - band, radius - band / 2);
        ctx.lineWidth = band;
        ctx.strokeStyle = css(outline);
        ctx.stroke();
      }
    },
    keepPicture(key, argb, side) {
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
      pictures.set(key, picture);
    },
    picture(key, x, y, side) {
      const picture = pictures.get(key);
      if (picture) ctx.drawImage(picture, x, y, side, side);
    },
    text(text, x, y, em, bold, color) {
      ctx.font = font(em, bold);
      ctx.textBaseline = "alphabetic";
      ctx.fillStyle = css(color);
      ctx.fillText(text, x, y);
    },
    end() {
      ctx.restore();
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
  const seen = new Map();
  return {
    restore() {
      FS.mkdirTree(folder);
      for (let i = 0; i < localStorage.length; ++i) {
        const key = localStorage.key(i);
        if (key.startsWith(prefix)) FS.writeFile(folder + "/" + key.slice(prefix.length), localStorage.getItem(key));
      }
      for (const name of FS.readdir(folder)) {
        if (name !== "." && name !== "..") seen.set(name, FS.stat(folder + "/" + name).mtime.getTime());
      }
    },
    persist() {
      const present = new Set();
      for (const name of FS.readdir(folder)) {
        if (name === "." || name === "..") continue;
        const path = folder + "/" + name;
        const stat = FS.stat(path);
        if (FS.isDir(stat.mode)) continue;
        present.add(name);
        const time = stat.mtime.getTime();
        if (seen.get(name) === time) continue;
        try {
          localStorage.setItem(prefix + name, FS.readFile(path, { encoding: "utf8" }));
          seen.set(name, time);
        } catch (error) {
          console.warn("epochs: could not store " + name + ": " + error);
        }
      }
      for (const name of [...seen.keys()]) {
        if (!present.has(name)) {
          localStorage.removeItem(prefix + name);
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

  const fit = () => {
    const ratio = window.devicePixelRatio || 1;
    canvas.width = Math.round(canvas.clientWidth * ratio);
    canvas.height = Math.round(canvas.clientHeight * ratio);
  };
  fit();
  window.addEventListener("resize", fit);

  // The first finger (or the mouse) is the pointer; others are ignored until it lifts.
  let pointer = null;
  const at = (event) => {
    const box = canvas.getBoundingClientRect();
    return [
      ((event.clientX - box.left) * canvas.width) / box.width,
      ((event.clientY - box.top) * canvas.height) / box.height,
    ];
  };
  canvas.addEventListener("pointerdown", (event) => {
    epochsPage.unlockAudio();
    if (pointer !== null || (event.pointerType === "mouse" && event.button !== 0)) return;
    pointer = event.pointerId;
    canvas.setPointerCapture(event.pointerId);
    module._epochs_pointer(0, ...at(event));
    event.preventDefault();
  });
  canvas.addEventListener("pointermove", (event) => {
    if (event.pointerId === pointer) module._epochs_pointer(1, ...at(event));
  });
  const lift = (event) => {
    if (event.pointerId !== pointer) return;
    module._epochs_pointer(2, ...at(event));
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
