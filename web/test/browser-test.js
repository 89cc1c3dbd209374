// The browser build in Debian's headless Chromium at a phone's size (390x844
// CSS pixels, device scale 3, touch), driven by real touch events through
// window.cardova.rect/dump. Prints the figures, then one line "N passed, N failed".
//   node browser-test.js --site DIR --chromium PATH --shots DIR [--figures]
'use strict';
const {chromium} = require('playwright-core');
const {spawn} = require('child_process');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const arg = (name, dflt) => {
  const i = process.argv.indexOf('--' + name);
  return i > 0 ? process.argv[i + 1] : dflt;
};
const built = arg('site');
const chromiumPath = arg('chromium');
const shots = arg('shots');
const withFigures = process.argv.includes('--figures');
// CARDOVA_WEB_TEST_PORT lets two runs on one machine serve side by side.
const port = Number(arg('port', process.env.CARDOVA_WEB_TEST_PORT || '8765'));
const origin = `http://127.0.0.1:${port}`;
const requestLog = path.join(shots, 'requests.log');
fs.mkdirSync(shots, {recursive: true});
// A copy of the site is served, so that a "new build" can be made of it.
const site = path.join(shots, 'site');
fs.rmSync(site, {recursive: true, force: true});
// Timestamps kept: the server sends a compressed copy only when it is newer than its file.
fs.cpSync(built, site, {recursive: true, preserveTimestamps: true});
fs.writeFileSync(requestLog, '');

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
let passed = 0, failed = 0;
const figures = [];
function check(name, ok, detail) {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
}
function figure(text) {
  figures.push(text);
  console.log('figure ' + text);
}

let server = null;
function startServer() {
  server = spawn('/usr/bin/python3', [path.join(__dirname, '..', 'serve.py'), '--port', String(port), '--dir', site,
                                      '--log', requestLog], {stdio: ['ignore', 'pipe', 'inherit']});
  return new Promise((resolve) => server.stdout.once('data', resolve));
}
function stopServer() {
  if (server) server.kill();
  server = null;
}

const flags = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
               '--disable-quic', '--disable-default-apps', '--disable-extensions',
               // Nothing but this machine can even be looked up.
               '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'];
if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');

const phone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, hasTouch: true, isMobile: true};
const seen = [];  // every address the browser asked for, pages and service worker alike
const answeredHere = new Set();  // addresses off the machine that the test answered itself (a link's new tab)
function watch(context) {
  context.on('request', (r) => seen.push(r.url()));
  context.on('serviceworker', (w) => seen.push('(service worker) ' + w.url()));
}

async function waitFor(page, name, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const r = await page.evaluate((n) => window.cardova && window.cardova.rect(n), name);
    if (r && r.width > 0 && r.height > 0) return r;
    if (Date.now() > end) throw new Error(`${name} was not shown within ${seconds} s`);
    await sleep(50);
  }
}
async function tap(page, name) {
  const r = await waitFor(page, name);
  await page.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
  return r;
}
// A button on a popup that is still growing moves between reading its place and the
// tap reaching the game (a player taps what the last frame showed): wait until it stays put.
async function tapWhenStill(page, name, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  let last = await waitFor(page, name, seconds);
  for (;;) {
    await sleep(100);
    const r = await waitFor(page, name, seconds);
    if (r.x === last.x && r.y === last.y && r.width === last.width && r.height === last.height) break;
    if (Date.now() > end) throw new Error(`${name} did not come to rest within ${seconds} s`);
    last = r;
  }
  await page.touchscreen.tap(last.x + last.width / 2, last.y + last.height / 2);
  return last;
}
const dump = (page) => page.evaluate(() => window.cardova.dump());
async function until(page, fn, what, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const d = await dump(page);
    if (fn(d)) return d;
    if (Date.now() > end) throw new Error(`${what} within ${seconds} s; the screen:\n${d}`);
    await sleep(50);
  }
}
async function started(page) {
  await page.waitForFunction(() => window.cardova && window.cardova.firstFrame > 0, null, {timeout: 60000});
}
const shot = (page, name) => page.screenshot({path: path.join(shots, name + '.png')});
const labels = (d) => d.split('\n').filter((l) => l.startsWith('label ')).map((l) => l.slice(6));
// The coin balance: the largest plain number shown at the table or at home.
const balance = (list) => list.map((l) => /^"([0-9]+)"$/.exec(l)).filter(Boolean).map((m) => Number(m[1]))
  .filter((n) => n >= 100).sort((a, b) => b - a)[0];
const button = (d, name) => d.split('\n').some((l) => l === 'button ' + name);

async function gzipSize(file) { return zlib.gzipSync(fs.readFileSync(file), {level: 9}).length; }

// In the page: the time between its frame callbacks, the next 150 of them.
function recordFrameGaps() {
  window.frameGaps = [];
  let last = 0;
  const each = (t) => {
    if (last) window.frameGaps.push(t - last);
    last = t;
    if (window.frameGaps.length < 150) requestAnimationFrame(each);
  };
  requestAnimationFrame(each);
}

async function firstFrame(browser, throttle) {
  const context = await browser.newContext({...phone, serviceWorkers: 'block'});
  watch(context);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  if (throttle) {
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions',
                   {offline: false, latency: 60, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8});
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
  }
  await page.goto(origin + '/?seed=7');
  await started(page);
  const ms = await page.evaluate(() => window.cardova.firstFrame);
  let deal = null, opening = null;
  if (throttle) {
    // The table opening from PLAY with the CPU 4x slower, after a moment at home as
    // a player takes to find the button: every frame from the tap until the table rests.
    await waitFor(page, 'PlayButton');
    await sleep(2000);
    await page.evaluate(() => window.cardova.resetFigures());
    await page.evaluate(recordFrameGaps);
    await tap(page, 'PlayButton');
    await waitFor(page, 'DealButton');
    await sleep(500);
    opening = await page.evaluate(() => window.cardova.figures());
    opening.gaps = await page.evaluate(() => window.frameGaps);
    // A frame of the deal's animation with the CPU 4x slower.
    await page.evaluate(() => window.cardova.resetFigures());
    // The time between the page's frame callbacks: what the player sees, the work the
    // draw-and-present figure leaves out (the game's step, the browser's own) included.
    await page.evaluate(recordFrameGaps);
    await tap(page, 'DealButton');
    await sleep(2500);
    deal = await page.evaluate(() => window.cardova.figures());
    deal.gaps = await page.evaluate(() => window.frameGaps);
  }
  await context.close();
  return {ms, deal, opening};
}

// Hands played with the CPU 4x slower from a first visit: each saving frame's
// copy of the data folder into IndexedDB (its extra time), and the step that
// committed, next to the step of the frames that saved nothing.
async function savingFrames(browser, hands) {
  const context = await browser.newContext({...phone, serviceWorkers: 'block'});
  watch(context);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await page.goto(origin + '/?seed=7');
  await started(page);
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
  await tap(page, 'PlayButton');
  await waitFor(page, 'DealButton');
  await sleep(1000);
  await page.evaluate(() => window.cardova.resetFigures());
  const put = await page.evaluate(() => window.cardova.saving().bytesPut);
  let wal = 0;
  const levelUp = (d) => /^button LevelUpCollectButton/m.test(d);
  for (let i = 0; i < hands; i++) {
    await tap(page, 'DealButton');
    await sleep(3000);
    // Stand until the hand is over, and collect a new level's reward on the way.
    for (const end = Date.now() + 60000; ;) {
      const d = await dump(page);
      if (button(d, 'LevelUpCollectButton')) await tap(page, 'LevelUpCollectButton');
      else if (levelUp(d) && button(d, 'CloseButton')) await tap(page, 'CloseButton');
      else if (button(d, 'StandButton')) await tap(page, 'StandButton');
      else if (button(d, 'DealButton') && !levelUp(d)) break;
      if (Date.now() > end) throw new Error(`hand ${i + 1} is not over within 60 s; the screen:\n${d}`);
      await sleep(800);
    }
    await sleep(1500);
    wal = Math.max(wal, await page.evaluate(() => { try { return FS.stat('/data/cardova.db-wal').size; } catch (e) { return 0; } }));
  }
  const f = await page.evaluate(() => window.cardova.figures());
  const bytes = (await page.evaluate(() => window.cardova.saving().bytesPut)) - put;
  await context.close();
  return {copyMs: f.copyMs, stepMs: f.savingStepMs, bytes, wal};
}

(async () => {
  await startServer();
  const browser = await chromium.launch({executablePath: chromiumPath, headless: true, args: flags});
  const context = await browser.newContext(phone);
  watch(context);
  let page = await context.newPage();
  page.on('console', (m) => { if (/cardova|error/i.test(m.text())) console.log('  page: ' + m.text()); });
  // When the program is read: by the page, then by each thread's worker as it loads.
  const programReads = [];
  page.on('request', (r) => { if (/\/cardova\.js$/.test(r.url())) programReads.push(Date.now()); });
  let coins = null;
  try {
    await page.goto(origin + '/?seed=2');  // this shuffle wins the hand by standing
    await started(page);
    // The title the page shows while the program downloads lies where the
    // first frame draws it: the white of both, on the canvas's 1080 x 1920, in
    // the band of the title and its subtitle.
    const title = await page.evaluate(async () => {
      const W = 1080, H = 1920, top = 500, bottom = 840;
      const svg = document.querySelector('#cardova-shell svg');
      if (!svg) return {error: 'no title in the page'};
      const img = new Image();
      img.src = 'data:image/svg+xml,' + encodeURIComponent(svg.outerHTML);
      await img.decode();
      const white = (draw) => {
        const c = document.createElement('canvas');
        c.width = W; c.height = H;
        const g = c.getContext('2d');
        g.fillStyle = '#000'; g.fillRect(0, 0, W, H);
        draw(g);
        const d = g.getImageData(0, top, W, bottom - top).data, out = new Uint8Array(d.length / 4);
        for (let i = 0; i < out.length; i++) out[i] = d[4 * i] > 200 && d[4 * i + 1] > 200 && d[4 * i + 2] > 200 ? 1 : 0;
        return out;
      };
      const shell = white((g) => g.drawImage(img, 0, 0, W, H));
      // The game's canvas in device pixels, the 9:16 picture letterboxed in it.
      const game = document.getElementById('canvas'), s = Math.min(game.width / W, game.height / H);
      const frame = white((g) => g.drawImage(game, (game.width - W * s) / 2, (game.height - H * s) / 2, W * s, H * s, 0, 0, W, H));
      let both = 0, either = 0;
      for (let i = 0; i < shell.length; i++) { both += shell[i] & frame[i]; either += shell[i] | frame[i]; }
      return {both, either};
    });
    check('the title shown while the program downloads lies where the first frame draws it',
          !title.error && title.either > 2000 && title.both / title.either > 0.7,
          title.error || `${title.both} of ${title.either} white pixels in both (${(100 * title.both / title.either).toFixed(0)} %)`);
    await waitFor(page, 'PlayButton');
    check('home screen shows', button(await dump(page), 'PlayButton'));
    await shot(page, 'home');
    const sent = await page.evaluate(() => ['cardova.wasm', 'cardova.js', 'cardova.data'].map((f) => {
      const e = performance.getEntriesByName(new URL(f, location.href).href)[0];
      return e ? [f, e.encodedBodySize, e.decodedBodySize] : [f, 0, 0];
    }));
    check('the program and its data arrive compressed', sent.every(([, enc, dec]) => enc > 0 && enc < dec * 0.8),
          sent.map(([f, enc, dec]) => `${f} ${enc} of ${dec} bytes`).join(', '));
    // A thread's worker loads the whole program: none is loaded before the
    // first frame, and once it is shown the pool is made, ready for the game's threads.
    await sleep(1000);
    const shownAt = await page.evaluate(() => performance.timeOrigin + window.cardova.firstFrame);
    const loads = programReads.slice(1).map((t) => Math.round(t - shownAt));
    check('no thread worker loads the program before the first frame, and the pool is made after it',
          loads.length >= 6 && loads.every((t) => t >= 0),
          `${loads.length} workers read the program, at ${loads.join(', ')} ms from the first frame`);

    // Idle home: no frames asked for, next to no CPU.
    if (withFigures) {
      await sleep(1500);
      const cdp = await context.newCDPSession(page);
      await cdp.send('Performance.enable');
      const before = (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
      await page.evaluate(() => window.cardova.resetFigures());
      await sleep(10000);
      const f = await page.evaluate(() => window.cardova.figures());
      const after = (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
      figure(`idle home over 10 s: ${f.framesAsked} frames asked for, ${f.framesRun} run, page busy ${((after - before) * 1000).toFixed(0)} ms`);
      check('an idle home asks for no frames', f.framesAsked === 0, `${f.framesAsked} frames`);
    }

    // The table and a hand: deal, the hint, stand.
    await tap(page, 'PlayButton');
    await sleep(120);
    await shot(page, 'play-columns-sliding');
    await waitFor(page, 'DealButton');
    await shot(page, 'table-opened');
    check('the table shows', true);
    await sleep(600);
    const before = balance(labels(await dump(page)));
    await tap(page, 'DealButton');
    await sleep(150);
    await shot(page, 'deal-cards-flying');
    await waitFor(page, 'StandButton');
    const hand = await dump(page);
    check('the deal shows cards', (hand.match(/ card:/g) || []).length >= 3, hand.split('\n').filter((l) => / card:/.test(l)).join('; '));
    await sleep(1500);  // the last card lands before the hint can be asked
    // A dealt face shows its suit in its middle (pips, a figure or the ace's one pip), as
    // painted with the fonts cut for the site: red or black ink there, not a blank card.
    const face = await page.evaluate(() => {
      const cards = window.cardova.dump().split('\n').map((l) => /^picture (\S+) card:(\S+)$/.exec(l))
        .filter(Boolean).map((m) => ({card: m[2], r: window.cardova.rect(m[1])})).filter((c) => c.r);
      const middle = (r) => ({x: r.x + r.width * 0.3, y: r.y + r.height * 0.25, width: r.width * 0.4, height: r.height * 0.5});
      const meets = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
      // A face whose middle no card drawn after it covers.
      const top = cards.filter((c, i) => c.card !== 'back' && !cards.slice(i + 1).some((o) => meets(o.r, middle(c.r)))).pop();
      if (!top) return null;
      const k = window.cardova.pixelRatio(), m = middle(top.r);
      const x = Math.round(m.x * k), y = Math.round(m.y * k), w = Math.round(m.width * k), h = Math.round(m.height * k);
      const px = document.querySelector('canvas').getContext('2d').getImageData(x, y, w, h).data;
      let ink = 0;
      for (let i = 0; i < px.length; i += 4) {
        const [r, g, b] = [px[i], px[i + 1], px[i + 2]];
        ink += (r > 140 && g < 90 && b < 100) || Math.max(r, g, b) < 70;
      }
      return {card: top.card, share: ink / (w * h)};
    });
    check('a dealt face shows its suit in the middle', !!face && face.share > 0.02,
          face ? `${face.card}: ${(face.share * 100).toFixed(1)} % of its middle inked` : 'no face-up card found');
    await tap(page, 'HintButton');
    await sleep(120);
    await shot(page, 'hint-growing');
    // The dump's "hint BEST move:value ..." line names the advice the panel shows.
    const hinted = await until(page, (d) => /^hint \w+ /m.test(d), 'the hint shows its advice');
    const advice = /^hint (\w+) (.*)$/m.exec(hinted);
    const best = labels(hinted).filter((l) => new RegExp(advice[1], 'i').test(l) && l.length > advice[1].length + 4);
    check('the hint shows the advice', best.length >= 1, `${advice[0]}; ${best.join(' ')}`);
    await shot(page, 'hint-at-rest');
    await tap(page, 'StandButton');
    await sleep(300);
    await shot(page, 'settle-mid');
    const settled = await until(page, (d) => button(d, 'DealButton') && !button(d, 'StandButton'), 'the hand settles', 30);
    await shot(page, 'settled-counting');
    const net = labels(settled).map((l) => /^"([+−±])([0-9]+)"$/.exec(l)).find(Boolean);
    const expected = net ? before + (net[1] === '−' ? -1 : net[1] === '+' ? 1 : 0) * Number(net[2]) : NaN;
    check('the hand settles with its result', !!net && /badge:WIN/.test(settled), `balance ${before}, result ${net && net[0]}`);

    // A reload right after the settle keeps the balance, count-up or not.
    await page.reload();
    await started(page);
    await tap(page, 'PlayButton');
    await waitFor(page, 'DealButton');
    await sleep(1500);
    const after = balance(labels(await dump(page)));
    check('a reload right after the settle keeps the balance', after === expected, `expected ${expected}, shown ${after}`);

    // Settings: the name, typed on the on-screen keyboard.
    await page.reload();
    await started(page);
    await tap(page, 'SettingsButton');
    await sleep(100);
    await shot(page, 'settings-growing');
    await tapWhenStill(page, 'EditNameButton');
    const field = await waitFor(page, 'NameField');
    await page.touchscreen.tap(field.x + field.width / 2, field.y + field.height / 2);
    await sleep(200);
    const focused = await page.evaluate(() => document.activeElement && document.activeElement.id);
    check('the name field brings up the keyboard', focused === 'cardova-text', 'focus on ' + focused);
    for (let i = 0; i < 20; i++) await page.keyboard.press('Backspace');
    await page.keyboard.type('Zoe 7');
    await sleep(200);
    await shot(page, 'settings-typing');
    await tap(page, 'SaveNameButton');
    const named = await until(page, (d) => labels(d).includes('"Zoe 7"'), 'the name shows');
    check('the typed name is shown', labels(named).includes('"Zoe 7"'));

    // A second tab is refused and touches nothing.
    const second = await context.newPage();
    await second.goto(origin + '/');
    await second.waitForSelector('#cardova-elsewhere:not([hidden])', {timeout: 20000}).catch(() => null);
    const refused = await second.evaluate(() => !document.getElementById('cardova-elsewhere').hidden &&
                                                !window.cardova.ready());
    await shot(second, 'second-tab');
    check('a second tab says the game is open elsewhere', refused);
    await second.close();

    // The phone's back button is the game's back key: the game quits, and the page says so.
    await page.goBack();
    const closed = await page.waitForSelector('#cardova-closed:not([hidden])', {timeout: 10000}).then(() => true, () => false);
    await shot(page, 'closed');
    // The closing screen alone: the table's last picture is gone from under it.
    const tableShown = await page.evaluate(() => getComputedStyle(document.getElementById('canvas')).display !== 'none');
    check('the back button quits to the closing screen', closed && !tableShown, tableShown ? 'the table still shows under it' : '');
    await page.reload();
    await started(page);
    await waitFor(page, 'PlayButton');  // past the splash

    // Landscape: the portrait table between bars.
    await page.setViewportSize({width: 844, height: 390});
    await sleep(500);
    await shot(page, 'landscape');
    const wide = await page.evaluate(() => window.cardova.rect('PlayButton'));
    check('in landscape the table is letterboxed', !!wide && wide.x > 844 / 4 && wide.x + wide.width < 844 * 3 / 4,
          wide ? `PlayButton at x ${wide.x.toFixed(0)}..${(wide.x + wide.width).toFixed(0)} of 844` : 'no PlayButton');
    await page.setViewportSize({width: 390, height: 844});

    // A new build replaces the kept copy on the next visit: this visit finds
    // the new worker, which waits until the page closes; the next is of the new build.
    await page.evaluate(() => navigator.serviceWorker.ready);
    // The page's own look for a new worker is over before the new build is made.
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    const swFile = path.join(site, 'sw.js');
    fs.writeFileSync(swFile, fs.readFileSync(swFile, 'utf8').replace(/var VERSION = '[^']*'/, "var VERSION = 'next-build'"));
    const indexFile = path.join(site, 'index.html');
    fs.writeFileSync(indexFile, fs.readFileSync(indexFile, 'utf8').replace('<title>', '<meta name="build" content="next-build"><title>'));
    const visit = async () => {
      await page.close();
      page = await context.newPage();
      await page.goto(origin + '/');
      await started(page);
    };
    await visit();
    const waiting = await page.waitForFunction(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return !!r && !!r.waiting && r.waiting.state === 'installed';
    }, null, {timeout: 30000, polling: 200}).then(() => true, () => false);
    const during = await page.evaluate(() => { const m = document.querySelector('meta[name=build]'); return m ? m.content : ''; });
    // A closed tab and its threads leave in the browser's own time; until they
    // have, the old build still has a page and rightly stays. The next visit
    // is made once the new worker has taken over, seen from a blank tab that
    // is no page of the site.
    const watcher = await context.newPage();
    const workers = await context.newCDPSession(watcher);
    const versions = new Map();
    workers.on('ServiceWorker.workerVersionUpdated', (e) => { for (const v of e.versions) versions.set(v.versionId, v); });
    await workers.send('ServiceWorker.enable');
    await page.close();
    const newest = () => [...versions.values()].sort((a, b) => Number(b.versionId) - Number(a.versionId))[0];
    const tookOver = await (async () => {
      for (const end = Date.now() + 30000; Date.now() < end; await sleep(100)) {
        const v = newest();
        if (v && v.status === 'activated') return true;
      }
      return false;
    })();
    page = await context.newPage();
    await page.goto(origin + '/');
    await started(page);
    await watcher.close();
    const build = await page.evaluate(() => { const m = document.querySelector('meta[name=build]'); return m ? m.content : ''; });
    const kept = await page.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith('cardova-')));
    check('a new build replaces the kept copy on the next visit', waiting && tookOver && during === '' && build === 'next-build' &&
          kept.length === 1, `new worker ${waiting ? 'waiting' : 'never installed'} while build "${during}" ran` +
          `${tookOver ? '' : ', never took over once it closed'}; ` +
          `next visit of build "${build}", caches ${kept.join(' ')}`);

    // With the server gone the site still starts, from the service worker's copy.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.close();
    stopServer();
    page = await context.newPage();
    await page.goto(origin + '/');
    await started(page);
    await waitFor(page, 'PlayButton');
    check('the site starts with the network off after one visit', true);
    await shot(page, 'offline-home');
    await page.close();
  } catch (e) {
    check('the walk through the game', false, e.message);
    await shot(page, 'failure').catch(() => {});
  }
  await context.close();

  // The system services a phone has: share sheet, clipboard, links, sound, storage.
  await startServer();
  await require('./phone-checks')({chromiumPath, flags, origin, phone, watch, check, shot, waitFor, tap, dump, until,
                                   started, labels, balance, button, answeredHere})
    .catch((e) => check('the phone services', false, e.message));
  stopServer();

  if (withFigures) {
    await startServer();
    const wasm = path.join(built, 'cardova.wasm');
    const brotli = (f) => fs.existsSync(f + '.br') ? fs.statSync(f + '.br').size : null;
    figure(`wasm ${(fs.statSync(wasm).size / 1e6).toFixed(2)} MB, ${(await gzipSize(wasm) / 1e6).toFixed(2)} MB gzip` +
           (brotli(wasm) ? `, ${(brotli(wasm) / 1e6).toFixed(2)} MB brotli` : ''));
    // As a gzip-only host would send it, and as this one sends it (brotli where the build made a copy, else plain).
    let total = 0, sent = 0;
    for (const f of fs.readdirSync(built)) {
      if (f === 'probe.txt' || f.endsWith('.gz') || f.endsWith('.br')) continue;
      const gz = await gzipSize(path.join(built, f));
      total += gz;
      sent += brotli(path.join(built, f)) || fs.statSync(path.join(built, f)).size;
    }
    figure(`site (first visit) ${(total / 1e6).toFixed(2)} MB gzip, ${(sent / 1e6).toFixed(2)} MB as sent`);
    const fontDir = path.join(built, '..', 'data', 'fonts');
    const fonts = fs.readdirSync(fontDir).reduce((n, f) => n + fs.statSync(path.join(fontDir, f)).size, 0);
    figure(`fonts cut to the game's characters: ${(fonts / 1e6).toFixed(2)} MB`);
    const loop = await firstFrame(browser, false);
    figure(`navigation to first drawn frame, loopback: ${loop.ms.toFixed(0)} ms`);
    const slow = await firstFrame(browser, true);
    figure(`navigation to first drawn frame, 9 Mbps / 60 ms, CPU 4x slower: ${slow.ms.toFixed(0)} ms`);
    const ms = slow.deal.frameMs.slice().sort((a, b) => a - b);
    const at = (q) => ms.length ? ms[Math.min(ms.length - 1, Math.floor(q * ms.length))].toFixed(1) : '-';
    figure(`frames of the deal, CPU 4x slower, draw and present: median ${at(0.5)} ms, 90% ${at(0.9)} ms, ` +
           `slowest ${slow.deal.slowestMs.toFixed(1)} ms (draw ${slow.deal.slowestDrawMs.toFixed(1)} + present ` +
           `${slow.deal.slowestPresentMs.toFixed(1)}), ${ms.filter((x) => x > 16).length} of ${ms.length} over 16 ms, ` +
           `${slow.deal.picturesPainted} pictures painted in them`);
    const open = slow.opening, openMs = open.frameMs.slice().sort((a, b) => a - b);
    figure(`the table opening from PLAY, CPU 4x slower: slowest frame ${open.slowestMs.toFixed(1)} ms (draw ` +
           `${open.slowestDrawMs.toFixed(1)} + present ${open.slowestPresentMs.toFixed(1)}), ${open.slowestPainted} ` +
           `pictures painted and ${open.slowestLabels} labels laid out in it; ${openMs.filter((x) => x > 16).length} ` +
           `of ${openMs.length} frames over 16 ms, ${open.picturesPainted} pictures and ${open.labelsMade} labels in them all; ` +
           `the longest gap between frame callbacks ${Math.max(0, ...open.gaps).toFixed(0)} ms (the game's own work in the frame included)`);
    const gaps = slow.deal.gaps.slice().sort((a, b) => a - b);
    figure(`the deal's frame callbacks, CPU 4x slower: ${gaps.filter((g) => g > 25).length} of ${gaps.length} ` +
           `more than 25 ms apart, the longest gap ${gaps.length ? gaps[gaps.length - 1].toFixed(0) : '-'} ms`);
    const hands = 20, saving = await savingFrames(browser, hands);
    const sorted = (xs) => xs.slice().sort((a, b) => a - b);
    const q = (xs, p) => xs.length ? xs[Math.min(xs.length - 1, Math.floor(p * xs.length))].toFixed(1) : '-';
    const copies = sorted(saving.copyMs), steps = sorted(saving.stepMs);
    figure(`saving frames over ${hands} hands, CPU 4x slower: ${copies.length} copies into IndexedDB, each frame's copy ` +
           `median ${q(copies, 0.5)} ms, 90% ${q(copies, 0.9)} ms, slowest ${q(copies, 1)} ms, ` +
           `${(copies.reduce((a, b) => a + b, 0)).toFixed(0)} ms in all; ${(saving.bytes / 1e6).toFixed(2)} MB put; ` +
           `their steps (the commit within) median ${q(steps, 0.5)} ms, slowest ${q(steps, 1)} ms; ` +
           `the store's -wal file at most ${(saving.wal / 1e6).toFixed(2)} MB`);
    stopServer();
  }
  await browser.close();
  stopServer();

  const log = fs.readFileSync(requestLog, 'utf8').trim().split('\n').filter(Boolean);
  const away = seen.filter((u) => !/^(\(service worker\) )?(http:\/\/127\.0\.0\.1:\d+\/|data:|blob:)/.test(u) &&
                                  !answeredHere.has(u));
  check('no request leaves 127.0.0.1', away.length === 0 && log.every((l) => l.startsWith('127.0.0.1 ')),
        `${seen.length} requests seen, ${log.length} served, ${answeredHere.size} answered by the test itself` +
        (away.length ? '; away: ' + away.join(' ') : ''));
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
})().catch((e) => {
  console.log('FAIL ' + e.stack);
  stopServer();
  console.log(`${passed} passed, ${failed + 1} failed`);
  process.exit(1);
});
