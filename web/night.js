// La noche's picture: "Compartir" draws the chart as the screen shows it
// (its boxes, colours and texts) onto a canvas at its size on the screen,
// and hands the PNG to the phone's share sheet, or saves it where there is none.

export function install(host) {
  host.addHooks({ onEvent(name, text) { if (name === 'share-night') share(host.element('Grafico'), text); } });
}

// Every shown box with a colour of its own, and every text, in the chart's
// own frame (the stage may be turned on a phone held sideways).
function picture(chart) {
  const w = chart.offsetWidth, h = chart.offsetHeight, r = chart.getBoundingClientRect();
  const k = (Math.max(r.width, r.height) / Math.max(w, h)) * devicePixelRatio;
  const canvas = document.createElement('canvas');
  canvas.width = Math.round(w * k);
  canvas.height = Math.round(h * k);
  const g = canvas.getContext('2d');
  g.scale(k, k);
  g.fillStyle = getComputedStyle(document.body).backgroundColor;
  g.fillRect(0, 0, w, h);
  for (const el of [chart, ...chart.querySelectorAll('*')]) {
    if (!el.getClientRects().length) continue;
    let x = 0, y = 0;
    for (let e = el; e && e !== chart; e = e.offsetParent) { x += e.offsetLeft; y += e.offsetTop; }
    const cs = getComputedStyle(el);
    g.fillStyle = cs.backgroundColor;
    g.beginPath();
    g.roundRect(x, y, el.offsetWidth, el.offsetHeight, parseFloat(cs.borderTopLeftRadius) || 0);
    g.fill(); // a box without a colour is transparent
    if (el.classList.contains('cap')) write(g, el, cs, x, y);
  }
  return canvas;
}

// A text in its box, in lines broken as the page breaks them, near enough:
// at a space, or anywhere in a word too long for the box.
function write(g, el, cs, x, y) {
  const w = el.offsetWidth, align = { start: 'left', end: 'right' }[cs.textAlign] || cs.textAlign, lines = [];
  Object.assign(g, { font: cs.font, letterSpacing: cs.letterSpacing.replace('normal', '0px'), fillStyle: cs.color,
    textBaseline: 'middle', textAlign: align });
  const one = el.offsetHeight < 1.5 * parseFloat(cs.lineHeight);
  let line = '';
  for (const c of el.textContent) {
    if (!one && line && g.measureText(line + c).width > el.parentElement.clientWidth + 1) {
      const at = c === ' ' ? line.length : line.lastIndexOf(' ');
      lines.push(at > 0 ? line.slice(0, at) : line);
      line = at > 0 ? line.slice(at + 1) : '';
      if (c === ' ') continue;
    }
    line += c;
  }
  lines.push(line);
  const lh = el.offsetHeight / lines.length, ax = x + (align === 'left' ? 0 : align === 'right' ? w : w / 2);
  lines.forEach((t, i) => g.fillText(t, ax, y + lh * (i + 0.5)));
}

async function share(chart, name) {
  if (!chart) return;
  const canvas = picture(chart);
  const blob = await new Promise((done) => canvas.toBlob(done, 'image/png'));
  if (!blob) return;
  window.__qpLastShare = { width: canvas.width, height: canvas.height, bytes: blob.size }; // for tests
  const file = new File([blob], name, { type: 'image/png' });
  if (navigator.canShare?.({ files: [file] })) {
    try { return await navigator.share({ files: [file] }); } catch (e) { if (e.name !== 'NotAllowedError') return; } // closed by the player
  }
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = name;
  a.click();
  setTimeout(() => URL.revokeObjectURL(a.href), 60000);
}
