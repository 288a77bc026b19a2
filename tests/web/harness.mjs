// Shared by the browser tests and the web benchmark: serves the static
// folder that ./web.sh built on 127.0.0.1, drives the installed Chromium
// headless, and reads the program's 25 rows (text and attributes) from the
// page.
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, existsSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const siteDir = process.env.KVR3_WEB_SITE || join(root, 'build-web', 'site');
export const outputDir = process.env.KVR3_WEB_OUTPUT || join(root, 'build-web', 'test-output');
const chromiumPath = process.env.KVR3_CHROMIUM || '/usr/bin/chromium';

function freePort() {
  return new Promise((res, rej) => {
    const s = createServer();
    s.on('error', rej);
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => res(port));
    });
  });
}

// The static folder on a local web server, and the browser.
export async function startSession() {
  if (!existsSync(join(siteDir, 'index.html'))) throw new Error(`no pages in ${siteDir}: run ./web.sh first`);
  const port = await freePort();
  const server = spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1', '--directory', siteDir, String(port)],
                       { stdio: 'ignore' });
  const base = `http://127.0.0.1:${port}/`;
  for (let i = 0; ; ++i) {
    try {
      if ((await fetch(base + 'index.html')).ok) break;
    } catch (err) {
      if (i > 100) throw new Error(`the web server did not start: ${err}`);
    }
    await new Promise((r) => setTimeout(r, 50));
  }
  const profile = mkdtempSync(join(tmpdir(), 'kvr3-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath,
    headless: true,
    viewport: { width: 1280, height: 800 },
    acceptDownloads: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'],
  });
  return {
    base,
    context,
    async close() {
      await context.close();
      server.kill();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Opens a program's page and waits for its first screen.
export async function openProgram(session, name) {
  const page = await session.context.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  await page.goto(session.base + name + '.html');
  await page.waitForFunction(() => window.kvr3Page && window.kvr3Page.firstScreenMs !== null);
  return page;
}

// The 25 rows with their trailing blanks removed (as a terminal capture gives them).
export async function rows(page) {
  const all = await page.evaluate(() => window.kvr3Page.rows());
  return all.map((r) => r.replace(/ +$/, ''));
}

export async function screenText(page) {
  return (await rows(page)).join('\n');
}

// One row's attribute bytes, one per cell, read from the cells' classes.
export async function rowAttributes(page, row) {
  return page.evaluate((r) => {
    const out = [];
    for (const span of document.querySelectorAll('#screen .row')[r - 1].children) {
      const a = parseInt(span.className.slice(1), 16);
      for (let i = 0; i < span.textContent.length; ++i) out.push(a);
    }
    return out;
  }, row);
}

// Waits until the screen shows text (or the condition on the rows holds).
export async function waitFor(page, what, timeout = 5000) {
  const until = Date.now() + timeout;
  for (;;) {
    const r = await rows(page);
    const ok = typeof what === 'function' ? what(r) : r.join('\n').includes(what.replace(/ +$/, ''));
    if (ok) return r;
    if (Date.now() > until) {
      throw new Error(`timed out waiting for ${typeof what === 'function' ? 'a condition' : JSON.stringify(what)}; ` +
                      `the screen:\n${r.join('\n')}`);
    }
    await new Promise((res) => setTimeout(res, 25));
  }
}

// Types text as key presses (a newline is Enter).
export async function type(page, text) {
  for (const ch of text) await page.keyboard.press(ch === '\n' ? 'Enter' : ch);
}

// A keypad key as a keyboard with NumLock on sends it (the driver's own
// keyboard has NumLock off): the key names the character.
export async function keypad(page, code, key) {
  const cdp = await page.context().newCDPSession(page);
  const vk = { Enter: 13, '+': 107, '-': 109, '*': 106, '/': 111, '.': 110, ',': 110 }[key] ?? 96 + Number(key);
  const text = key === 'Enter' ? '\r' : key;
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key, code, text, unmodifiedText: text,
                                              windowsVirtualKeyCode: vk, location: 3 });
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key, code, windowsVirtualKeyCode: vk, location: 3 });
  await cdp.detach();
}

// Runs a test body on a fresh page of the program; when it fails, the page
// as it looked is kept as a screenshot beside the other test output.
export async function withProgram(t, session, name, body) {
  const page = await openProgram(session, name);
  try {
    await body(page);
    if (page.errors.length) throw new Error(`errors in the page: ${page.errors.join('; ')}`);
  } catch (err) {
    mkdirSync(outputDir, { recursive: true });
    const file = join(outputDir, `${t.name.replace(/[^A-Za-z0-9]+/g, '-')}.png`);
    await page.screenshot({ path: file }).catch(() => {});
    err.message += `\n(screenshot: ${file})`;
    throw err;
  } finally {
    await page.close();
  }
}
