// The utilities in a web page, in headless Chromium: the printer panel, the
// user's files chosen or dropped into the program's file system, the end of a
// program and its new start.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { rows, screenText, startSession, type, waitFor, withProgram } from './harness.mjs';

let session;
before(async () => { session = await startSession(); });
after(async () => { await session?.close(); });

// Passes the title and opening screens of a utility.
async function passOpenings(page) {
  await waitFor(page, 'Press any key to continue');
  await page.keyboard.press('Space');
  await waitFor(page, ' Press any key to continue.');
  await page.keyboard.press('Space');
  await waitFor(page, 'Enter a letter :');
}

function chooseFile(page, name, text) {
  return page.setInputFiles('#file-input', { name, mimeType: 'text/plain', buffer: Buffer.from(text, 'latin1') });
}

// Drops a file on the page as a drag and drop from the desktop does.
async function dropFile(page, name, text) {
  const transfer = await page.evaluateHandle(([n, s]) => {
    const dt = new DataTransfer();
    dt.items.add(new File([s], n, { type: 'text/plain' }));
    return dt;
  }, [name, text]);
  await page.dispatchEvent('#screen', 'drop', { dataTransfer: transfer });
  await page.waitForFunction((n) => document.getElementById('file-list').textContent.includes(n), name);
}

const paper = (page) => page.evaluate(() => document.getElementById('paper').textContent);

describe('kvr3problem', () => {
  test('an addition sheet reaches the printer panel and saves as text', (t) => withProgram(t, session, 'kvr3problem', async (page) => {
    await passOpenings(page);
    await type(page, 'c');
    await waitFor(page, 'Printing will start in roughly 5 seconds...');
    await waitFor(page, (r) => r.join('\n').includes('Enter a letter :') && !r.join('\n').includes('Printing will start'), 9000);
    const printed = await paper(page);
    assert.ok(printed.startsWith('\nV O Z I D I V O III Problem solving(v2.0)\n\nAddition problems\n\n1. Add   0 and  56\n'),
              printed);
    assert.ok(printed.includes('7. Add  56 and - 29\n'), printed);
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#save-button')]);
    assert.equal(download.suggestedFilename(), 'kvr3problem-printer.txt');
    assert.equal(readFileSync(await download.path(), 'utf8'), printed);
  }));

  test('the trigonometric table on the screen', (t) => withProgram(t, session, 'kvr3problem', async (page) => {
    await passOpenings(page);
    await page.keyboard.press('PageUp');  // scan code 73 is the letter I: the table
    await waitFor(page, '(s/p) ?');
    await type(page, 's');
    await waitFor(page, 'Enter the minimum angle: ');
    await type(page, '0\n90\n30\n');
    const all = (await waitFor(page, 'Press any key to return to main menu.')).join('\n');
    assert.ok(all.includes('|       0.0000           0.0000          1.0000          0.0000        |'), all);
    assert.ok(all.includes('|      30.0000           0.5000          0.8660          0.5774        |'), all);
    await page.keyboard.press('Enter');
    await waitFor(page, 'Enter a letter :');
  }));
});

describe('kvr3data', () => {
  test('a quadratic file chosen by the user, with the printer on', (t) => withProgram(t, session, 'kvr3data', async (page) => {
    await chooseFile(page, 'quad.dat', '1 0 -4\r\n1 2 5');
    await page.waitForFunction(() => document.getElementById('file-list').textContent.includes('quad.dat'));
    await passOpenings(page);
    await type(page, 'a');
    await waitFor(page, 'Do you want the results to be printed to your printer(y/n) ?');
    await type(page, 'y');
    await waitFor(page, 'Enter the name of the data file: ');
    await type(page, 'quad.dat\n');
    let r = await waitFor(page, 'For equation # 1');
    assert.equal(r[0], 'From the data file: quad.dat');
    assert.equal(r[1], 'In the general form of ax^2 + bx + c = 0');
    assert.equal(r[7], 'The discriminant has a value of   16.000');
    assert.equal(r[8], 'The roots are    2.000');
    assert.equal(r[9], 'and             -2.000');
    assert.equal(r[10], 'Press any key to continue.');
    await page.keyboard.press('Enter');
    r = await waitFor(page, 'For equation # 2');
    assert.equal(r[8], 'The two imaginary roots are   -1.000 +   -2.000i');
    await page.keyboard.press('Enter');
    await waitFor(page, 'Enter a letter :');
    const printed = await paper(page);
    assert.ok(printed.includes('\nKOVRENTA III v2.00\nQuadratic Equation solving, using the Quadratic formula.\n\n'), printed);
    assert.ok(printed.includes('From the data file: quad.dat\n\n'), printed);
    assert.ok(printed.includes('The roots are    2.000\nand             -2.000\n\n\n\n'), printed);
    assert.ok(!printed.includes('Press any key'), printed);
    await type(page, 'x');
    await page.waitForSelector('#restart', { state: 'visible' });
  }));

  test('a malformed number ends with run-time error 106 and the screen kept', (t) => withProgram(t, session, 'kvr3data', async (page) => {
    await dropFile(page, 'bad.dat', '1 2 3\r\n4 x5 6\r\n');
    await passOpenings(page);
    await type(page, 'a');
    await waitFor(page, '(y/n) ?');
    await type(page, 'n');
    await waitFor(page, 'Enter the name of the data file: ');
    await type(page, 'bad.dat\n');
    await waitFor(page, 'For equation # 1');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#restart', { state: 'visible' });
    const all = await screenText(page);
    assert.ok(all.includes('Runtime error 106 at '), all);
    assert.ok(all.includes('From the data file: bad.dat'), all);
  }));

  test('a missing file is reported; Ctrl-C ends the program as an interrupt', (t) => withProgram(t, session, 'kvr3data', async (page) => {
    await passOpenings(page);
    await type(page, 'c');
    await waitFor(page, '(y/n) ?');
    await type(page, 'n');
    await waitFor(page, 'Enter the name of the data file: ');
    await type(page, 'no such file.dat\n');
    await waitFor(page, 'Cannot find file no such file.dat');
    await page.keyboard.press('ArrowDown');  // an extended key: 0 and its scan code, both keys
    await waitFor(page, 'Enter the name of the data file: ');
    await page.keyboard.press('Control+KeyC');
    await page.waitForSelector('#restart', { state: 'visible' });
    assert.ok((await screenText(page)).includes('Enter the name of the data file:'), 'the final screen stays');
    assert.match(await page.textContent('#status'), /kvr3data has ended/);
  }));
});

describe('kvr3tf', () => {
  test('a dropped file is checked; the program starts again with the file still there', (t) => withProgram(t, session, 'kvr3tf', async (page) => {
    await dropFile(page, 'data.dat', '1 2 3\r\n4 A 5\r\n');
    await waitFor(page, 'Enter the file to check:');
    await type(page, 'data.dat\n');
    await page.waitForSelector('#restart', { state: 'visible' });
    const report = (await rows(page)).join('\n');
    for (const line of ['Now checking file: data.dat', 'Found illegal character A', 'Read 14 characters from file: data.dat',
                        'Total of 1 illegal characters out of 14']) {
      assert.ok(report.includes(line), `${line}\n${report}`);
    }
    await page.click('#restart');
    await waitFor(page, 'Enter the file to check:');
    await type(page, 'data.dat\n');
    await waitFor(page, 'Total of 1 illegal characters out of 14');
  }));

  test('a file chosen with the file chooser; a missing one is reported', (t) => withProgram(t, session, 'kvr3tf', async (page) => {
    await waitFor(page, 'Enter the file to check:');
    await chooseFile(page, 'ok.dat', '1 2 3\r\n');
    await page.waitForFunction(() => document.getElementById('file-list').textContent.includes('ok.dat'));
    await page.focus('#screen');
    await type(page, 'nofileX');
    await page.keyboard.press('Backspace');
    await waitFor(page, 'Enter the file to check:nofile');
    await page.keyboard.press('Enter');
    await waitFor(page, 'File nofile not found.');
    await waitFor(page, 'Press any key to exit.');
    await page.keyboard.press('F1');
    await page.waitForSelector('#restart', { state: 'visible' });
    await page.click('#restart');
    await waitFor(page, 'Enter the file to check:');
    await type(page, 'ok.dat\n');
    await waitFor(page, 'ok.dat checks out to have no non-numeric data');
  }));
});
