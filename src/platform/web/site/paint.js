// SPDX-License-Identifier: MIT
"use strict";
// The canvas and its painting calls, sound and vibration: what the program calls on the page.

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
    // how many of those were whole frames, and how many writes of the saved files the storage has kept.
    stats: { firstFrame: null, frames: 0, painted: 0, whole: 0, stored: 0 },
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
