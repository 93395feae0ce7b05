// SPDX-License-Identifier: MIT
"use strict";
// One tab at a time plays the saved game, as one window at a time plays a data folder: the tab that
// holds the lock "epochs-save". A tab that finds it held says so and waits; asked to play there, it
// asks the holder to save and stop, and plays once the holder lets go. A holder that does not answer
// in time (frozen, or stuck) has the lock taken from it, and stops at once without writing again.
//
// `waiting()` is called when the lock is not had at once, `asked()` (which resolves once the game is
// saved and stopped) when another tab asks for it, `lost()` when it was taken. The returned `held`
// resolves once this tab holds the lock; `takeOver()` asks for it.
const lockName = "epochs-save";
const waitBeforeSaying = 400;
const waitForHolder = 3000;

function oneWriter({ waiting, asked, lost }) {
  if (!navigator.locks) {
    console.warn("epochs: this browser cannot tell this tab from another one playing the same game (no Web Locks); each plays on");
    return { held: Promise.resolve(), takeOver() {} };
  }
  const channel = "BroadcastChannel" in window ? new BroadcastChannel("epochs") : null;
  let holding = false;
  let letGo = null;
  let queued = new AbortController();
  let granted = null;
  const held = new Promise((resolve) => (granted = resolve));
  const ask = (options) =>
    navigator.locks
      .request(lockName, options, () => {
        holding = true;
        granted();
        return new Promise((resolve) => (letGo = resolve));
      })
      .catch((error) => {
        // A request of ours given up (when we took the lock instead) ends so too; only a lock we held
        // being taken is a loss.
        if (holding && error.name === "AbortError") {
          holding = false;
          lost();
        }
      });
  ask({ signal: queued.signal });
  setTimeout(() => holding || waiting(), waitBeforeSaying);
  if (channel !== null) {
    channel.onmessage = async (event) => {
      if (!holding || event.data !== "take-over") return;
      holding = false;
      await asked();
      letGo();
    };
  }
  return {
    held,
    takeOver() {
      if (holding) return;
      if (channel !== null) channel.postMessage("take-over");
      setTimeout(() => {
        if (holding) return;
        queued.abort();
        queued = new AbortController();
        ask({ steal: true });
      }, channel !== null ? waitForHolder : 0);
    },
  };
}
