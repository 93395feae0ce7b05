// SPDX-License-Identifier: MIT
"use strict";
// Just enough of the Chrome DevTools Protocol to drive Debian's headless Chromium from a test: start
// it on a profile, open page targets, send commands and wait for events, and end it as a user would
// (close) or as a crash would (kill). Uses Debian's node-ws.
const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const WebSocket = require("ws");

// A fresh profile folder, for a browser started on it once or several times.
function makeProfile() {
  return fs.mkdtempSync(path.join(os.tmpdir(), "epochs-chromium-"));
}

// Chromium's helpers can still be writing into the profile for a moment after it quits; a folder left
// in the temporary directory is no failure of the page.
function removeProfile(profile) {
  try {
    fs.rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  } catch (error) {
    console.log(`note: left ${profile} behind (${error.code})`);
  }
}

// Starts Chromium and connects to its first tab. With `profile`, the browser runs on that folder and
// leaves it (to be started on again); without, on a fresh one that goes when the browser is closed.
async function launch(executable, { profile = null } = {}) {
  const folder = profile ?? makeProfile();
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--remote-debugging-port=0", `--user-data-dir=${folder}`];
  // Chromium's sandbox refuses to run as root; as anyone else it stays on.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  // In a process group of its own, so that a kill takes its helpers with it.
  const child = spawn(executable, [...args, "about:blank"], { stdio: ["ignore", "ignore", "pipe"], detached: true });
  const exited = new Promise((resolve) => child.once("exit", resolve));
  const browserUrl = await new Promise((resolve, reject) => {
    let text = "";
    const timer = setTimeout(() => reject(new Error("Chromium did not start: " + text)), 20000);
    child.stderr.on("data", (chunk) => {
      text += chunk;
      const found = /DevTools listening on (ws:\/\/\S+)/.exec(text);
      if (found) {
        clearTimeout(timer);
        resolve(found[1]);
      }
    });
    child.on("exit", (code) => reject(new Error(`Chromium quit (${code}): ${text}`)));
  });
  const port = new URL(browserUrl).port;
  const targets = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
  const page = await connect(targets.find((t) => t.type === "page").webSocketDebuggerUrl);
  const ended = async (signal) => {
    try {
      process.kill(signal === "SIGKILL" ? -child.pid : child.pid, signal);
    } catch (error) {
      if (error.code !== "ESRCH") throw error;
    }
    await exited;
    if (profile === null) removeProfile(folder);
  };
  // Another tab of the same browser, on the same profile.
  page.openTab = async () => {
    const target = await (await fetch(`http://127.0.0.1:${port}/json/new?about:blank`, { method: "PUT" })).json();
    return connect(target.webSocketDebuggerUrl);
  };
  page.close = () => ended("SIGTERM");
  // The browser and every helper process gone at once, with no chance to write anything more.
  page.kill = () => ended("SIGKILL");
  return page;
}

function connect(url) {
  const socket = new WebSocket(url, { perMessageDeflate: false });
  let next = 0;
  const pending = new Map();
  const listeners = [];
  socket.on("message", (data) => {
    const message = JSON.parse(data);
    if (message.id !== undefined && pending.has(message.id)) {
      const { resolve, reject } = pending.get(message.id);
      pending.delete(message.id);
      if (message.error) reject(new Error(JSON.stringify(message.error)));
      else resolve(message.result);
    } else if (message.method) {
      for (const listener of listeners) listener(message.method, message.params);
    }
  });
  // A browser killed under a test closes its sockets; what was still asked then gets no answer.
  socket.on("close", () => {
    for (const { reject } of pending.values()) reject(new Error("the browser went away"));
    pending.clear();
  });
  return new Promise((resolve, reject) => {
    socket.on("error", reject);
    socket.on("open", () =>
      resolve({
        send(method, params = {}) {
          const id = ++next;
          socket.send(JSON.stringify({ id, method, params }));
          return new Promise((ok, fail) => pending.set(id, { resolve: ok, reject: fail }));
        },
        on(listener) {
          listeners.push(listener);
        },
        off(listener) {
          const at = listeners.indexOf(listener);
          if (at >= 0) listeners.splice(at, 1);
        },
      }),
    );
  });
}

module.exports = { launch, makeProfile, removeProfile };
