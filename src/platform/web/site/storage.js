// SPDX-License-Identifier: MIT
"use strict";
// The game's data folder kept in the browser's storage, one entry a file, mirrored after every frame
// that changed it. IndexedDB holds it, each change committed with strict durability: the browser has
// it on disk before the write counts as done, so a save survives the browser being killed a moment
// later. Where IndexedDB is refused, localStorage holds it; where the browser keeps nothing for the
// page (storage blocked, some private windows), the game runs on the folder in memory and says once
// that nothing outlives the page.

// localStorage keys, as the page kept the folder before it used IndexedDB.
const storedPrefix = "epochs:/data/";

function openFileDatabase() {
  return new Promise((resolve, reject) => {
    const opening = indexedDB.open("epochs", 1);
    opening.onupgradeneeded = () => opening.result.createObjectStore("files");
    opening.onsuccess = () => resolve(opening.result);
    opening.onerror = () => reject(opening.error);
  });
}

// Each store reads every file (name to bytes) and writes a set of changes (bytes, or null to remove)
// as one, resolving once they are kept.
function databaseStore(db) {
  const done = (request) =>
    new Promise((resolve, reject) => {
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  return {
    async readAll() {
      const store = db.transaction("files").objectStore("files");
      const [names, contents] = await Promise.all([done(store.getAllKeys()), done(store.getAll())]);
      return new Map(names.map((name, i) => [name, new Uint8Array(contents[i])]));
    },
    write(changes) {
      const writing = db.transaction("files", "readwrite", { durability: "strict" });
      const kept = new Promise((resolve, reject) => {
        writing.oncomplete = () => resolve();
        writing.onabort = () => reject(writing.error ?? new Error("the write was abandoned"));
      });
      const store = writing.objectStore("files");
      for (const [name, bytes] of changes) {
        if (bytes === null) store.delete(name);
        else store.put(bytes, name);
      }
      // Sent at once rather than when this task ends: a page torn down meanwhile still has it kept.
      writing.commit?.();
      return kept;
    },
  };
}

// A file's bytes and its stored text as UTF-8 both ways, whole: the program's own reading of a file as
// text would stop at a zero byte, which a damaged save may well hold.
function localStore(storage) {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  return {
    readAll() {
      const files = new Map();
      for (let i = 0; i < storage.length; ++i) {
        const key = storage.key(i);
        if (key.startsWith(storedPrefix)) files.set(key.slice(storedPrefix.length), encoder.encode(storage.getItem(key)));
      }
      return files;
    },
    write(changes) {
      for (const [name, bytes] of changes) {
        if (bytes === null) storage.removeItem(storedPrefix + name);
        else storage.setItem(storedPrefix + name, decoder.decode(bytes));
      }
      return Promise.resolve();
    },
  };
}

function usableLocalStorage() {
  try {
    const storage = window.localStorage;
    void storage.length;
    return storage;
  } catch {
    return null;
  }
}

// The store the page keeps its files in and what it holds. A save an older page kept in localStorage
// is taken into IndexedDB once, the first time IndexedDB holds nothing, and then let go of there.
async function loadSavedFiles() {
  let refused = null;
  try {
    const store = databaseStore(await openFileDatabase());
    let files = await store.readAll();
    const older = usableLocalStorage();
    if (files.size === 0 && older !== null) {
      const kept = localStore(older).readAll();
      if (kept.size > 0) {
        await store.write(kept);
        for (const name of kept.keys()) older.removeItem(storedPrefix + name);
        console.log(`epochs: took the save kept by an older page (${[...kept.keys()].join(", ")}) into IndexedDB`);
        files = kept;
      }
    }
    return { store, files };
  } catch (error) {
    refused = error;
  }
  const storage = usableLocalStorage();
  if (storage !== null) {
    console.warn(`epochs: IndexedDB is refused (${refused}); the game keeps its files in localStorage`);
    const store = localStore(storage);
    return { store, files: store.readAll() };
  }
  console.warn(`epochs: this browser keeps no storage for the page (${refused}); the game goes on, unsaved past this visit`);
  return { store: null, files: new Map() };
}

// Puts the stored files into the program's folder and mirrors the folder's changes back after each
// frame; `flush` resolves once every change handed to the store so far is kept.
function mirrorSavedFiles(FS, folder, { store, files }) {
  FS.mkdirTree(folder);
  for (const [name, bytes] of files) FS.writeFile(folder + "/" + name, bytes);
  const node = FS.lookupPath(folder).node;
  let folderTime = node.timestamp;
  const seen = new Map();
  for (const name in node.contents) seen.set(name, node.contents[name].timestamp);
  const writing = new Set();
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
  // A refused write (the storage full) is tried again when the file next changes, not every frame.
  const refused = (names, error) =>
    console.warn(`epochs: could not store ${names.join(", ")} (${error}); the game goes on, and stores it when it next changes`);
  return {
    persist() {
      if (store === null || !touched()) return;
      folderTime = node.timestamp;
      const changes = new Map();
      for (const name in node.contents) {
        const file = node.contents[name];
        if (FS.isDir(file.mode) || seen.get(name) === file.timestamp) continue;
        seen.set(name, file.timestamp);
        changes.set(name, FS.readFile(folder + "/" + name));
      }
      for (const name of [...seen.keys()]) {
        if (!(name in node.contents)) {
          changes.set(name, null);
          seen.delete(name);
        }
      }
      if (changes.size === 0) return;
      const names = [...changes.keys()];
      let kept;
      try {
        kept = store.write(changes);
      } catch (error) {
        kept = Promise.reject(error);
      }
      const settled = kept.then(
        () => (epochsPage.stats.stored += 1),
        (error) => refused(names, error),
      );
      writing.add(settled);
      settled.finally(() => writing.delete(settled));
    },
    flush() {
      return Promise.all([...writing]);
    },
  };
}
