// The layout checks every screen must pass, run inside the page.
// What a phone of this size gets wrong on the open screen: text outside its
// box (or cut off by a box around it, or covered by something drawn over
// it), tap targets under 44 × 44 CSS px (or covered), text under 12 CSS px.
// Only what a player can reach counts: nothing hidden, nothing inert.
export function problemsOnScreen() {
  const out = [];
  const stage = document.getElementById('stage');
  const name = (el) => el.dataset.object || el.id || el.closest('[data-object]')?.dataset.object || el.className || el.tagName;
  const shown = (el) => el.getClientRects().length > 0 && getComputedStyle(el).visibility !== 'hidden' &&
    !el.closest('[inert], [hidden]');
  // The element's turn and scale on screen, through every transform above it.
  const matrixOf = (el) => {
    let m = new DOMMatrix();
    for (let e = el; e && e !== document.documentElement; e = e.parentElement) {
      const t = getComputedStyle(e).transform;
      if (t && t !== 'none') m = new DOMMatrix(t).multiply(m);
    }
    return m;
  };
  // The part of a rectangle left visible by the boxes that clip it.
  const clipOf = (el) => {
    let r = { left: 0, top: 0, right: innerWidth, bottom: innerHeight };
    for (let e = el.parentElement; e; e = e.parentElement) {
      const cs = getComputedStyle(e);
      if (cs.overflowX === 'visible' && cs.overflowY === 'visible') continue;
      const b = e.getBoundingClientRect();
      r = { left: Math.max(r.left, b.left), top: Math.max(r.top, b.top), right: Math.min(r.right, b.right),
        bottom: Math.min(r.bottom, b.bottom) };
    }
    return r;
  };
  const inside = (a, b, slack = 1) => a.left >= b.left - slack && a.top >= b.top - slack && a.right <= b.right + slack &&
    a.bottom <= b.bottom + slack;
  const onTop = (el, x, y) => { const hit = document.elementFromPoint(x, y); return !!hit && (hit === el || el.contains(hit)); };

  // Text: every text node a player can see.
  const walker = document.createTreeWalker(stage, NodeFilter.SHOW_TEXT);
  for (let t = walker.nextNode(); t; t = walker.nextNode()) {
    if (!t.textContent.trim()) continue;
    const el = t.parentElement;
    if (!shown(el) || el.closest('svg')) continue; // words drawn into a picture (the explosion clips) are the picture's
    const box = el.closest('.obj, .ad-card, #ad-banner, #closed') || el;
    const m = matrixOf(el), scale = Math.sqrt(Math.abs(m.a * m.d - m.b * m.c)), upright = Math.abs(m.a) >= Math.abs(m.b);
    const size = parseFloat(getComputedStyle(el).fontSize) * scale;
    // Each word by its letters' height (the font size), not the taller room
    // the font keeps above and below them; spaces at a line's end may hang.
    const rects = [];
    for (const w of t.textContent.matchAll(/\S+/g)) {
      const range = document.createRange();
      range.setStart(t, w.index);
      range.setEnd(t, w.index + w[0].length);
      rects.push(...range.getClientRects());
    }
    const lines = rects.filter((r) => r.width && r.height).map((r) => {
      const trim = Math.max(0, (upright ? r.height : r.width) - size) / 2;
      return upright ? { left: r.left, right: r.right, top: r.top + trim, bottom: r.bottom - trim }
        : { left: r.left + trim, right: r.right - trim, top: r.top, bottom: r.bottom };
    });
    if (!lines.length) continue;
    const what = `"${t.textContent.trim().slice(0, 30)}" (${name(el)})`;
    if (size < 11.95) out.push(`${what}: ${size.toFixed(1)} px text`);
    const outer = box.getBoundingClientRect(), clip = clipOf(el);
    if (lines.some((r) => !inside(r, outer))) out.push(`${what} spills out of its box`);
    else if (!el.closest('.k7') && lines.some((r) => !inside(r, clip))) out.push(`${what} is cut off`); // a list scrolls to it
    else if (el.scrollWidth > el.clientWidth + 1 && getComputedStyle(el).overflowX !== 'visible') out.push(`${what} is cut short`);
    else if (getComputedStyle(el).pointerEvents !== 'none') {
      // Its first and last letters are not under anything else.
      for (const at of [0, t.textContent.trimEnd().length - 1]) {
        const c = document.createRange();
        c.setStart(t, at); c.setEnd(t, at + 1);
        const b = c.getBoundingClientRect(), x = b.left + b.width / 2, y = b.top + b.height / 2;
        if (x < clip.left || x > clip.right || y < clip.top || y > clip.bottom) continue; // scrolled out of sight in a list
        if (b.width && !onTop(el, x, y)) { out.push(`${what} is covered`); break; }
      }
    }
  }
  // Tap targets.
  // The safe area: the screen less the notch, the corners and the home bar.
  const probe = document.body.appendChild(document.createElement('div'));
  probe.style.cssText = 'position:fixed;inset:0;visibility:hidden;pointer-events:none;' +
    'padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
  const ps = getComputedStyle(probe), safe = { left: parseFloat(ps.paddingLeft), top: parseFloat(ps.paddingTop),
    right: innerWidth - parseFloat(ps.paddingRight), bottom: innerHeight - parseFloat(ps.paddingBottom) };
  probe.remove();
  const controls = [];
  for (const el of stage.querySelectorAll('button, input, a[href], [role="button"]')) {
    if (!shown(el)) continue;
    const b = el.getBoundingClientRect(), c = clipOf(el);
    const w = Math.min(b.right, c.right) - Math.max(b.left, c.left), h = Math.min(b.bottom, c.bottom) - Math.max(b.top, c.top);
    // Cut off by a box around it (a list may scroll it out of sight up or down).
    const list = el.parentElement.closest('.k7'), scrolls = !!list;
    if (list) { // across the list, in its own frame (the page may be turned)
      let x = 0;
      for (let e = el; e && e !== list; e = e.offsetParent) x += e.offsetLeft;
      if (x < -1 || x + el.offsetWidth > list.clientWidth + 1) out.push(`tap target ${name(el)} is cut off`);
    } else if (b.left < c.left - 1 || b.right > c.right + 1 || b.top < c.top - 1 || b.bottom > c.bottom + 1)
      out.push(`tap target ${name(el)} is cut off`);
    // In a list, its own size counts: the rest of it is a scroll away.
    const [tw, th] = scrolls ? [b.width, b.height] : [w, h];
    if (tw < 43.95 || th < 43.95) out.push(`tap target ${name(el)} is ${tw.toFixed(1)} × ${th.toFixed(1)} px`);
    else if (scrolls && (w < 1 || h < 1)) { /* out of sight in its list */ }
    else if (!onTop(el, (Math.max(b.left, c.left) + Math.min(b.right, c.right)) / 2, (Math.max(b.top, c.top) + Math.min(b.bottom, c.bottom)) / 2))
      out.push(`tap target ${name(el)} is covered`);
    // A control as big as the screen (a backdrop that takes taps) has no edge to keep.
    if (b.width < innerWidth * 0.9 || b.height < innerHeight * 0.9)
      controls.push({ el, r: { left: Math.max(b.left, c.left), top: Math.max(b.top, c.top), right: Math.min(b.right, c.right), bottom: Math.min(b.bottom, c.bottom) } });
  }
  // Controls keep clear of each other and a few px inside the safe area.
  const EDGE = 2;
  for (const [i, { el, r }] of controls.entries()) {
    if (r.right <= r.left || r.bottom <= r.top) continue;
    const gaps = [r.left - safe.left, r.top - safe.top, safe.right - r.right, safe.bottom - r.bottom];
    if (Math.min(...gaps) < EDGE - 0.5) out.push(`tap target ${name(el)} is ${Math.min(...gaps).toFixed(1)} px from the screen's edge`);
    for (const o of controls.slice(i + 1)) {
      const w = Math.min(r.right, o.r.right) - Math.max(r.left, o.r.left), h = Math.min(r.bottom, o.r.bottom) - Math.max(r.top, o.r.top);
      if (w > 0.5 && h > 0.5) out.push(`tap targets ${name(el)} and ${name(o.el)} overlap (${w.toFixed(1)} × ${h.toFixed(1)} px)`);
    }
  }
  return out;
}
