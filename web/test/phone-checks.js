// What a phone player expects of the page's system services: the share sheet
// (or our chooser where there is none), the clipboard, links in a new tab,
// sound from the first touch, and a saved game that survives storage that is
// refused, full, or a tab closed right after a save. Run by browser-test.js
// in a browser of its own: the real popup blocker and autoplay rule, which
// the driver's defaults turn off.
'use strict';
const {chromium} = require('playwright-core');

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The driver's own evaluate counts as a user gesture, which would hide
// whether sound, links and the share sheet wait for the player's touch: the
// page is read through a plain DevTools evaluate instead, which does not.
async function reader(page) {
  const cdp = await page.context().newCDPSession(page);
  return async (fn, arg) => {
    const r = await cdp.send('Runtime.evaluate', {expression: `(${fn})(${JSON.stringify(arg === undefined ? null : arg)})`,
                                                  returnByValue: true, awaitPromise: true});
    if (r.exceptionDetails) throw new Error((r.exceptionDetails.exception || {}).description || r.exceptionDetails.text);
    return r.result.value;
  };
}
async function poll(fn, seconds, what) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const v = await fn();
    if (v) return v;
    if (Date.now() > end) throw new Error(`${what} within ${seconds} s`);
    await sleep(50);
  }
}
const soon = (fn, seconds) => poll(fn, seconds, '').catch(() => null);

module.exports = async function phoneChecks(t) {
  const {origin, phone, watch, check, shot, labels, balance, button} = t;
  const rect = (page, name) => page.read((n) => window.cardova && window.cardova.rect(n), name);
  const waitFor = (page, name, seconds = 20) =>
    poll(async () => { const r = await rect(page, name); return r && r.width > 0 && r.height > 0 && r; }, seconds,
         `${name} shown`);
  const dump = (page) => page.read(() => window.cardova.dump());
  const until = async (page, fn, what, seconds = 20) => {
    let d = '';
    try { return await poll(async () => fn(d = await dump(page)) && d, seconds, what); } catch (e) {
      throw new Error(`${e.message}; the screen:\n${d}`);
    }
  };
  // A tap once the object has stopped moving: a popup grows into place.
  const tap = async (page, name) => {
    let r = await waitFor(page, name);
    for (let i = 0; i < 60; i++) {
      await sleep(60);
      const now = await waitFor(page, name);
      const same = Math.abs(now.x - r.x) + Math.abs(now.y - r.y) + Math.abs(now.width - r.width) < 0.5;
      r = now;
      if (same) break;
    }
    await page.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
    return r;
  };
  const browser = await chromium.launch({
    executablePath: t.chromiumPath, headless: true,
    args: [...t.flags, '--autoplay-policy=document-user-activation-required'],
    ignoreDefaultArgs: ['--disable-popup-blocking'],
  });
  const contexts = [];
  const context = async (options = {}, init = null) => {
    const c = await browser.newContext({...phone, ...options});
    contexts.push(c);
    watch(c);
    if (init) await c.addInitScript(init);
    return c;
  };
  const open = async (c, query = '?seed=2') => {
    const page = await c.newPage();
    page.read = await reader(page);
    page.on('console', (m) => { if (/cardova/.test(m.text())) (page.consoleLines = page.consoleLines || []).push(m.text()); });
    await page.goto(origin + '/' + query);
    await poll(() => page.read(() => !!window.cardova && window.cardova.firstFrame > 0), 60, 'the first frame');
    return page;
  };
  // Kills the tab (through the page's __closeNow) at the first moment the page's figure
  // `counter` passes `n`, watched from inside the page, which gets no further turn until
  // the kill arrives. `write` (a path and its text) is written into the data folder first.
  const killWhenPassed = (page, counter, n, write = null) => page.read(({counter, n, write}) => {
    if (write) FS.writeFile(write[0], write[1]);
    const look = () => {
      if (window.cardova.figures()[counter] > n) {
        window.__closeNow();
        const end = performance.now() + 400;
        while (performance.now() < end) { /* the kill arrives meanwhile */ }
        return;
      }
      setTimeout(look, 0);
    };
    look();
  }, {counter, n, write});
  const note = (page) => page.read(() => {
    const l = document.getElementById('cardova-line');
    return l.hidden ? '' : l.textContent;
  });
  // The line is whole on one line of the phone's width, and takes no taps.
  const lineFits = (page) => page.read(() => {
    const l = document.getElementById('cardova-line'), st = getComputedStyle(l);
    const lines = (l.clientHeight - parseFloat(st.paddingTop) - parseFloat(st.paddingBottom)) / parseFloat(st.lineHeight);
    return !l.hidden && Math.round(lines) === 1 && l.scrollWidth <= l.clientWidth && st.pointerEvents === 'none';
  });
  // The longest text the chooser shows: the invitation itself.
  const invitation = (d) => {
    const lines = d.split('\n');
    const from = lines.findIndex((l) => l.includes(' SharePanel'));
    const texts = labels(lines.slice(Math.max(from, 0)).join('\n')).map((l) => JSON.parse(l));
    return texts.sort((a, b) => b.length - a.length)[0] || null;
  };
  // One hand from the table: deal, stand, the settled balance from the net shown.
  const hand = async (page, beforeStand = async () => {}) => {
    await waitFor(page, 'DealButton');
    await sleep(600);
    const before = balance(labels(await dump(page)));
    await tap(page, 'DealButton');
    await waitFor(page, 'StandButton');
    await sleep(1500);
    await beforeStand();
    await tap(page, 'StandButton');
    const netOf = (d) => labels(d).map((l) => /^"([+−±])([0-9]+)"$/.exec(l)).find(Boolean);
    const settled = await until(page, (d) => button(d, 'DealButton') && !button(d, 'StandButton') && netOf(d),
                                'the hand settles with its net figure', 30);
    const net = netOf(settled);
    const sign = net ? (net[1] === '−' ? -1 : net[1] === '+' ? 1 : 0) : NaN;
    await sleep(1500);  // the count-up ends
    return {before, expected: before + sign * (net ? Number(net[2]) : NaN), shown: balance(labels(await dump(page)))};
  };

  try {
    // --- The browser's share sheet: used, from the tap, and the game waits for it to close.
    {
      const c = await context({}, () => {
        window.__shares = [];
        Object.defineProperty(navigator, 'share', {configurable: true, value: (data) => new Promise((resolve) => {
          window.__shares.push({title: data.title, text: data.text, fromTap: navigator.userActivation.isActive});
          window.__closeSheet = resolve;
        })});
      });
      const page = await open(c);
      await tap(page, 'SocialButton');
      await tap(page, 'InviteButton');
      await soon(() => page.read(() => window.__shares.length > 0), 10);
      await sleep(300);
      const first = await page.read(() => window.__shares.slice());
      const ourChooser = await page.read(() => window.cardova.rect('ShareCopyButton'));
      await tap(page, 'InviteButton');  // while the sheet is open: no second sheet
      await sleep(500);
      const whileOpen = await page.read(() => window.__shares.length);
      await page.read(() => window.__closeSheet());
      await sleep(300);
      await tap(page, 'InviteButton');
      await soon(() => page.read(() => window.__shares.length > 1), 5);
      const after = await page.read(() => window.__shares.length);
      const s = first[0];
      check('share uses the system share sheet, from the tap, and shares again once it closes',
            first.length === 1 && s.fromTap && /Cardova/.test(s.text) && /https:\/\//.test(s.text) && !ourChooser &&
            whileOpen === 1 && after === 2,
            s ? `shared "${s.title}" (${s.text.length} characters, ${s.fromTap ? '' : 'not '}from the tap), our chooser ` +
                `${ourChooser ? 'shown too' : 'not shown'}, ${whileOpen} sheet(s) while open, ${after} after it closed`
              : 'navigator.share was never called');
      await page.close();
    }

    // --- No share sheet: our chooser, whose "Copy invitation" fills the system clipboard.
    // The same page checks that sound waits for the first touch and that a link
    // opens a new tab from the tap, answered here so nothing leaves the machine.
    {
      const c = await context({permissions: ['clipboard-read', 'clipboard-write']}, () => {
        window.__audio = [];
        const Real = window.AudioContext;
        window.AudioContext = class extends Real {
          constructor(...a) { super(...a); window.__audio.push(this); }
        };
        window.__opened = [];
        const openTab = window.open;
        window.open = function (...a) {
          window.__opened.push({url: String(a[0]), fromTap: navigator.userActivation.isActive});
          return openTab.apply(this, a);
        };
      });
      await c.route((url) => !url.href.startsWith(origin + '/'), (route) => {
        t.answeredHere.add(route.request().url());
        return route.fulfill({status: 200, contentType: 'text/html', body: '<title>elsewhere</title>'});
      });
      const page = await open(c);
      await page.bringToFront();
      await sleep(500);
      const audio = () => page.read(() => ({
        states: window.__audio.map((a) => a.state),
        game: !!(window.Module && Module.SDL2 && Module.SDL2.audioContext && window.__audio.includes(Module.SDL2.audioContext)),
        gameState: window.Module && Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none',
      }));
      const quiet = await audio();
      await tap(page, 'SocialButton');  // the first touch
      await soon(() => page.read(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === 'running'), 3);
      const sounding = await audio();
      check('sound starts on the first touch, not before', quiet.game && !quiet.states.includes('running') &&
            sounding.gameState === 'running',
            `before the touch: ${quiet.states.join(', ') || 'no audio context'} (the game's ${quiet.game ? 'among them' : 'missing'}); ` +
            `after it the game's is ${sounding.gameState}`);

      await tap(page, 'InviteButton');
      await waitFor(page, 'ShareCopyButton');
      await sleep(80);
      await shot(page, 'share-chooser-growing');
      await sleep(600);
      await shot(page, 'share-chooser');
      const text = invitation(await dump(page));
      await page.read(() => navigator.clipboard.writeText('something else'));
      await tap(page, 'ShareCopyButton');
      await soon(() => page.read((want) => navigator.clipboard.readText().then((x) => x === want), text), 5);
      const copied = await page.read(() => navigator.clipboard.readText());
      const gone = await page.read(() => !window.cardova.rect('ShareCopyButton'));
      check('without a share sheet our chooser shows, and "Copy invitation" fills the system clipboard',
            !!text && /Cardova/.test(text) && copied === text && gone,
            `chooser text ${JSON.stringify(text)}, clipboard ${JSON.stringify(copied)}, chooser ${gone ? 'closed' : 'still open'}`);

      await waitFor(page, 'PrivacyButton');
      const popup = c.waitForEvent('page', {timeout: 8000}).catch(() => null);
      await tap(page, 'PrivacyButton');
      const tab = await popup;
      if (tab) await tab.waitForLoadState('domcontentloaded').catch(() => {});
      const opened = await page.read(() => window.__opened.slice());
      const url = tab ? tab.url() : '';
      const stillHere = await page.read(() => !!window.cardova.rect('PrivacyButton'));
      check('a link opens a new tab from the tap, and the game stays', !!tab && url === 'https://cardova.example/privacy' &&
            opened.length === 1 && opened[0].fromTap && stillHere,
            `new tab ${tab ? url : 'none (blocked?)'}; window.open ${opened.map((o) => o.url + (o.fromTap ? ' from the tap' : ' outside the tap')).join(', ') || 'not called'}; ` +
            `the game ${stillHere ? 'still shows' : 'left'}`);
      if (tab) await tab.close();
      await page.close();
    }

    // --- Storage the browser refuses: the game plays a hand on, with one line on screen.
    const refused = [
      {name: 'no IndexedDB', line: /^This browser cannot save the game$/,
       init: () => Object.defineProperty(window, 'indexedDB', {value: undefined})},
      {name: 'IndexedDB denied (blocked site data)', line: /^Saving is refused: nothing is saved$/,
       init: () => { IDBFactory.prototype.open = function () { throw new DOMException('access denied', 'SecurityError'); }; }},
      {name: 'IndexedDB open fails', line: /^Saving is refused: nothing is saved$/,
       init: () => {
         // A newer database of the same name: the game's open fails with a VersionError.
         const r = indexedDB.open('/data', 1000);
         r.onsuccess = () => r.result.close();
       }},
    ];
    for (const row of refused) {
      const c = await context({}, row.init);
      const page = await open(c);
      await tap(page, 'PlayButton');
      const h = await hand(page);
      const said = await note(page);
      if (row === refused[1]) await shot(page, 'storage-refused');
      check(`${row.name}: the game plays on, with one line on screen`, row.line.test(said) && await lineFits(page) &&
            h.shown === h.expected,
            `"${said}"${await lineFits(page) ? '' : ' (not one whole line)'}; balance ${h.before} -> ${h.shown}, expected ${h.expected}`);
      await page.close();
    }

    // --- Saved games that come out of IndexedDB later than the program is
    // compiled: the program waits for them, and the next visit shows the hand.
    {
      const c = await context({}, () => {
        if (!/[?&]slowsave/.test(location.search)) return;
        const open = IDBFactory.prototype.open;
        IDBFactory.prototype.open = function (...a) {
          const req = open.apply(this, a);
          req.addEventListener('success', (e) => {
            e.stopImmediatePropagation();
            setTimeout(() => req.dispatchEvent(new Event('success')), 1500);
          }, {once: true});
          return req;
        };
      });
      let page = await open(c);
      await tap(page, 'PlayButton');
      const h = await hand(page);
      await page.close();
      page = await open(c, '?seed=2&slowsave');
      await tap(page, 'PlayButton');
      await waitFor(page, 'DealButton');
      await sleep(1500);
      const kept = balance(labels(await dump(page)));
      check('saved games that load after the program is compiled: it waits for them, the next visit has the hand',
            h.shown === h.expected && kept === h.shown,
            `balance ${h.before} -> ${h.shown} (expected ${h.expected}); next visit, its saved games held back 1.5 s, shows ${kept}`);
      await page.close();
    }

    // --- Storage that fills up during play: one line, the game goes on in
    // memory, and the copy kept is the last whole one.
    let firstHand = null;
    {
      const c = await context({}, () => {
        const put = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function (...a) {
          if (window.__full) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
          return put.apply(this, a);
        };
      });
      let page = await open(c);
      await tap(page, 'PlayButton');
      const one = await hand(page);
      firstHand = one;
      const lineBefore = await note(page);
      await page.read(() => { window.__full = true; });
      const two = await hand(page);
      const lineAfter = await note(page);
      const fits = await lineFits(page);
      await shot(page, 'storage-full');
      const three = await hand(page);
      const lineLater = await note(page);
      const said = (page.consoleLines || []).filter((l) => /cannot be written/.test(l)).length;
      await page.close();
      page = await open(c);
      await tap(page, 'PlayButton');
      await waitFor(page, 'DealButton');
      await sleep(1500);
      const kept = balance(labels(await dump(page)));
      const lineNext = await note(page);
      check('storage full: one line, the game plays on in memory, the last whole save is kept',
            lineBefore === '' && /^Storage is full: nothing more is saved$/.test(lineAfter) && fits && lineLater === lineAfter && said === 1 &&
            one.shown === one.expected && two.shown === two.expected && three.shown === three.expected &&
            kept === one.shown && lineNext === '',
            `line before "${lineBefore}", after "${lineAfter}" (${fits ? 'one whole line' : 'not one whole line'}), later "${lineLater}" (said ${said} time(s)); ` +
            `balances ${one.shown}, ${two.shown}, ${three.shown} (expected ${one.expected}, ${two.expected}, ${three.expected}); ` +
            `next visit ${kept}, line "${lineNext}"`);
      await page.close();
    }

    // --- The tab killed the moment a hand is saved, as a phone kills it
    // (no pagehide to save what is left): the next visit has it.
    // The same shuffle as the first hand above, so the same balance is due.
    {
      const c = await context();
      let page = await open(c);
      await tap(page, 'PlayButton');
      let closing = null;
      const devtools = await c.newCDPSession(page);
      const crashed = new Promise((killed) => page.once('crash', killed));
      await page.exposeBinding('__closeNow', () => {
        devtools.send('Page.crash').catch(() => {});  // answered by no one: the page is gone
        closing = crashed;
      });
      const before = await page.read(() => window.cardova.figures().syncs);
      await waitFor(page, 'DealButton');
      await sleep(600);
      await tap(page, 'DealButton');
      await waitFor(page, 'StandButton');
      await sleep(1500);
      const dealt = await page.read(() => window.cardova.figures().syncs);
      // At the first save after the stand the tab is killed.
      await killWhenPassed(page, 'syncs', dealt);
      await tap(page, 'StandButton');
      const end = Date.now() + 30000;
      while (!closing && Date.now() < end) await sleep(20);
      if (closing) await closing;
      await page.close().catch(() => {});
      page = await open(c);
      await tap(page, 'PlayButton');
      await waitFor(page, 'DealButton');
      await sleep(1500);
      const kept = balance(labels(await dump(page)));
      check('a tab killed right after a hand is saved keeps the hand', !!closing && kept === firstHand.expected,
            `${closing ? 'killed at the save' : 'no save seen'} (${dealt - before} save(s) at the deal); ` +
            `next visit shows ${kept}, the hand ended on ${firstHand.expected}`);
      await page.close();
    }

    // --- A write to the data folder by another than the store, made between
    // frames on an idle home screen, as the leaderboard's own thread writes
    // (nothing a player does writes the leaderboard alone: each score and
    // name goes with a commit of the store's). The tab is killed right after
    // the frame that copied it, as a phone kills a tab, with no
    // pagehide to save what is left: the next visit's IndexedDB holds it.
    {
      const c = await context();
      let closing = null, devtools = null, crashed = null;
      await c.exposeBinding('__closeNow', () => {
        devtools.send('Page.crash').catch(() => {});  // answered by no one: the page is gone
        closing = crashed;
      });
      const page = await open(c);
      devtools = await c.newCDPSession(page);
      crashed = new Promise((killed) => page.once('crash', killed));
      await waitFor(page, 'PlayButton');
      await sleep(1500);
      const idle = await page.read(() => window.cardova.figures().framesAsked);
      await sleep(500);
      const still = await page.read(() => window.cardova.figures().framesAsked) === idle;
      const text = 'written by another at ' + Date.now();
      // The home screen is idle: the count moves only with this write's copy.
      const copied = await page.read(() => window.cardova.figures().othersOnlySyncs);
      await killWhenPassed(page, 'othersOnlySyncs', copied, ['/data/another-writer.txt', text]);
      const end = Date.now() + 10000;
      while (!closing && Date.now() < end) await sleep(20);
      if (closing) await closing;
      await page.close().catch(() => {});
      // Read from a page of the site that does not run the game.
      const reader = await c.newPage();
      await reader.goto(origin + '/manifest.webmanifest');
      const kept = await reader.evaluate(() => new Promise((done) => {
        const r = indexedDB.open('/data');
        r.onerror = () => done('no database');
        r.onsuccess = () => {
          const get = r.result.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').get('/data/another-writer.txt');
          get.onsuccess = () => {
            r.result.close();
            done(get.result && get.result.contents ? new TextDecoder().decode(get.result.contents) : 'not there');
          };
          get.onerror = () => done('unreadable');
        };
      }));
      await reader.close();
      check('a tab killed right after a write to the data folder by another than the store keeps it',
            still && !!closing && kept === text,
            `${still ? 'idle home' : 'home not idle'}; ${closing ? 'killed after the frame that copied it' : 'no copy seen within 10 s'}; ` +
            `next visit's IndexedDB holds "${kept}"`);
    }
  } catch (e) {
    check('the phone services', false, e.message);
  }
  for (const c of contexts) await c.close().catch(() => {});
  await browser.close();
};
