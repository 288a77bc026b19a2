// kvr3 in a web page, in headless Chromium: the same screens and rows as in
// a terminal, keys from keyboard events, the clock, the beep, the end and a
// new start.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { keypad, rowAttributes, rows, startSession, type, waitFor, withProgram } from './harness.mjs';

let session;
before(async () => { session = await startSession(); });
after(async () => { await session?.close(); });

// Passes the two opening screens.
async function toMenu(page) {
  await waitFor(page, 'Press Any Key To Continue');
  await page.keyboard.press('F1');  // an extended key dismisses the box
  await waitFor(page, 'Welcome to KOVRENTA III');
  await page.keyboard.press('Enter');
  await waitFor(page, 'Main Menu');
}

function starRow(r) {
  return r.findIndex((s) => s.includes('* ') && s.includes(' - ')) + 1;
}

describe('kvr3', () => {
  test('opening screens, frame and menu', (t) => withProgram(t, session, 'kvr3', async (page) => {
    let r = await waitFor(page, 'Kovrenta III v2.00');
    assert.equal(r[5], `${' '.repeat(18)}\u2554${'\u2550'.repeat(43)}\u2557`);
    await toMenu(page);
    r = await rows(page);
    assert.equal(r[0][0], '\u2554');
    assert.ok(r[1].includes('KOVRENTA III v2.00'));
    assert.ok(r[24].includes('\u2561F1=Help\u255E'));
    assert.ok(r[24].includes('\u2561X=Exit\u255E'));
    assert.equal(starRow(r), 6);
    // The highlighted entry is bright, the others are not.
    const bright = (await rowAttributes(page, 6)).slice(15, 45);
    assert.ok(bright.every((a) => a & 0x08), `row 6 attributes ${bright}`);
    assert.ok((await rowAttributes(page, 7)).every((a) => !(a & 0x08)));
  }));

  test('arrows and page keys move the highlight', (t) => withProgram(t, session, 'kvr3', async (page) => {
    await toMenu(page);
    const steps = [['ArrowDown', 7], ['ArrowDown', 8], ['ArrowUp', 7], ['PageDown', 18], ['ArrowDown', 6],
                   ['ArrowUp', 18], ['PageUp', 6]];
    for (const [key, row] of steps) {
      await page.keyboard.press(key);
      await waitFor(page, (r) => starRow(r) === row, 2000).catch((e) => {
        throw new Error(`${key}: ${e.message}`);
      });
    }
  }));

  test('F1 opens the help window in reverse video and Esc closes it', (t) => withProgram(t, session, 'kvr3', async (page) => {
    await toMenu(page);
    await page.keyboard.press('F1');
    const r = await waitFor(page, ' HELP WINDOW ');
    assert.ok(r.join('\n').includes(' ESC = Exit '));
    const row = r.findIndex((s) => s.includes(' HELP WINDOW ')) + 1;
    assert.ok((await rowAttributes(page, row)).includes(0x70), 'help frame in reverse video');
    await page.keyboard.press('Escape');
    await waitFor(page, 'A - Decimal-Binary-Hex-Octal Conversions');
    assert.ok(!(await rows(page)).join('\n').includes('HELP WINDOW'));
  }));

  test('the browser does nothing of its own on the keys the programs use', (t) => withProgram(t, session, 'kvr3', async (page) => {
    await toMenu(page);
    await page.evaluate(() => {
      window.prevented = {};
      window.addEventListener('keydown', (e) => { window.prevented[e.code] = e.defaultPrevented; });
    });
    const keys = ['ArrowDown', 'ArrowUp', 'PageDown', 'PageUp', 'Home', 'End', 'Backspace', 'Tab', 'Space', 'KeyZ',
                  'F5', 'F1', 'Escape'];
    for (const k of keys) await page.keyboard.press(k);
    await page.keyboard.press('F12');
    const prevented = await page.evaluate(() => window.prevented);
    for (const k of keys) assert.equal(prevented[k], true, k);
    assert.equal(prevented.F12, false, 'F12 stays the browser\'s');
  }));

  test('key events become PC key codes', (t) => withProgram(t, session, 'kvr3', async (page) => {
    await toMenu(page);
    await page.keyboard.press('F1');
    await waitFor(page, ' HELP WINDOW ');
    // In the help window every key but Esc is refused with a beep and changes nothing.
    const table = [
      ['F1', 315], ['F10', 324], ['Shift+F1', 340], ['Control+F2', 351], ['Alt+F3', 362], ['F11', 389], ['F12', 390],
      ['Shift+F12', 392], ['ArrowUp', 328], ['ArrowDown', 336], ['ArrowLeft', 331], ['ArrowRight', 333],
      ['Home', 327], ['End', 335], ['PageUp', 329], ['PageDown', 337], ['Insert', 338], ['Delete', 339],
      ['Shift+ArrowUp', 328], ['Control+ArrowLeft', 371], ['Control+ArrowRight', 372], ['Control+Home', 375],
      ['Control+End', 373], ['Control+PageUp', 388], ['Control+PageDown', 374], ['Control+ArrowUp', 397],
      ['Control+ArrowDown', 401], ['Alt+ArrowUp', 408], ['Alt+ArrowDown', 416], ['Alt+ArrowLeft', 411],
      ['Alt+ArrowRight', 413], ['Alt+KeyA', 286], ['Alt+KeyZ', 300], ['Alt+Digit1', 376], ['Alt+Digit0', 385],
      ['Alt+Comma', 511], ['Alt+Enter', 511],
      ['KeyA', 97], ['Shift+KeyA', 65], ['Digit7', 55], ['Shift+Digit8', 42], ['Minus', 45], ['Period', 46],
      ['Space', 32], ['Enter', 13], ['Backspace', 8], ['Tab', 9], ['Shift+Tab', 271], ['Control+KeyB', 2],
      // The keypad with NumLock off: the grey keys it stands for.
      ['Numpad7', 327], ['Numpad8', 328], ['Numpad3', 337], ['Numpad0', 338], ['NumpadDecimal', 339],
      ['NumpadAdd', 43], ['NumpadSubtract', 45], ['NumpadMultiply', 42], ['NumpadDivide', 47], ['NumpadEnter', 13],
      // With NumLock on: the digits and the point.
      [['Numpad7', '7'], 55], [['Numpad0', '0'], 48], [['NumpadDecimal', '.'], 46], [['NumpadDecimal', ','], 46],
    ];
    const beeps = await page.evaluate(() => window.kvr3Page.beeps);
    for (const [key] of table) {
      if (Array.isArray(key)) await keypad(page, ...key);
      else await page.keyboard.press(key);
    }
    const got = await page.evaluate((n) => window.kvr3Page.lastKeys.slice(-n), table.length);
    assert.deepEqual(got, table.map(([, code]) => code));
    await page.waitForFunction((n) => window.kvr3Page.beeps >= n, beeps + table.length);
    assert.ok((await rows(page)).join('\n').includes(' HELP WINDOW '));
  }));

  test('a quadratic form typed and recomputed, with keypad digits too', (t) => withProgram(t, session, 'kvr3', async (page) => {
    await toMenu(page);
    await type(page, 'b');
    let r = await waitFor(page, 'Enter The A Value');
    assert.ok(r[1].includes('Quadratic Equations'));
    await type(page, '1\n-35');
    await page.keyboard.press('Backspace');  // removes the 5
    await page.keyboard.press('ArrowDown');
    await type(page, '2');
    await waitFor(page, 'x = 2.0000, and');
    r = await waitFor(page, 'REAL solutions.');
    assert.ok(r.join('\n').includes('x = 1.0000'));
    // The same equation again from the keypad, in a fresh form.
    await type(page, 'X');
    await waitFor(page, (s) => s[1].includes('Main Menu') && starRow(s) === 7);
    await page.keyboard.press('Enter');
    await waitFor(page, 'Enter The A Value');
    for (const [code, key] of [['Numpad2', '2'], ['NumpadEnter', 'Enter'], ['NumpadSubtract', '-'], ['Numpad6', '6'],
                               ['NumpadEnter', 'Enter'], ['Numpad4', '4']]) {
      await keypad(page, code, key);
    }
    await waitFor(page, 'x = 2.0000, and');
    r = await waitFor(page, 'x = 1.0000');
    // Nothing of the first run is left; the cursor shows in the C field.
    assert.ok(r.join('\n').includes('REAL solutions.'));
    assert.equal(await page.isVisible('#screen .cursor'), true);
    await type(page, 'X');
    await waitFor(page, 'M - Exit Kovrenta III');
  }));

  test('the clock shows the local time and moves on', (t) => withProgram(t, session, 'kvr3', async (page) => {
    await toMenu(page);
    const clock = (r) => (r[1].match(/(\d\d):(\d\d):(\d\d) \u2551$/) || [])[0];
    const first = clock(await waitFor(page, (r) => clock(r) !== undefined));
    const later = clock(await waitFor(page, (r) => clock(r) !== undefined && clock(r) !== first, 3000));
    const [h, m, s] = later.slice(0, 8).split(':').map(Number);
    const local = await page.evaluate(() => { const d = new Date(); return d.getHours() * 3600 + d.getMinutes() * 60 + d.getSeconds(); });
    const shown = h * 3600 + m * 60 + s;
    assert.ok(Math.abs(((local - shown + 86400) % 86400)) <= 2, `clock ${later} against local ${local}`);
  }));

  test('the screen is scaled to the window and its rows copy as lines of text', (t) => withProgram(t, session, 'kvr3', async (page) => {
    await toMenu(page);
    const measure = () => page.evaluate(() => {
      const r = document.getElementById('screen').getBoundingClientRect();
      return { size: parseFloat(document.getElementById('screen').style.fontSize), right: r.right, bottom: r.bottom,
               width: window.innerWidth, height: window.innerHeight };
    });
    const sizes = [];
    for (const [width, height] of [[640, 400], [1280, 800], [1900, 1000]]) {
      await page.setViewportSize({ width, height });
      await page.waitForFunction((w) => window.innerWidth === w, width);
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(r)));
      const m = await measure();
      assert.ok(m.right <= m.width && m.bottom <= m.height, `${width} x ${height}: ${JSON.stringify(m)}`);
      sizes.push(m.size);
    }
    assert.ok(sizes[0] < sizes[1] && sizes[1] < sizes[2], `font sizes ${sizes}`);
    const copied = await page.evaluate(() => {
      const range = document.createRange();
      range.selectNodeContents(document.getElementById('screen'));
      window.getSelection().removeAllRanges();
      window.getSelection().addRange(range);
      return window.getSelection().toString();
    });
    const lines = copied.split('\n');
    assert.ok(lines.length >= 25, copied);
    assert.equal(lines[6].trimEnd(), '\u2551              B - Quadratic Equations'.padEnd(79) + '\u2551');
  }));

  test('the start page leads to every program', async () => {
    const page = await session.context.newPage();
    try {
      await page.goto(session.base + 'index.html');
      const links = await page.$$eval('a', (as) => as.map((a) => a.getAttribute('href')));
      assert.deepEqual(links, ['kvr3.html', 'kvr3data.html', 'kvr3problem.html', 'kvr3tf.html']);
      for (const [href, first] of [['kvr3.html', 'Press Any Key To Continue'], ['kvr3tf.html', 'Enter the file to check:']]) {
        await page.goto(session.base + 'index.html');
        await page.click(`a[href="${href}"]`);
        await page.waitForFunction(() => window.kvr3Page && window.kvr3Page.firstScreenMs !== null);
        await waitFor(page, first);
      }
    } finally {
      await page.close();
    }
  });

  test('a refused key beeps; X ends with the final screen kept and the program starts again', (t) => withProgram(t, session, 'kvr3', async (page) => {
    await toMenu(page);
    const before = await page.evaluate(() => window.kvr3Page.beeps);
    await type(page, 'z');
    await page.waitForFunction((n) => window.kvr3Page.beeps === n + 1, before);
    assert.equal(starRow(await rows(page)), 6, 'the refused key changed nothing');
    await type(page, 'X');
    await waitFor(page, 'Goodbye and thank you for using Kovrenta III...');
    await page.waitForSelector('#restart', { state: 'visible' });
    assert.match(await page.textContent('#status'), /kvr3 has ended/);
    // Keys after the end go nowhere; the button starts the program afresh.
    await type(page, 'a');
    assert.ok((await rows(page)).join('\n').includes('Goodbye'));
    await page.click('#restart');
    await waitFor(page, 'Press Any Key To Continue');
    assert.equal(await page.isVisible('#restart'), false);
    await toMenu(page);
  }));
});
