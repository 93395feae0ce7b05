"use strict";
// Just enough of the Chrome DevTools Protocol to drive Debian's headless Chromium from a test: start
// it, open a page target, send commands and wait for events. Uses Debian's node-ws.
const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const WebSocket = require("ws");

async function launch(executable) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "epochs-chromium-"));
  const child = spawn(
    executable,
    ["--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run", "--remote-debugging-port=0",
     `--user-data-dir=${profile}`, "about:blank"],
    { stdio: ["ignore", "ignore", "pipe"] },
  );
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
  const page = targets.find((t) => t.type === "page");
  const session = await connect(page.webSocketDebuggerUrl);
  session.close = async () => {
    const gone = new Promise((resolve) => child.once("exit", resolve));
    child.kill();
    await gone;
    // Chromium's helpers can still be writing into the profile for a moment after it quits; a folder
    // left in the temporary directory is no failure of the page.
    try {
      fs.rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
    } catch (error) {
      console.log(`note: left ${profile} behind (${error.code})`);
    }
  };
  return session;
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
      }),
    );
  });
}

module.exports = { launch };
