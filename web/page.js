// The page's side of the game: the one-tab lock, the data folder in
// IndexedDB, the settings, the canvas and its events, and the test hooks.
// Runs before the program starts (emscripten's --pre-js), in the page only.
if (typeof window === 'object') (function () {
  'use strict';
  var MAX_PIXEL_RATIO = 2;  // a frame at 3x costs more than a phone's frame budget
  var LOCK_WAIT_MS = 2000;
  var params = new URLSearchParams(location.search);
  var $ = function (id) { return document.getElementById(id); };

  function line(text) {  // one clear line on the screen
    var el = $('cardova-line');
    el.textContent = text;
    el.hidden = false;
  }
  function shown(id) { $(id).hidden = false; }
  // ?trace: where the start-up's time goes, on the console, the program's steps too.
  var tracing = params.has('trace');
  function mark(step) {
    if (tracing) console.log('start-up: ' + step + ' (' + performance.now().toFixed(0) + ' ms since navigation)');
  }
  mark('page script');
  if (tracing) {
    var streaming = WebAssembly.instantiateStreaming;
    WebAssembly.instantiateStreaming = function (r, i) {
      mark('wasm response');
      return streaming(r, i).then(function (x) { mark('wasm compiled'); return x; });
    };
  }

  Module.canvas = $('canvas');
  Module.print = function (t) { console.log(t); };
  Module.printErr = function (t) { console.log(t); };
  var args = ['--data-dir', '/data', '--config', '/settings.json'];
  var seed = params.get('seed');
  if (seed !== null) {
    if (/^[0-9]{1,19}$/.test(seed)) args.push('--seed', seed);
    else console.log('cardova: ?seed=' + seed + ' is not a number; the shuffle is not fixed');
  }
  Module.arguments = args;
  Module.cardovaStorageOk = false;

  // --- Start: lock, settings, data folder; the program waits for all three.
  function sameOrigin(address) {
    try { return new URL(address, location.href).origin === location.origin; } catch (e) { return false; }
  }
  function resolved(address) { return address && !/^[a-z]+:/i.test(address) ? new URL(address, location.href).href : address; }

  // The settings' text (null: the defaults), fetched while the program downloads.
  function fetchSettings() {
    var file = params.get('config') || 'settings.json';
    if (!sameOrigin(file)) {
      console.log('cardova: ?config=' + file + ' is not on this site; the defaults apply');
      return Promise.resolve(null);
    }
    return fetch(file, {cache: 'no-cache'}).then(function (r) {
      if (!r.ok) throw new Error('status ' + r.status);
      return r.text();
    }).then(function (text) {
      mark('settings');
      try {
        var s = JSON.parse(text);
        // Addresses relative to the site are read from the site.
        if (s && typeof s === 'object' && !Array.isArray(s)) {
          ['remoteSettingsSource', 'probeAddress'].forEach(function (k) {
            if (typeof s[k] === 'string') s[k] = resolved(s[k]);
          });
          return JSON.stringify(s);
        }
      } catch (e) { /* the program says what is wrong with it */ }
      return text;
    }).catch(function (e) {
      console.log('cardova: the settings ' + file + ' cannot be read (' + e.message + '); the defaults apply');
      return null;
    });
  }

  // The game plays on in memory; one line says that nothing is kept.
  function memoryOnly(why) {
    Module.cardovaStorageOk = false;
    line(why);
  }

  // --- The data folder's copy in IndexedDB, in IDBFS's own layout (one entry
  // per path, as FS.syncfs would write it), so the next visit loads it.
  var DATA = '/data';
  var copied = {};  // path -> what its entry holds: 'dir', or "mtime:size"
  function folderNow() {
    var out = {}, check = [DATA];
    while (check.length) {
      var dir = check.pop();
      FS.readdir(dir).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var p = dir + '/' + name, st = FS.stat(p);
        if (FS.isDir(st.mode)) { out[p] = 'dir'; check.push(p); }
        else out[p] = st.mtime.getTime() + ':' + st.size;
      });
    }
    return out;
  }
  function storageFailed(e) {
    if (!Module.cardovaStorageOk) return;
    var name = (e && e.name) || String(e);
    console.log('cardova: the saved game cannot be written to IndexedDB (' + name + '); it is kept in memory');
    memoryOnly(name === 'QuotaExceededError' ? 'Storage is full: nothing more is saved'
                                             : 'Saving has stopped: nothing more is saved');
  }
  // Every change to the data folder, whoever makes it (the store, the
  // leaderboard, a damaged file moved aside), counted where the file system
  // takes it: the frame that made one copies the folder at its end. A change
  // made between frames (a worker's) asks for a frame to copy it.
  var folderWrites = 0, copiedWrites = 0, wakeAsked = false, bytesPut = 0;
  function inData(p) { return typeof p === 'string' && (p === DATA || p.lastIndexOf(DATA + '/', 0) === 0); }
  function wrote() {
    folderWrites++;
    if (wakeAsked) return;
    wakeAsked = true;
    setTimeout(function () {
      wakeAsked = false;
      if (folderWrites !== copiedWrites && Module.cardovaRunning) _cardova_wake();
    }, 0);
  }
  function countFolderWrites() {
    var named = function (p) { return [typeof p === 'string' ? p : p && FS.getPath(p)]; };
    var hooks = {
      write: function (stream) { return [stream && stream.path]; },
      ftruncate: function (fd) { var s = FS.getStream(fd); return [s && s.path]; },
      truncate: named, mknod: named, unlink: named, rmdir: named,  // mknod: every new file and folder
      rename: function (from, to) { return [from, to]; }
    };
    Object.keys(hooks).forEach(function (name) {
      var real = FS[name];
      FS[name] = function () {
        if (hooks[name].apply(null, arguments).some(inData)) wrote();
        return real.apply(this, arguments);
      };
    });
  }
  Module.cardovaFolderWrites = function () { return folderWrites; };

  // A path's entry as IDBFS keeps it. A file's bytes are copied out at their
  // length: a view would have its whole buffer stored, the room the file
  // keeps to grow in too, and the file keeps that room for its next write.
  function entryOf(path) {
    var st = FS.stat(path), entry = {timestamp: st.mtime, mode: st.mode};
    if (FS.isFile(st.mode)) {
      var node = FS.lookupPath(path).node, c = node.contents;
      entry.contents = !c ? new Uint8Array(0) : c.subarray ? c.slice(0, node.usedBytes) : new Uint8Array(c);
      bytesPut += entry.contents.length;
    } else if (!FS.isDir(st.mode)) {
      throw new Error(path + ' is neither a file nor a folder');
    }
    return entry;
  }

  // Puts what changed since the last call into IndexedDB, all in one
  // transaction, every request made and the commit asked for before this
  // returns: a tab closed a moment later keeps the frame. IndexedDB applies
  // the transactions in the order they were made, so one need not wait for the last.
  Module.cardovaSaveFolder = function () {
    var db = IDBFS.dbs[DATA];
    copiedWrites = folderWrites;
    if (!Module.cardovaStorageOk || !db) return;
    var now, put = [], gone = [], tx = null;
    try {
      now = folderNow();
      for (var p in now) if (copied[p] !== now[p]) put.push(p);
      for (var q in copied) if (!(q in now)) gone.push(q);
      if (!put.length && !gone.length) return;
      tx = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      var store = tx.objectStore(IDBFS.DB_STORE_NAME);
      tx.onabort = function () { storageFailed(tx.error); };
      put.sort().forEach(function (path) {  // folders before their files
        store.put(entryOf(path), path);
      });
      gone.sort().reverse().forEach(function (path) { store.delete(path); });
      if (tx.commit) tx.commit();
    } catch (e) {
      // Half a frame's files would not open together: none of them is kept.
      if (tx) try { tx.abort(); } catch (ignored) { /* already over */ }
      storageFailed(e);
      return;
    }
    put.forEach(function (path) { copied[path] = now[path]; });
    gone.forEach(function (path) { delete copied[path]; });
  };

  function openDataFolder() {
    FS.mkdir(DATA);
    if (typeof indexedDB === 'undefined' || !indexedDB) {
      memoryOnly('This browser cannot save the game');
      return Promise.resolve();
    }
    return new Promise(function (done) {
      try {
        FS.mount(IDBFS, {}, DATA);
        FS.syncfs(true, function (err) {
          // IDBFS can miss a refused open: without its database nothing is kept.
          if (err || !IDBFS.dbs[DATA]) memoryOnly('Saving is refused: nothing is saved');
          else {
            Module.cardovaStorageOk = true;
            copied = folderNow();
            countFolderWrites();
          }
          mark('saved games from IndexedDB');
          done();
        });
      } catch (e) {
        memoryOnly('Saving is refused: nothing is saved');
        done();
      }
    }).then(function () {
      if (!Module.cardovaStorageOk) return;
      // A phone closes a hidden tab without warning: whatever is left goes now.
      document.addEventListener('visibilitychange', function () { if (document.hidden) Module.cardovaSaveFolder(); });
      window.addEventListener('pagehide', function () { Module.cardovaSaveFolder(); });
      if (navigator.storage && navigator.storage.persist)
        navigator.storage.persist().then(function (kept) {
          console.log('cardova: persistent storage ' + (kept ? 'granted' : 'not granted'));
        });
    });
  }

  var releaseLock = null;
  function takeLock() {
    if (!navigator.locks) {
      console.log('cardova: no Web Locks here; a second tab would not be stopped');
      return Promise.resolve(true);
    }
    // The page of a reload, or of a tab just closed, may hold the lock a
    // moment longer than it is shown: it is waited for that long.
    var wait = typeof AbortSignal === 'function' && AbortSignal.timeout ? {signal: AbortSignal.timeout(LOCK_WAIT_MS)}
                                                                          : {ifAvailable: true};
    return new Promise(function (answer) {
      navigator.locks.request('cardova-game', wait, function (lock) {
        if (!lock) { answer(false); return; }
        answer(true);
        return new Promise(function (release) { releaseLock = release; });  // held while the game runs
      }).catch(function () { answer(false); });  // still held elsewhere when the wait ran out
    });
  }

  // Asked for at once, while the program still downloads; the data folder
  // loads from IndexedDB as soon as the lock is ours, while the program
  // still downloads and compiles. The program waits for all three.
  var lockTaken = takeLock(), settingsRead = fetchSettings();
  var folderLoaded = lockTaken.then(function (ours) {
    mark('one-tab lock');
    // A tab that is not the game's touches nothing.
    return ours ? openDataFolder() : null;
  });
  Module.preInit = (Module.preInit || []).concat(function () {
    addRunDependency('cardova-start');
    Promise.all([lockTaken, settingsRead, folderLoaded]).then(function (got) {
      if (!got[0]) {
        // Open elsewhere: start nothing.
        shown('cardova-elsewhere');
        Module.canvas.hidden = true;
        $('cardova-shell').hidden = true;
        return;
      }
      if (got[1] !== null) FS.writeFile('/settings.json', got[1]);
      removeRunDependency('cardova-start');
    });
  });
  // --- The program's threads. Each thread's worker loads the whole program,
  // a tenth of a second of a core, which before the first frame would only
  // slow it: the workers made with the program (those of the threads started
  // before the first frame) load once it is shown (or after a while, for a
  // hidden tab that draws nothing), and the rest of the pool is made then,
  // loaded before the threads to come need it.
  var THREAD_POOL = 6;  // the most threads the game runs at once
  var THREADS_HELD_MS = 3000;
  var heldThreads = [];
  function holdThreads() {
    var load = PThread.loadWasmModuleToWorker;
    PThread.loadWasmModuleToWorker = function (worker, loaded) {
      if (heldThreads) heldThreads.push(function () { load(worker, loaded); });
      else load(worker, loaded);
    };
    setTimeout(releaseThreads, THREADS_HELD_MS);
  }
  function releaseThreads() {
    var held = heldThreads;
    if (!held) return;
    heldThreads = null;
    held.forEach(function (load) { load(); });
    while (PThread.unusedWorkers.length + PThread.runningWorkers.length < THREAD_POOL) {
      PThread.allocateUnusedWorker();
      PThread.loadWasmModuleToWorker(PThread.unusedWorkers[PThread.unusedWorkers.length - 1]);
    }
    mark('threads released');
  }
  Module.preInit = Module.preInit.concat(holdThreads);

  Module.preRun = (Module.preRun || []).concat(function () {
    ENV.CARDOVA_FONT_DIR = '/fonts';
    if (tracing) ENV.CARDOVA_STARTUP_TRACE = '1';
    mark('pre-run');
  });
  // After the static constructors, before main.
  Module.onRuntimeInitialized = function () { mark('runtime ready'); };

  // --- The canvas: the whole viewport, in device pixels up to the cap.
  var ratio = 1;
  function fit() {
    var c = Module.canvas, w = window.innerWidth, h = window.innerHeight;
    ratio = Math.min(window.devicePixelRatio || 1, MAX_PIXEL_RATIO);
    c.style.width = w + 'px';
    c.style.height = h + 'px';
    c.width = Math.round(w * ratio);
    c.height = Math.round(h * ratio);
    if (Module.cardovaRunning) _cardova_resize(c.width, c.height, ratio);
  }

  Module.cardovaStarted = function () {
    Module.cardovaRunning = true;
    fit();
    window.addEventListener('resize', fit);
    document.addEventListener('visibilitychange', function () { _cardova_focus(document.hidden ? 0 : 1); });
    listen();
  };
  Module.cardovaFirstFrame = function () {
    $('cardova-shell').hidden = true;
    releaseThreads();
    window.cardova.firstFrame = performance.now();
  };
  Module.cardovaShareClosed = function () { _cardova_share_closed(); _cardova_wake(); };

  // --- Input.
  var keys = {Enter: 13, NumpadEnter: 1073741912, Escape: 27, Backspace: 8, Space: 32,
              NumpadAdd: 1073741911, NumpadSubtract: 1073741910};
  function sdlKey(e) {
    if (keys[e.code] && (e.code.indexOf('Numpad') === 0 || e.code === 'Space')) return keys[e.code];
    if (keys[e.key]) return keys[e.key];
    if (e.key.length === 1) {
      var c = e.key.toLowerCase().charCodeAt(0);
      return c < 128 ? c : 0;
    }
    return 0;
  }
  function resumeAudio() {
    var ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === 'suspended') ctx.resume();
  }
  function at(e) {
    var r = Module.canvas.getBoundingClientRect();
    return [e.clientX - r.left, e.clientY - r.top];
  }

  var text = $('cardova-text'), editing = false;
  var SENTINEL = ' ';  // keeps a character to delete, so a phone's backspace is seen
  function refill() { text.value = SENTINEL; text.setSelectionRange(1, 1); }
  Module.cardovaSetEditing = function (on) {
    editing = on;
    if (on) { refill(); text.focus({preventScroll: true}); }
    else text.blur();
  };

  function listen() {
    var c = Module.canvas;
    c.addEventListener('pointerdown', function (e) {
      if (!e.isPrimary) return;
      e.preventDefault();
      resumeAudio();
      var p = at(e);
      _cardova_pointer(1, p[0], p[1]);
    });
    c.addEventListener('pointerup', function (e) {
      if (!e.isPrimary) return;
      e.preventDefault();
      // A touch counts as the player's gesture only when it lifts: a phone lets
      // the sound start here, not at the press.
      resumeAudio();
      var p = at(e);
      // A lift on a text field brings the keyboard up from the tap itself.
      if (_cardova_pointer(0, p[0], p[1])) { refill(); text.focus({preventScroll: true}); }
    });
    c.addEventListener('contextmenu', function (e) { e.preventDefault(); });

    document.addEventListener('keydown', function (e) {
      if (e.target === text || e.ctrlKey || e.metaKey || e.altKey) return;
      var k = sdlKey(e);
      if (!k) return;
      e.preventDefault();
      resumeAudio();
      if (!e.repeat) _cardova_key(k, 1);
    });
    document.addEventListener('keyup', function (e) {
      if (e.target === text) return;
      var k = sdlKey(e);
      if (k) _cardova_key(k, 0);
    });

    text.addEventListener('input', function (e) {
      if (e.inputType && e.inputType.indexOf('delete') === 0) { _cardova_key(8, 1); _cardova_key(8, 0); }
      else if (e.data) withString(e.data, _cardova_text);
      else if (text.value.length > 1) withString(text.value.slice(1), _cardova_text);
      refill();
    });
    text.addEventListener('keydown', function (e) {
      if (e.key === 'Enter' || e.key === 'Escape') {
        e.preventDefault();
        var k = keys[e.key];
        _cardova_key(k, 1);
        _cardova_key(k, 0);
      }
    });
    text.addEventListener('blur', function () { if (editing) setTimeout(function () { if (editing) text.focus(); }, 0); });

    // The phone's back button: one history entry of our own, taken back each time.
    history.pushState({cardova: true}, '');
    window.addEventListener('popstate', function () {
      history.pushState({cardova: true}, '');
      _cardova_key(27, 1);
      _cardova_key(27, 0);
    });
  }

  function withString(s, fn) {
    var n = lengthBytesUTF8(s) + 1, p = _malloc(n);
    stringToUTF8(s, p, n);
    fn(p);
    _free(p);
  }

  Module.cardovaClosed = function () {
    Module.canvas.hidden = true;
    text.blur();
    shown('cardova-closed');
    if (releaseLock) releaseLock();
  };

  // --- For tests and figures.
  window.cardova = {
    ready: function () { return !!Module.cardovaRunning; },
    dump: function () { return Module.cardovaRunning ? UTF8ToString(_cardova_dump()) : ''; },
    rect: function (name) {
      if (!Module.cardovaRunning) return null;
      var p = 0;
      withString(name, function (s) { p = _cardova_rect(s); });
      if (!p) return null;
      var r = Module.canvas.getBoundingClientRect(), f = p >> 2;
      return {x: r.left + HEAPF32[f], y: r.top + HEAPF32[f + 1], width: HEAPF32[f + 2], height: HEAPF32[f + 3]};
    },
    figures: function () { return JSON.parse(UTF8ToString(_cardova_figures())); },
    resetFigures: function () { _cardova_figures_reset(); },
    pixelRatio: function () { return ratio; },
    // The data folder's writes counted, and the bytes put into IndexedDB.
    saving: function () { return {writes: folderWrites, bytesPut: bytesPut}; }
  };

  if ('serviceWorker' in navigator)
    window.addEventListener('load', function () {
      // update(): a new build's worker is looked for at every start.
      navigator.serviceWorker.register('sw.js').then(function (r) { return r.update(); })
        .catch(function (e) { console.log('cardova: no offline copy: ' + e); });
    });
})();
