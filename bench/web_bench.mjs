// Measures the web pages that ./web.sh built, in headless Chromium, each
// figure beside a reference measured in the same run:
//   download per program (wasm + js, uncompressed; gzip for information)
//     beside the static page's own files;
//   first screen after navigation (cold and warm cache) beside the start
//     page's first contentful paint;
//   the main thread's busy share over 10 s idle in a form (CDP
//     Performance.getMetrics TaskDuration) and how often the program woke,
//     beside the start page idle;
//   key event to the painted frame in a form (median and 90th percentile)
//     beside a bare page that writes the key into a row.
// Screenshots of kvr3's menu and of a solved quadratic form are kept in
// build-web/bench/.
//
//   node bench/web_bench.mjs        (after ./web.sh and npm ci)
import { mkdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { openProgram, siteDir, startSession, type, waitFor } from '../tests/web/harness.mjs';

const PROGRAMS = ['kvr3', 'kvr3data', 'kvr3problem', 'kvr3tf'];
const shots = join(siteDir, '..', 'bench');
mkdirSync(shots, { recursive: true });

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const pct = (xs, p) => { const s = [...xs].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(s.length * p))]; };
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
const ms = (n) => `${n.toFixed(1)} ms`;

function line(what, figure, target, reference) {
  console.log(`${what.padEnd(44)} ${figure.padEnd(22)} target ${target.padEnd(10)} reference ${reference}`);
}

// ---- download ----
const shared = ['console.js', 'console.css'].reduce((n, f) => n + statSync(join(siteDir, f)).size, 0);
for (const p of PROGRAMS) {
  const files = [`${p}.js`, `${p}.wasm`].map((f) => readFileSync(join(siteDir, f)));
  const raw = files.reduce((n, b) => n + b.length, 0);
  const gz = files.reduce((n, b) => n + gzipSync(b).length, 0);
  line(`download ${p} (wasm + js)`, `${kb(raw)} (gzip ${kb(gz)})`, '<= 400 KB',
       `page's own html+js+css ${kb(shared + statSync(join(siteDir, `${p}.html`)).size)}`);
}

const session = await startSession();
try {
  // ---- first screen ----
  const refPage = await session.context.newPage();
  await refPage.goto(session.base + 'index.html');
  const fcp = await refPage.evaluate(() => new Promise((res) => {
    new PerformanceObserver((l) => { for (const e of l.getEntries()) if (e.name === 'first-contentful-paint') res(e.startTime); })
      .observe({ type: 'paint', buffered: true });
  }));
  await refPage.close();
  for (const p of PROGRAMS) {
    const times = [];
    for (let i = 0; i < 5; ++i) {
      const page = await openProgram(session, p);
      times.push(await page.evaluate(() => window.kvr3Page.firstScreenMs));
      await page.close();
    }
    line(`first screen ${p} (first load; median of 5)`, `${ms(times[0])}; ${ms(median(times))}`, '<= 500 ms',
         `start page first paint ${ms(fcp)}`);
  }

  // ---- idle in a form ----
  async function busyShare(page, seconds) {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Performance.enable');
    const metric = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
    await page.evaluate(() => {
      window.wakes = 0;
      const wait = window.kvr3Page?.waitKey;
      if (wait) window.kvr3Page.waitKey = (t) => wait(t).then((k) => { if (k === 0) window.wakes += 1; return k; });
    });
    const t0 = await metric();
    const w0 = Date.now();
    await new Promise((r) => setTimeout(r, seconds * 1000));
    const busy = (await metric()) - t0;
    const wall = (Date.now() - w0) / 1000;
    const wakes = await page.evaluate(() => window.wakes);
    await cdp.detach();
    return { share: (100 * busy) / wall, wakes: wakes / wall };
  }
  const ref = await session.context.newPage();
  await ref.goto(session.base + 'index.html');
  const idleRef = await busyShare(ref, 10);
  await ref.close();

  const page = await openProgram(session, 'kvr3');
  await waitFor(page, 'Press Any Key To Continue');
  await page.keyboard.press('Enter');
  await waitFor(page, 'Welcome to KOVRENTA III');
  await page.keyboard.press('Enter');
  await waitFor(page, 'M - Exit Kovrenta III');
  await waitFor(page, (r) => /\d\d:\d\d:\d\d/.test(r[1]));
  await page.screenshot({ path: join(shots, 'kvr3-menu.png') });
  await type(page, 'b');
  await waitFor(page, 'Enter The A Value');
  const idle = await busyShare(page, 10);
  line('idle in the quadratic form, 10 s: busy', `${idle.share.toFixed(2)} %`, '<= 1 %',
       `start page ${idleRef.share.toFixed(2)} %`);
  line('idle in the quadratic form: wake-ups', `${idle.wakes.toFixed(2)} per s`, 'about 1/s', '-');

  // ---- key to paint ----
  await page.evaluate(() => { window.kvr3Page.keyLatencies.length = 0; });
  const keys = [];
  for (let i = 0; i < 30; ++i) keys.push(String((i * 7) % 10), 'Backspace');
  for (const k of keys) {
    const n = await page.evaluate(() => window.kvr3Page.keyLatencies.length);
    await page.keyboard.press(k);
    await page.waitForFunction((m) => window.kvr3Page.keyLatencies.length > m, n);
  }
  const lat = await page.evaluate(() => window.kvr3Page.keyLatencies);
  await type(page, '1\n-3\n2');
  await waitFor(page, 'REAL solutions.');
  await page.screenshot({ path: join(shots, 'kvr3-quadratic.png') });
  await page.close();

  const bare = await session.context.newPage();
  await bare.goto(session.base + 'index.html');
  await bare.evaluate(() => {
    window.lat = [];
    const row = document.createElement('pre');
    document.body.append(row);
    document.addEventListener('keydown', (e) => {
      const at = e.timeStamp;
      row.textContent = `key ${e.key} ${Math.random()}`;
      requestAnimationFrame(() => setTimeout(() => window.lat.push(performance.now() - at), 0));
    });
  });
  for (const k of keys) {
    const n = await bare.evaluate(() => window.lat.length);
    await bare.keyboard.press(k);
    await bare.waitForFunction((m) => window.lat.length > m, n);
  }
  const bareLat = await bare.evaluate(() => window.lat);
  await bare.close();
  line(`key to painted frame, ${lat.length} keys: median; p90`, `${ms(median(lat))}; ${ms(pct(lat, 0.9))}`, '< 16 ms',
       `bare page ${ms(median(bareLat))}; ${ms(pct(bareLat, 0.9))}`);
  console.log(`screenshots: ${join(shots, 'kvr3-menu.png')}, ${join(shots, 'kvr3-quadratic.png')}`);
} finally {
  await session.close();
}
