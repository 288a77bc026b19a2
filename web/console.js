// The page side of the web console: draws the 80 x 25 screen that the
// program hands over as rows of text, turns keyboard events into PC key
// codes, sounds the beep, keeps the printer panel and the user's files, and
// starts the program (again). The program's script (kvr3.js and the like,
// loaded before this one) defines createKvr3Program.
'use strict';
(() => {
  const COLUMNS = 80;
  const ROWS = 25;
  const EXTENDED = 256;
  // A key with Alt that no PC key gives: every screen refuses it.
  const REFUSED = EXTENDED + 255;

  const body = document.body;
  const program = body.dataset.program;
  const screen = document.getElementById('screen');
  const status = document.getElementById('status');
  const restart = document.getElementById('restart');

  // ---- the screen: one element per row, a span per run of one attribute ----
  const rows = [];
  for (let r = 0; r < ROWS; ++r) {
    const row = document.createElement('div');
    row.className = 'row';
    row.textContent = ' '.repeat(COLUMNS);
    screen.append(row);
    rows.push(row);
  }
  const cursor = document.createElement('div');
  cursor.className = 'cursor';
  cursor.hidden = true;
  cursor.setAttribute('aria-hidden', 'true');
  screen.append(cursor);

  // Black-and-white text mode: the attribute's colours as greys.
  const GREYS = ['#000', '#1c1c1c', '#4a4a4a', '#5a5a5a', '#262626', '#333', '#707070', '#aaa',
                 '#555', '#6b6b6b', '#a8a8a8', '#bdbdbd', '#7e7e7e', '#8f8f8f', '#e6e6e6', '#fff'];
  const styled = new Set();
  const sheet = document.head.appendChild(document.createElement('style')).sheet;
  function attrClass(a) {
    const name = 'a' + a.toString(16).padStart(2, '0');
    if (!styled.has(a)) {
      styled.add(a);
      sheet.insertRule(`.${name}{color:${GREYS[a & 15]};background:${GREYS[(a >> 4) & 7]}}`);
    }
    return name;
  }

  let shownText = [];
  let shownAttrs = [];
  const page = {
    beeps: 0,
    firstScreenMs: null,   // time of the first painted screen since navigation
    keyLatencies: [],      // key event to the frame after the screen changed
    lastKeys: [],          // the codes of the last keys handed to the program
    printed: '',
  };
  let keyAt = null;

  page.paint = (glyphs, attrs, column, row, visible) => {
    for (let r = 0; r < ROWS; ++r) {
      const g = glyphs.subarray(r * COLUMNS, (r + 1) * COLUMNS);
      const a = attrs.subarray(r * COLUMNS, (r + 1) * COLUMNS);
      const text = String.fromCharCode.apply(null, g);
      const at = String.fromCharCode.apply(null, a);
      if (text === shownText[r] && at === shownAttrs[r]) continue;
      shownText[r] = text;
      shownAttrs[r] = at;
      const spans = [];
      for (let c = 0; c < COLUMNS;) {
        let e = c + 1;
        while (e < COLUMNS && a[e] === a[c]) ++e;
        const span = document.createElement('span');
        span.className = attrClass(a[c]);
        span.textContent = text.slice(c, e);
        spans.push(span);
        c = e;
      }
      rows[r].replaceChildren(...spans);
    }
    cursor.hidden = !visible;
    cursor.style.setProperty('--column', column - 1);
    cursor.style.setProperty('--row', row - 1);
    if (page.firstScreenMs === null) page.firstScreenMs = performance.now();
    if (keyAt !== null) {
      const at = keyAt;
      keyAt = null;
      // After the next frame is drawn.
      requestAnimationFrame(() => setTimeout(() => page.keyLatencies.push(performance.now() - at), 0));
    }
  };

  // The text of the 25 rows, for the tests and for copying.
  page.rows = () => rows.map((r) => r.textContent);

  // ---- fitting the screen to the window ----
  const box = document.getElementById('screen-box');
  const probe = document.createElement('span');
  probe.className = 'probe';
  probe.textContent = '\u2550'.repeat(COLUMNS);
  screen.append(probe);
  function fit() {
    const lineHeight = parseFloat(getComputedStyle(screen).getPropertyValue('--line')) || 1.2;
    const cellWidth = probe.getBoundingClientRect().width / COLUMNS / parseFloat(getComputedStyle(probe).fontSize);
    const frame = screen.offsetWidth - screen.clientWidth;  // the screen's border, both sides
    const width = box.clientWidth - frame;
    const height = window.innerHeight - box.getBoundingClientRect().top - frame - 12;
    const size = Math.max(6, Math.min(width / (COLUMNS * cellWidth), height / (ROWS * lineHeight)));
    screen.style.fontSize = `${Math.floor(size * 4) / 4}px`;
  }
  window.addEventListener('resize', fit);
  if (document.fonts) document.fonts.ready.then(fit);
  fit();

  // ---- keys ----
  const queue = [];
  let waiter = null;
  function deliver(code, at = performance.now()) {
    keyAt = at;
    page.lastKeys.push(code);
    if (page.lastKeys.length > 64) page.lastKeys.shift();
    if (waiter) {
      const w = waiter;
      waiter = null;
      clearTimeout(w.timer);
      w.resolve(code);
    } else {
      queue.push(code);
    }
  }
  page.nextKey = () => (queue.length ? queue.shift() : 0);
  page.waitKey = (ms) => new Promise((resolve) => {
    if (queue.length) {
      resolve(queue.shift());
      return;
    }
    const w = { resolve, timer: 0 };
    if (ms >= 0) {
      w.timer = setTimeout(() => {
        if (waiter === w) waiter = null;
        resolve(0);
      }, ms);
    }
    waiter = w;
  });

  const GREY_KEYS = { ArrowUp: 72, ArrowDown: 80, ArrowLeft: 75, ArrowRight: 77, Home: 71, End: 79,
                      PageUp: 73, PageDown: 81, Insert: 82, Delete: 83 };
  const CTRL_KEYS = { ArrowUp: 141, ArrowDown: 145, ArrowLeft: 115, ArrowRight: 116, Home: 119, End: 117,
                      PageUp: 132, PageDown: 118, Insert: 146, Delete: 147 };
  const ALT_KEYS = { ArrowUp: 152, ArrowDown: 160, ArrowLeft: 155, ArrowRight: 157, Home: 151, End: 159,
                     PageUp: 153, PageDown: 161, Insert: 162, Delete: 163 };
  // Scan codes of the letter keys A to Z.
  const LETTER_SCAN = [30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                       49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44];
  // With NumLock off the keypad keys name the grey keys they stand for.
  const KEYPAD_NAMES = { Home: 'Home', End: 'End', PageUp: 'PageUp', PageDown: 'PageDown', Insert: 'Insert',
                         Delete: 'Delete', ArrowUp: 'ArrowUp', ArrowDown: 'ArrowDown', ArrowLeft: 'ArrowLeft',
                         ArrowRight: 'ArrowRight' };
  const MODIFIERS = new Set(['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'OS', 'CapsLock', 'NumLock',
                             'ScrollLock', 'Fn', 'FnLock', 'Hyper', 'Super', 'Symbol', 'SymbolLock']);

  function character(key) {
    const cp = key.codePointAt(0);
    return cp < 128 ? cp : -cp;  // beyond ASCII: the program looks it up in its character set
  }

  // The PC code of a key event, or null when the key is not the program's.
  function pcCode(e) {
    const key = e.key;
    const code = e.code;
    if (MODIFIERS.has(key) || key === 'Dead' || key === 'Process' || key === 'Unidentified' && !code) return null;
    if (e.metaKey) return null;
    const altGraph = e.getModifierState && e.getModifierState('AltGraph');
    const alt = e.altKey && !altGraph;
    const ctrl = e.ctrlKey && !altGraph;
    const shift = e.shiftKey;

    const f = /^F(\d+)$/.exec(code);
    if (f) {
      const n = Number(f[1]);
      if (n <= 10) return EXTENDED + (alt ? 104 : ctrl ? 94 : shift ? 84 : 59) + n - 1;
      if (n <= 12) return EXTENDED + (alt ? 139 : ctrl ? 137 : shift ? 135 : 133) + n - 11;
      return null;
    }
    let grey = code in GREY_KEYS ? code : null;
    if (code.startsWith('Numpad')) {
      if (code === 'NumpadEnter') return 13;
      if (code === 'NumpadDecimal' && (key === '.' || key === ',')) return alt || ctrl ? REFUSED : 46;
      if ([...key].length === 1) return alt || ctrl ? REFUSED : character(key);
      grey = KEYPAD_NAMES[key] || null;
      if (!grey) return null;  // the middle key without NumLock gives nothing
    }
    if (grey) return EXTENDED + (alt ? ALT_KEYS : ctrl ? CTRL_KEYS : GREY_KEYS)[grey];
    if (alt) {
      const letter = /^Key([A-Z])$/.exec(code);
      if (letter) return EXTENDED + LETTER_SCAN[letter[1].charCodeAt(0) - 65];
      const digit = /^Digit(\d)$/.exec(code);
      if (digit) return EXTENDED + (digit[1] === '0' ? 129 : 119 + Number(digit[1]));
      return REFUSED;
    }
    switch (key) {
      case 'Enter': return 13;
      case 'Backspace': return 8;
      case 'Escape': return 27;
      case 'Tab': return shift ? EXTENDED + 15 : 9;
      default: break;
    }
    if (ctrl) {
      const letter = /^Key([A-Z])$/.exec(code);
      if (!letter) return null;
      // Copying a selection and pasting stay the browser's.
      if (letter[1] === 'V' || letter[1] === 'C' && String(window.getSelection())) return null;
      return letter[1].charCodeAt(0) - 64;
    }
    if ([...key].length === 1) return character(key);
    return null;
  }

  let ended = false;
  document.addEventListener('keydown', (e) => {
    if (ended) return;
    const t = e.target;
    if (t instanceof HTMLInputElement) return;
    if (t instanceof HTMLButtonElement && (e.key === 'Enter' || e.key === ' ' || e.key === 'Tab')) return;
    const code = pcCode(e);
    if (code === null) return;
    unlockAudio();
    // The browser keeps its own F11 (full screen), F12 (tools) and its
    // Ctrl shortcuts; every other key is the program's alone.
    if (!(e.code === 'F11' || e.code === 'F12' || (e.ctrlKey && code < 32))) e.preventDefault();
    deliver(code, e.timeStamp);
  });
  // Pasted text is typed, Enter for each line end.
  document.addEventListener('paste', (e) => {
    if (ended || e.target instanceof HTMLInputElement) return;
    const text = e.clipboardData ? e.clipboardData.getData('text') : '';
    e.preventDefault();
    for (const ch of text.replace(/\r\n?/g, '\n')) deliver(ch === '\n' ? 13 : character(ch));
  });

  // ---- the beep ----
  let audio = null;
  function unlockAudio() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    try {
      if (!audio) audio = new Context();
      if (audio.state === 'suspended') audio.resume();
    } catch (err) {
      audio = null;
    }
  }
  page.beep = () => {
    page.beeps += 1;
    if (audio && audio.state === 'running') {
      // 440 Hz for 10 ms, then 300 Hz for 10 ms.
      const t = audio.currentTime;
      const osc = audio.createOscillator();
      const gain = audio.createGain();
      gain.gain.value = 0.15;
      osc.type = 'square';
      osc.frequency.setValueAtTime(440, t);
      osc.frequency.setValueAtTime(300, t + 0.01);
      osc.connect(gain).connect(audio.destination);
      osc.start(t);
      osc.stop(t + 0.02);
    } else {
      // Where the page may not play sound: a brief flash instead.
      screen.classList.remove('flash');
      void screen.offsetWidth;
      screen.classList.add('flash');
    }
  };
  screen.addEventListener('animationend', () => screen.classList.remove('flash'));

  // ---- the printer panel ----
  let paper = null;
  if ('printer' in body.dataset) {
    const panel = document.createElement('aside');
    panel.id = 'printer';
    panel.innerHTML = '<div class="bar"><h2>Printer</h2><button id="print-button" type="button">Print</button>' +
                      '<button id="save-button" type="button">Save</button></div><pre id="paper"></pre>';
    document.querySelector('main').append(panel);
    paper = panel.querySelector('#paper');
    panel.querySelector('#print-button').addEventListener('click', (e) => {
      e.currentTarget.blur();
      window.print();
    });
    panel.querySelector('#save-button').addEventListener('click', (e) => {
      e.currentTarget.blur();
      const a = document.createElement('a');
      a.href = URL.createObjectURL(new Blob([page.printed], { type: 'text/plain' }));
      a.download = `${program}-printer.txt`;
      a.click();
      setTimeout(() => URL.revokeObjectURL(a.href), 1000);
    });
  }
  page.print = (text) => {
    page.printed += text;
    if (!paper) return;
    paper.append(text);
    paper.scrollTop = paper.scrollHeight;
  };

  // ---- the user's files ----
  const files = new Map();
  let running = null;
  function putFile(name, data) {
    try {
      running.FS.writeFile(name, data);
    } catch (err) {
      page.notice(`${name} could not be stored: ${err}`);
    }
  }
  if ('files' in body.dataset) {
    const panel = document.createElement('section');
    panel.id = 'files';
    panel.innerHTML = '<label>Data files: <input id="file-input" type="file" multiple></label>' +
                      '<span id="file-list">none yet; choose some or drop them on the page, then type a name at the prompt.</span>';
    document.querySelector('header').after(panel);
    const list = panel.querySelector('#file-list');
    const add = async (chosen) => {
      for (const file of chosen) {
        const data = new Uint8Array(await file.arrayBuffer());
        files.set(file.name, data);
        if (running) putFile(file.name, data);
      }
      list.textContent = [...files.keys()].join(', ');
      screen.focus();
    };
    const input = panel.querySelector('#file-input');
    input.addEventListener('change', () => add(input.files).then(() => { input.value = ''; }));
    document.addEventListener('dragover', (e) => e.preventDefault());
    document.addEventListener('drop', (e) => {
      e.preventDefault();
      if (e.dataTransfer && e.dataTransfer.files.length) add(e.dataTransfer.files);
    });
  }

  // ---- running the program ----
  page.notice = (text) => {
    status.textContent = text;
  };
  page.ended = () => {
    ended = true;
    cursor.hidden = true;
    status.textContent = `${program} has ended.`;
    restart.hidden = false;
    restart.focus();
  };
  function start() {
    ended = false;
    queue.length = 0;
    waiter = null;
    shownText = [];
    shownAttrs = [];
    running = null;
    restart.hidden = true;
    status.textContent = '';
    const instance = {
      page,
      print: (t) => console.log(t),
      printErr: (t) => console.warn(t),
      preRun: [() => {
        running = instance;
        for (const [name, data] of files) putFile(name, data);
      }],
      onAbort: (what) => page.notice(`${program} stopped: ${what}`),
    };
    createKvr3Program(instance);
    screen.focus();
  }
  restart.addEventListener('click', start);
  window.kvr3Page = page;
  start();
})();
