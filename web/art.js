// Game art: icons, the "papa caliente" bomb pieces and the explosion clips.
// Everything is SVG markup generated here; no external assets.

const K = '#231a2e'; // outline ink
const NS = 'stroke="none"';

const N = v => Math.round(v * 10) / 10;
const cl = v => (v < 0 ? 0 : v > 1 ? 1 : v);
const seg = (t, a, b) => cl((t - a) / (b - a));
const eo = x => 1 - (1 - x) ** 3;
const back = x => 1 + 2.7 * (x - 1) ** 3 + 1.7 * (x - 1) ** 2;
const rnd = i => { const x = Math.sin(i * 127.1 + 311.7) * 43758.5453; return x - Math.floor(x); };
const hx = s => [1, 3, 5].map(i => parseInt(s.slice(i, i + 2), 16));
// "x y" of the point `r` from (cx, cy) at `deg` degrees (clockwise from the right)
const pt = (cx, cy, r, deg) => { const a = deg * Math.PI / 180; return N(cx + r * Math.cos(a)) + ' ' + N(cy + r * Math.sin(a)); };
// f(v, i) of every v in a, as one string; f(i) of every i below n
const each = (a, f) => a.map(f).join('');
const times = (n, f) => each([...Array(n).keys()], f);
const mix = (a, b, k) => { const B = hx(b); return '#' + hx(a).map((v, i) => Math.round(v + (B[i] - v) * cl(k)).toString(16).padStart(2, '0')).join(''); };

const svg = (b, vb = '0 0 100 100') => `<svg xmlns="http://www.w3.org/2000/svg" viewBox="${vb}">${b}</svg>`;
const INK = `stroke="${K}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round" fill-rule="evenodd"`;
const icon = b => svg(`<g ${INK}>${b}</g>`);
// A shape's last argument is its other attributes, or just a number: its stroke width.
const X = x => +x ? `stroke-width="${x}"` : x;
const P = (d, f = 'none', x = '') => `<path d="${d}" fill="${f}" ${X(x)}/>`;
const C = (x, y, r, f, x2 = '') => `<circle cx="${N(x)}" cy="${N(y)}" r="${N(Math.max(r, 0))}" fill="${f}" ${X(x2)}/>`;
const EL = (x, y, rx, ry, f, x2 = '') => `<ellipse cx="${N(x)}" cy="${N(y)}" rx="${N(rx)}" ry="${N(ry)}" fill="${f}" ${X(x2)}/>`;
// ellipse / rounded rect / star / heart as sub-paths, so they can cut holes (even-odd)
const E = (cx, cy, rx, ry = rx) => `M${cx - rx} ${cy}a${rx} ${ry} 0 1 0 ${2 * rx} 0a${rx} ${ry} 0 1 0 ${-2 * rx} 0Z`;
const RR = (x, y, w, h, r) => `M${x + r} ${y}h${w - 2 * r}a${r} ${r} 0 0 1 ${r} ${r}v${h - 2 * r}a${r} ${r} 0 0 1 ${-r} ${r}h${2 * r - w}a${r} ${r} 0 0 1 ${-r} ${-r}v${2 * r - h}a${r} ${r} 0 0 1 ${r} ${-r}Z`;
const STAR = (cx, cy, R, r, n = 5, a0 = -90) => 'M' + Array.from({ length: 2 * n }, (_, i) => pt(cx, cy, i % 2 ? r : R, a0 + i * 180 / n)).join('L') + 'Z';
const HEART = (x, y, s) => `M${x} ${y + s}C${x - 1.7 * s} ${y - 0.1 * s} ${x - 0.8 * s} ${y - 1.4 * s} ${x} ${y - 0.45 * s}C${x + 0.8 * s} ${y - 1.4 * s} ${x + 1.7 * s} ${y - 0.1 * s} ${x} ${y + s}Z`;
// union with one outer outline: dark fat pass, then colour pass on top
const fat = (els, w = 10) => `<g stroke-width="${w}" fill="${K}">${els}</g>`;
const U = (els, f, w) => fat(els, w) + `<g ${NS} fill="${f}">${els}</g>`;
const D = (d, x = '') => `<path d="${d}" ${x}/>`;
// an unfilled stroke, in `col` or (no colour) in its group's ink
const line = (d, col, w, x) => P(d, 'none', `${col ? `stroke="${col}" ` : ''}stroke-width="${w}"${x ? ' ' + x : ''}`);

/* ---------- icons ---------- */

// Most forfeits' icons (shots to PPT, but calavera) only ever show tinted,
// in the colour of who does the forfeit (src/ruleta/prendas.cpp gives them
// no white), and draw.js paints every fill and stroke of a tinted icon in
// that one colour. So they are drawn as that silhouette, in ink alone, with
// its holes and outlines and none of the inner lines and colours a tint would
// cover: shown untinted one would need its colours back. The others, shown
// untinted too, keep theirs.

// chunky 3x5 digits as polygons (grid points "xy"), cut as holes in the mug
const DIG = {
  0: '00303505,11212414', 1: '102024343505041412020111', 2: '003033131434350502222101',
  4: '00101222203035252303', 6: '0030311112323505,13232414', 8: '00303505,11212212,13232414',
};
const mug = s => {
  const u = s.length > 1 ? 8.4 : 10, x0 = 42 - (s.length * 4 - 1) * u / 2, y0 = 65 - 2.5 * u;
  let holes = '';
  [...s].forEach((ch, i) => DIG[ch].split(',').forEach(poly => {
    holes += 'M' + poly.match(/../g).map(q => N(x0 + (+q[0] + i * 4) * u) + ' ' + N(y0 + +q[1] * u)).join('L') + 'Z';
  }));
  const body = 'M8 26H76V82q0 12-12 12H20Q8 94 8 82z';
  return icon(
    P('M70 38H84q12 0 12 12V66q0 12-12 12H70zm6 10V68h6q4 0 4-4V52q0-4-4-4z', K) +
    P(body + holes, K, NS) + line('M62 30V90', 0, 8) + P(body) + line(holes, 0, 2.5) +
    P('M4 28C1 17 13 10 21 14C25 4 43 4 47 11c6-8 25-6 26 4c11-2 16 11 7 16-4 6-10 2-16 3-4 6-12 2-16 2-6 4-16 1-20-1-10 4-22 2-24-7z', K) +
    P('M64 34V44q4 4 7 0V32', K)
  );
};

export const ICONS = {
  shots: icon(P('M18 14H82L72 88H28zm11 9H71L67.5 48h-35z', K) + P('M32.5 48h35L64.8 70H35.2z', K) + P('M64 12a16 16 0 0 0 32 0z', K)),
  boca: icon(
    P('M6 40c12-24 76-24 88 0-4 36-26 54-44 54C32 94 10 76 6 40zm14 2c14-10 46-10 60 0-4 26-18 40-30 40-12 0-26-14-30-40z', K) +
    P('M21 42c13-10 45-10 58 0L77 52c-17-6-37-6-54 0z', K) + P('M31 74c2-14 36-14 38 0-7 8-31 8-38 0z', K) +
    line('M22 28q10-6 18-5', 0, 4)
  ),
  tragos2: mug('2'), tragos4: mug('4'), tragos6: mug('6'), tragos8: mug('8'), tragos10: mug('10'), tragos20: mug('20'),
  beso: icon(
    P('M6 54C18 32 36 24 48 37c12-13 30-5 42 17C78 78 62 86 48 86C34 86 18 78 6 54zm14 0c14-8 42-8 56 0-14 8-42 8-56 0z', K) +
    P(HEART(80, 18, 12), K) + P(HEART(62, 8, 5), K, 3)
  ),
  ropa: icon(
    P('M32 12h9c2 10 16 10 18 0h9L94 30L82 48L72 41V92H28V41L18 48L6 30z' + STAR(50, 60, 17, 8), K) +
    line('M41 12c2 10 16 10 18 0', 0, 4) + line('M28 80H72', 0, 6) + P('M28 92H72')
  ),
  fuerza: icon(
    fat(D(RR(8, 60, 76, 34, 17)) + D(E(40, 60, 25, 21)) + D(RR(60, 26, 25, 60, 12), 'transform="rotate(8 72 80)"') + D(RR(54, 6, 38, 30, 13))) +
    fat(D(RR(2, 54, 18, 44, 5)), 8) + line('M14 34L6 26m20 2-2-12M38 26l4-12', 0, 5)
  ),
  barquito: icon(
    P('M4 42L30 58L50 8L70 58L96 42L78 82H22z', K) + P('M50 8L70 58H50z', K) + P('M4 42L30 58H70L96 42L78 82H22z', K) +
    line('M4 94q11-8 22 0t22 0t22 0t22 0', 0, 7)
  ),
  hielo: icon(
    P('M50 10L88 29L50 48L12 29zM28 29l14-7l10 5-14 7z', K) + P('M12 29L50 48V91L12 72zm8 15l10 5V66L20 61z', K) +
    P('M88 29L50 48V91L88 72z', K) + P(STAR(84, 10, 10, 3.5, 4, 0), K, 3) + P('M86 82c0 6 4 10 8 14-4 4-14 2-12-6z', K, 3)
  ),
  señala: icon(
    fat(D(RR(4, 30, 18, 56, 4))) + U(D(RR(16, 26, 42, 64, 12)) + D(RR(30, 40, 66, 17, 8.5)) + D(RR(26, 14, 34, 15, 7.5)), K) +
    P(RR(38, 57, 28, 12, 6), K, 4) + P(RR(38, 69, 25, 11, 5.5), K, 4) + P(RR(38, 80, 21, 10, 5), K, 4)
  ),
  yoNunca: icon(
    fat(each([-26, -9, 8, 25], (a, i) => D(RR(44, [14, 6, 10, 24][i], 13, 70, 6.5), `transform="rotate(${a} 50 108)"`)) +
      D(RR(24, 50, 50, 46, 18)) + D(RR(12, 52, 14, 34, 7), 'transform="rotate(-30 24 84)"')) +
    line('M92 6L80 18M80 6L92 18', 0, 6)
  ),
  calavera: icon(
    P('M50 8C76 8 92 26 90 50c-1 12-8 18-14 20V84c0 6-6 11-12 11H36c-6 0-12-5-12-11V70c-6-2-13-8-14-20C8 26 24 8 50 8z' +
      E(33, 47, 12, 13) + E(67, 47, 12, 13) + 'M50 59l8 14H42z', '#f4efdf') +
    line('M38 84V95M50 84V95M62 84V95M24 80H76', 0, 3.5) + line('M52 9L48 20l6 6', 0, 3)
  ),
  quePrefieres: icon(
    line('M50 96V66L24 40M50 66L76 40', 0, 22) + line('M50 68L76 42', 0, 12) +
    P('M8 24l32 8L16 56z', K) + P('M92 24L60 32L84 56z', K) +
    line('M41 19C41 5 60 5 60 17c0 8-10 8-10 18', 0, 16) + C(50, 48, 6.5, K, 4)
  ),
  PPT: icon(
    fat(D(RR(26, 6, 15, 56, 7.5), 'transform="rotate(-16 40 62)"') + D(RR(56, 6, 15, 56, 7.5), 'transform="rotate(16 60 62)"') + D(RR(22, 50, 56, 46, 16))) +
    line('M6 40l8 4M4 54h9M86 40l8-4M87 54h9', 0, 5)
  ),
  morder: icon(
    P('M8 46C6 12 94 12 92 46z', '#ff7a9c') + P(each([12, 32, 52, 72], (x, i) => RR(x, i % 3 ? 30 : 32, 18, i % 3 ? 24 : 22, 8)), '#fff', 4) +
    P('M8 66C6 96 94 96 92 66z', '#ff7a9c') + P(each([12, 32, 52, 72], (x, i) => RR(x, 64, 18, i % 3 ? 24 : 22, 8)), '#fff', 4) +
    line('M20 24q10-6 20-5', '#ffc2d1', 4)
  ),
  nariz: icon(
    U(D('M38 6H54c0 18 4 28 8 40c14 4 18 22 8 32-6 8-14 6-20 4-6 6-16 6-20 0-8 4-22-2-20-14c2-10 10-16 20-18c4-14 8-26 8-44z'), '#f6b48f') +
    P(E(33, 74, 7, 5.5) + E(53, 74, 7, 5.5), K, 2) +
    U(D(RR(62, 50, 34, 15, 7.5)) + D(RR(74, 56, 22, 38, 10)), '#f0c08a', 8) +
    P(RR(65, 52.5, 9, 10, 3), '#fff0e6', 2.5) + line('M42 20q2 14 4 22', '#ffd6bf', 4)
  ),
  vuelta: icon((() => {
    const p = (a, r) => pt(50, 52, r, a);
    const arc = (a0, a1) => `M${p(a0, 32)}A32 32 0 0 1 ${p(a1, 32)}`;
    const head = a => `M${p(a, 16)}L${p(a, 48)}L${p(a + 30, 32)}Z`;
    return line(arc(190, 320) + arc(10, 140), K, 22) + line(arc(190, 320), '#3bd16f', 12) + line(arc(10, 140), '#ffb020', 12) +
      P(head(320), '#3bd16f') + P(head(140), '#ffb020');
  })()),
  RandomSprite: icon(
    `<g transform="rotate(-12 48 54)">` +
    P(RR(12, 18, 72, 72, 16) + E(30, 36, 8) + E(66, 36, 8) + E(48, 54, 8) + E(30, 72, 8) + E(66, 72, 8), '#e63946') +
    line('M22 30q0-6 6-6', '#ff9aa2', 4) + '</g>' +
    P(STAR(86, 14, 12, 4, 4, 0), '#ffd23f', 3) + P(STAR(10, 88, 8, 3, 4, 0), '#ffd23f', 3)
  ),
  // The Tranqui level's mild forfeits: acting (a comedy mask), nice words (a
  // speech bubble with a daisy), a sip (a tumbler with a bendy straw) and a
  // challenge (a medal). The mask's eyes, the dots, the glass's empty top and
  // the star are holes, so that a tinted one still reads.
  actuar: icon(
    line('M14 52Q8 62 14 72', '#ff4f9a', 5) + line('M86 52q6 10 0 20', '#ff4f9a', 5) +
    P('M8 18Q50 2 92 18c2 40-16 72-42 76C24 90 6 58 8 18z' +
      E(32, 40, 10, 8) + E(68, 40, 10, 8) + 'M26 58q24 32 48 0-24 12-48 0z', '#ffd23f') +
    line('M20 22q14-7 28-7', '#fff3b0', 4) +
    P(STAR(88, 88, 10, 3.5, 4, 0), '#fff', 3)
  ),
  piropo: icon(
    P('M16 12H84q12 0 12 12V60q0 12-12 12H46L22 92l6-20H16Q4 72 4 60V24Q4 12 16 12z' + E(28, 42, 7) + E(50, 42, 7) + E(72, 42, 7), '#7fd3ff') +
    line('M14 22q4-4 12-4', '#d4f1ff', 4) +
    times(5, i => C(84 + 9 * Math.cos((i * 72 - 90) * Math.PI / 180), 80 + 9 * Math.sin((i * 72 - 90) * Math.PI / 180), 6.5, '#fff', 3)) +
    C(84, 80, 5.5, '#ffd23f', 3)
  ),
  sorbo: icon(
    line('M56 52L68 14L86 8', K, 17) + line('M56 52L68 14L86 8', '#ff595e', 8) +
    line('M60 40l3-9m3-9l2-6', '#fff', 8, 'stroke-linecap="butt"') +
    P('M12 36H88L82 80Q80 94 66 94H34Q20 94 18 80zm10 8H78L76 60q-13 6-26 0T24 60z', '#d6f0ff') +
    P('M24 60q13 6 26 0t26 0L74 78q-2 8-10 8H36q-8 0-10-8z', '#ffb020') +
    C(38, 74, 3.5, '#fff3b0', 2.5) + C(58, 78, 2.5, '#fff3b0', 2)
  ),
  reto: icon(
    P('M22 4H44L58 42H38z', '#3a86ff') + P('M78 4H56L42 42H62z', '#ff3d7f') +
    P(E(50, 64, 30) + STAR(50, 65, 17, 7.5), '#ffd23f') +
    line('M30 52q4-10 14-14', '#fff3b0', 4)
  ),
};

/* ---------- la papa bomba ---------- */

const glove = flip => svg(`<g ${INK}${flip ? ' transform="translate(40 0) scale(-1 1)"' : ''}>` +
  U(D(RR(9, 4, 7, 20, 3.5), 'transform="rotate(-14 12 22)"') + D(RR(16, 2, 7, 20, 3.5)) + D(RR(23, 4, 7, 20, 3.5), 'transform="rotate(12 26 22)"') +
    D(RR(26, 14, 7, 16, 3.5), 'transform="rotate(48 30 26)"') + D(RR(8, 14, 22, 20, 8)), '#fff', 5) +
  P(RR(7, 29, 24, 9, 4), '#fff', 2.5) + line('M15 18v7m4.5-8v8M24 18v7', 0, 1.8) +
  '</g>', '0 0 40 40');

// the final picture's rubble, in an arc round the ruins: x, y, radius
const ROCKS = [...Array(15).keys()].map(i => {
  const a = Math.PI * (0.95 + i * 1.1 / 14);
  return [180 + 125 * Math.cos(a), 178 + 110 * Math.sin(a), 34 + 10 * rnd(i)];
});

export const PAPA = {
  body: svg(`<g ${INK}>` +
    P('M50 16c20-2 34 8 40 26c6 16 2 38-6 54-8 16-24 21-38 20-16-1-30-10-35-26-5-16-5-36 1-50c6-14 20-23 38-24z', '#d9a35b') +
    P('M84 38c10 20 8 46-4 62-10 12-24 16-36 15c18-7 34-21 38-43c2-12 2-24 2-34z', '#b9833f', NS) +
    line('M22 38q6-10 16-13', '#f4d08f', 5) +
    each([[20, 84, 3.2], [78, 88, 3], [74, 34, 2.6], [24, 62, 2.4], [60, 104, 2.6]], ([x, y, r]) => EL(x, y, r, r * 0.7, '#8e5f2a', NS)) +
    EL(26, 74, 7, 4, '#ff7f7f', 'stroke="none" opacity=".55"') + EL(74, 74, 7, 4, '#ff7f7f', 'stroke="none" opacity=".55"') +
    P(RR(39, 7, 22, 13, 3), '#5b6270') + line('M44 10v7m12-7v7', '#8a93a3', 3) + line('M50 7q-1-4 2-6', '#6b4a2b', 4) +
    EL(36, 56, 11, 13, '#fff', 3.5) + EL(64, 56, 11, 13, '#fff', 3.5) +
    C(39, 50, 4.5, K, NS) + C(61, 50, 4.5, K, NS) + C(40.5, 48.5, 1.5, '#fff', NS) + C(62.5, 48.5, 1.5, '#fff', NS) +
    line('M23 38l20-7m34 7-20-7', 0, 4.5) +
    P(RR(31, 78, 38, 16, 6), '#fff', 3.5) + line('M31 86H69M40.5 78V94M50 78V94m9.5-16V94', 0, 2.2) +
    P('M12 30c-2 6 0 10 4 10c4 0 5-5-4-10z', '#7fd3ff', 2.5) +
    P('M88 52c-2 6 0 10 4 10c4 0 5-5-4-10z', '#7fd3ff', 2.5) +
    P('M6 50c-1 4 0 6 3 6c3 0 3-3-3-6z', '#7fd3ff', 2) + '</g>', '0 0 100 120'),
  manoIzq: glove(false),
  manoDer: glove(true),
  spark: svg(
    P(STAR(20, 20, 19.5, 7, 8, -90), '#ff7a1a', `stroke="#ffb020" stroke-width="1.5" stroke-linejoin="round"`) +
    P(STAR(20, 20, 13, 5.5, 8, -67.5), '#ffe14d') + C(20, 20, 5, '#fff') +
    C(5, 8, 1.8, '#ffe14d') + C(35, 32, 1.6, '#ffe14d') + C(34, 6, 1.3, '#fff'), '0 0 40 40'),
  fondo: svg(
    `<rect width="360" height="720" fill="#ff6b2c"/>` +
    P(times(18, i => `M180 330L${pt(180, 330, 900, i * 20)}L${pt(180, 330, 900, i * 20 + 10)}Z`), '#ff8c3a') +
    C(180, 330, 170, '#ffb347', 'opacity=".45"') + C(180, 330, 95, '#ffd36b', 'opacity=".5"') +
    times(34, i => {
      const x = N(rnd(i) * 360), y = N(rnd(i + 50) * 720), col = ['#ffe14d', '#ff3d6e', '#3bd16f', '#35c6f4', '#fff'][i % 5];
      return i % 3 ? `<rect x="${x}" y="${y}" width="12" height="6" rx="2" fill="${col}" transform="rotate(${N(rnd(i + 9) * 180)} ${x} ${y})"/>` : C(x, y, 4, col);
    }), '0 0 360 720" preserveAspectRatio="xMidYMid slice'),
  finalImage: svg(
    each([[120, 70, 26], [170, 40, 32], [230, 56, 26], [262, 26, 18]], ([x, y, r], i) => C(x, y, r, '#b9b3ad', `opacity="${0.55 - i * 0.08}"`)) +
    each(ROCKS, ([x, y, r]) => C(x, y, r + 7, K)) +
    each(ROCKS, ([x, y, r]) => C(x, y, r, '#3a3532') + C(x - r * 0.3, y - r * 0.3, r * 0.45, '#57504a')) +
    line('M176 60c-6-20 14-26 8-44', '#2b2420', 9, 'stroke-linecap="round"') + line('M184 16c8-10 16-2 12-14', '#c9c2bb', 6, 'stroke-linecap="round"') +
    `<g ${INK.replace("\"5\"", "\"7\"")}>` +
    P('M180 96c60-2 102 34 110 94c8 68-38 140-110 142-72-2-118-74-110-142c8-60 50-92 110-94z', '#4a3c34') +
    P('M110 150c20-20 40 0 60-12-30 22-50 32-60 12zM232 280c18-10 30-30 38-44-2 26-18 44-38 44z', '#2a221e', NS) +
    EL(140, 196, 30, 32, '#fff') + EL(222, 196, 30, 32, '#fff') +
    C(150, 206, 8, K, NS) + C(212, 186, 8, K, NS) +
    P('M108 176q32-16 64 0m18 0q32-16 64 0', '#4a3c34') +
    P('M124 254q56 46 114-4-2 32-58 40-54-6-56-36z', '#fff') +
    line('M164 268l0 22m32-24l0 23m-56-27l3 20m79-22-4 20', 0, 4) +
    P('M164 268h32v22H164z', K) + '</g>' +
    C(262, 270, 14, '#cfc8c1', 'opacity=".8"') + C(282, 252, 10, '#cfc8c1', 'opacity=".6"') + C(296, 232, 7, '#cfc8c1', 'opacity=".45"') +
    each([[96, 40, 22], [70, 14, 14], [270, 44, 20], [296, 16, 13]], ([x, y, r]) => C(x, y, r, '#cfc8c1', 'opacity=".7"')) +
    EL(180, 96, 124, 26, 'none', 'stroke="#ffe14d" stroke-width="4" stroke-dasharray="9 11" opacity=".8"') +
    each([200, 75, 330], a => P(STAR(180 + 124 * Math.cos(a * Math.PI / 180), 96 + 26 * Math.sin(a * Math.PI / 180), 18, 7.5), '#ffe14d', `stroke="${K}" stroke-width="3.5" stroke-linejoin="round"`)),
    '0 0 360 360'),
};

/* ---------- explosion clips ---------- */

// An ellipse as a sub-path, at the places and sizes C and EL draw it.
const O = (x, y, rx, ry = rx) => {
  const X = N(x), Y = N(y), A = N(Math.max(rx, 0)), B = N(Math.max(ry, 0));
  return `M${N(X - A)} ${Y}a${A} ${B} 0 1 0 ${N(2 * A)} 0a${A} ${B} 0 1 0 ${N(-2 * A)} 0Z`;
};

// puffy outlined cloud made of circles: outline, body and highlights one path
// each (every shape costs a clip frame's drawing); `apart`, a shape a circle,
// for a group that strokes every shape.
const cloud = (cx, cy, rx, ry, n, seed, fill, hl, o = 1, ln = 5, rs = 0.2, apart = false) => {
  const cs = Array.from({ length: n }, (_, i) => {
    const a = i / n * 6.283 + seed, r = (rx + ry) * (rs + rs * 0.6 * rnd(seed * 7 + i));
    return [cx + Math.cos(a) * rx * 0.72, cy + Math.sin(a) * ry * 0.72, r];
  });
  const tops = cs.filter(([, y]) => y < cy).map(([x, y, r]) => [x - r * 0.2, y - r * 0.25, r * 0.5]);
  if (apart) {
    return `<g opacity="${N(o)}">` + (ln ? each(cs, ([x, y, r]) => C(x, y, r + ln, K)) : '') +
      each(cs, ([x, y, r]) => C(x, y, r, fill)) + EL(cx, cy, rx * 0.8, ry * 0.8, fill) +
      each(tops, ([x, y, r]) => C(x, y, r, hl)) + '</g>';
  }
  return `<g opacity="${N(o)}">` + (ln ? P(each(cs, ([x, y, r]) => O(x, y, r + ln)), K) : '') +
    P(each(cs, ([x, y, r]) => O(x, y, r)) + O(cx, cy, rx * 0.8, ry * 0.8), fill) +
    (tops.length ? P(each(tops, ([x, y, r]) => O(x, y, r)), hl) : '') + '</g>';
};

// mushroom blast: k = growth 0..1, h = heat 1 (fire) .. 0 (smoke)
const mushroom = (cx, gy, k, h, big, seed) => {
  const e = eo(k), top = gy - 40 - (big ? 140 : 96) * e, R = 26 + (big ? 92 : 52) * e, w = 16 + (big ? 30 : 16) * e;
  const col = mix('#8c8079', '#ff8a1f', h), hl = mix('#b5aca5', '#ffe14d', h), dk = mix('#5e5550', '#e0421b', h);
  return cloud(cx, gy - 8, 40 + 110 * e, 16 + 22 * e, 9, seed + 3, dk, col) +
    `<path d="M${N(cx - w * 1.6)} ${gy}C${N(cx - w * 0.5)} ${gy - 30} ${N(cx - w * 0.7)} ${N(top + 30)} ${N(cx - w)} ${N(top)}H${N(cx + w)}C${N(cx + w * 0.7)} ${N(top + 30)} ${N(cx + w * 0.5)} ${gy - 30} ${N(cx + w * 1.6)} ${gy}Z" fill="${col}" stroke="${K}" stroke-width="5"/>` +
    EL(cx, (gy + top) / 2, w * 0.35, (gy - top) * 0.3, hl, 'opacity=".7"') +
    cloud(cx, top, R, R * (big ? 0.42 : 0.5), 12, seed, col, hl, 1, 5, 0.17) + cloud(cx, top - R * 0.2, R * 0.55, R * 0.25, 6, seed + 1, hl, mix('#d8d2cc', '#fff6c0', h), 1, 0, 0.17);
};

// The clips' shouts, in lettering of our own: heavy capitals as outlines (in
// hundredths of the cap height, the baseline at 100; each its width), set
// like text but with no font to load, lay out or size afresh at every frame's
// size and zoom.
const GLYPHS = {
  '¡': [28, 'M4 0H24V21H4ZM7 31H21L26 100H2Z'],
  '!': [28, 'M2 0H26L21 69H7ZM4 79H24V100H4Z'],
  A: [70, 'M19 0H51L70 100H47L44 82H26L23 100H0ZM29 64H41L35 27Z'],
  B: [68, 'M0 0H44C60 0 66 9 66 24C66 35 61 42 54 46C63 50 68 58 68 71C68 90 58 100 42 100H0Z' +
    'M23 18H38C42 18 44 21 44 27C44 33 42 37 38 37H23ZM23 54H40C44 54 46 58 46 66C46 75 44 80 40 80H23Z'],
  K: [69, 'M0 0H24V38L43 0H67L44 45L69 100H44L29 63L24 71V100H0Z'],
  M: [84, 'M0 0H28L42 46L56 0H84V100H63V45L50 85H34L21 45V100H0Z'],
  O: [66, 'M33 0C55 0 66 13 66 32V68C66 87 55 100 33 100C11 100 0 87 0 68V32C0 13 11 0 33 0Z' +
    'M33 19C27 19 24 23 24 31V69C24 77 27 81 33 81C39 81 42 77 42 69V31C42 23 39 19 33 19Z'],
  P: [65, 'M0 0H40C56 0 65 11 65 31C65 51 56 62 40 62H23V100H0ZM23 18H36C41 18 43 22 43 31C43 40 41 44 36 44H23Z'],
  T: [64, 'M0 0H64V20H43V100H21V20H0Z'],
  U: [66, 'M0 0H24V69C24 77 27 81 33 81C39 81 42 77 42 69V0H66V68C66 87 55 100 33 100C11 100 0 87 0 68Z'],
  Z: [63, 'M3 0H62V17L27 81H63V100H0V83L35 19H3Z'],
};
const GAP = 5;
// `s` centred on x, its baseline at y, about `size` high (the size of a
// font's em), a little wide as a shout is, turned `rot` degrees about (x, y).
const txt = (s, x, y, size, rot, fill) => {
  if (size < 4) return '';
  const gs = [...s].map(c => GLYPHS[c]), h = size * 0.8;
  const units = gs.reduce((w, g) => w + g[0] + GAP, -GAP) / 100;
  const w = h * Math.min(1.25, Math.max(0.9, size * gs.length * 0.56 / (units * h)));
  let at = x - units * w / 2, d = '';
  for (const [gw, path] of gs) {
    d += path.replace(/([MLHVCZ])([^MLHVCZ]*)/g, (_, c, args) => c + (args.match(/\d+/g) || [])
      .map((v, i) => N(c === 'V' || (c !== 'H' && i % 2) ? y - h + v / 100 * h : at + v / 100 * w)).join(' '));
    at += (gw + GAP) / 100 * w;
  }
  return P(d, fill, `fill-rule="evenodd" stroke="${K}" stroke-width="${N(size / 9)}" stroke-linejoin="round" paint-order="stroke" transform="rotate(${N(rot)} ${x} ${N(y)})"`);
};
const rect = (f, x = '') => `<rect width="360" height="360" fill="${f}" ${x}/>`;
const burst = (cx, cy, R, r, f, o = 1) => P(STAR(cx, cy, R, r, 12, 8), f, `opacity="${N(o)}" stroke="${K}" stroke-width="5" stroke-linejoin="round"`);

// tiny dancing fan with a flag
const dancer = (x, y, f, end) => {
  const up = f % 2, by = y - (up ? 5 : 0), arm = end ? -40 : up ? -20 : 10;
  const flagY = by - 62, wave = end ? 0 : up ? 4 : -4;
  return `<g transform="translate(${x} ${y}) scale(1.3) translate(${-x} ${-y})" stroke="${K}" stroke-width="4" stroke-linecap="round" stroke-linejoin="round">` +
    line(`M${x} ${by - 14}L${x - (up ? 10 : 4)} ${y + 10}M${x} ${by - 14}L${x + (up ? 4 : 10)} ${y + 10}`, K, 4) +
    line(`M${x} ${by - 34}V${by - 14}`, '#e63946', 9) +
    line(`M${x} ${by - 30}L${x - 14} ${by - 30 + arm * 0.5}M${x} ${by - 30}L${x + 12} ${by - 42}`, K, 4) +
    line(`M${x + 12} ${by - 26}V${flagY}`, '#8a5a2b', 3) +
    P(`M${x + 12} ${flagY}Q${x + 24} ${flagY - wave} ${x + 36} ${flagY}V${flagY + 18}Q${x + 24} ${flagY + 18 - wave} ${x + 12} ${flagY + 18}Z`, '#d62839', 2.5) +
    line(`M${x + 12} ${flagY + 3}H${x + 36}M${x + 12} ${flagY + 15}H${x + 36}`, '#1d4ed8', 3) +
    C(x + 22, flagY + 9, 4, '#fff', 1) + C(x, by - 44, 10, '#f6c48e', 3.5) +
    P(`M${x - 10} ${by - 48}Q${x} ${by - 60} ${x + 10} ${by - 48}Z`, K, 2) + '</g>';
};

const coreano = f => {
  const t = f / 15, k = seg(t, 0, 0.65), h = 1 - seg(t, 0.35, 1), sz = 16 + 64 * back(seg(t, 0.12, 0.6));
  return rect(f < 2 ? '#fffbe0' : mix('#ffd27a', '#f28f5a', t)) +
    P('M0 300q90-16 180-4t180-4v68H0z', '#6b4a2e', `stroke="${K}" stroke-width="5"`) +
    (f < 4 ? burst(180, 292, 60 + f * 40, 30 + f * 18, '#fff3a0', 1 - f * 0.2) : '') +
    mushroom(180, 300, k, h, 0, 1) +
    times(8, i => { const a = -0.3 - i * 0.36, d = 60 + 260 * seg(t, 0.05, 0.5); return f < 9 ? C(180 + Math.cos(a) * d, 290 + Math.sin(a) * d * 0.8 + 90 * t * t, 6, '#ffe14d', `stroke="${K}" stroke-width="3"`) : ''; }) +
    dancer(300, 318, f, f === 15) + dancer(40, 322, f + 1, f === 15) +
    txt('¡BOOM!', 180, 84, sz, f === 15 ? -6 : Math.sin(f * 1.9) * 7, '#ffe14d');
};

// the victim: normal / xray / negative / burnt
const person = (x, mode, f) => {
  const skin = { n: '#f5c08a', x: '#9fd4ff', g: K, b: '#2d2724' }[mode], shirt = { n: '#2ec4b6', x: '#9fd4ff', g: K, b: '#3a322d' }[mode];
  const xo = mode === 'x' ? 'opacity=".45"' : '', s = `stroke="${mode === 'x' ? '#cfe9ff' : K}"`;
  let o = `<g transform="translate(${x} 0)" ${s} stroke-width="5" stroke-linecap="round" stroke-linejoin="round">`;
  const limbs = 'M-28 172-66 112m94 60l38-60';
  o += `<g ${xo}>` + line('M-15 250l-7 72m37-72l7 72', mode === 'n' ? '#3a4a8a' : shirt, 22) +
    line(limbs, skin, 18) + C(-66, 108, 12, skin) + C(66, 108, 12, skin) +
    P(RR(-34, 148, 68, 110, 22), shirt) + C(0, 108, 38, skin) + '</g>';
  if (mode === 'b') o += times(9, i => C(-34 + i * 8.5, 76 - Math.sin(i * 0.39) * 20, 10, '#3a3532'));
  if (mode === 'x') {
    o += `<g stroke="#f4f8ff" fill="none" stroke-width="7">` + line(limbs + 'M-15 256l-5 64m35-64l5 64', '#f4f8ff', 7) +
      line('M0 146V246', '#f4f8ff', 9, 'stroke-dasharray="9 4"') +
      line('M-24 170q24-10 48 0m-50 18q26-10 52 0m-50 18q24-10 48 0', '#f4f8ff', 6) + P('M-24 238q24-14 48 0l-8 18H-16z', '#f4f8ff') +
      P(E(0, 104, 26, 28), '#f4f8ff') + P(RR(-14, 122, 28, 18, 5), '#f4f8ff') + '</g>' +
      C(-10, 102, 7, '#10205a', NS) + C(10, 102, 7, '#10205a', NS) + line('M-8 131H8', '#10205a', 3);
  }
  if (mode === 'n' || mode === 'b') {
    const blink = mode === 'b' && f === 13;
    o += (blink ? line('M-22 102H-6m12 0H22', K, 4) : C(-13, 102, 9, '#fff', 3) + C(13, 102, 9, '#fff', 3) +
      C(-13, 104, mode === 'n' ? 4 : 2.5, K, NS) + C(13, 104, mode === 'n' ? 4 : 2.5, K, NS)) +
      (mode === 'n' ? EL(0, 126, 7, 9, '#7a1f2b', 3) + P('M-30 84Q0 60 30 84Q14 74 0 80q-12-8-30 4z', '#5a3a22', 3) : line('M-10 128q10-6 20 0', '#fff', 4));
  }
  return o + '</g>';
};

const esqueleto = f => {
  const t = f / 15, sh = f >= 3 && f < 10 ? (f % 2 ? 7 : -7) : 0;
  if (f < 3) {
    return rect('#8fd3ff') + rect('#7ac06a', 'y="300"') + person(180, 'n', f) +
      C(250, 96, 18, '#2b2d42', `stroke="${K}" stroke-width="4"`) + line('M256 80q6-14 16-16', '#8a5a2b', 4) +
      P(STAR(274, 62, 10 + f * 8, 4 + f * 3, 8), '#ffe14d', `stroke="#ff7a1a" stroke-width="2"`) +
      (f === 2 ? rect('#fff', 'opacity=".7"') + burst(220, 120, 170, 80, '#fff3a0') : '');
  }
  if (f < 10) {
    const x = f % 2;
    return rect(x ? '#10205a' : '#fff6d0') + burst(180, 190, x ? 220 : 190, 120, x ? '#1e3a8a' : '#ffe14d') +
      `<g transform="translate(${sh} 0)">` + person(180, x ? 'x' : 'g', f) + '</g>' +
      txt('¡BZZT!', 180 - sh * 4, x ? 340 : 60, 54, sh, x ? '#9fd4ff' : '#ff3d6e');
  }
  const k = seg(t, 10 / 15, 1);
  return rect(mix('#ffcf8a', '#8fd3ff', k)) + rect('#7ac06a', 'y="300"') + person(180, 'b', f) +
    each([[160, 52, 9], [198, 40, 12], [176, 18, 15]], ([x, y, r], i) => C(x + 6 * Math.sin(f + i), y + 20 * (1 - k), r * (0.6 + 0.4 * k), '#6d6560', `opacity="${N(0.3 + 0.5 * k)}"`)) +
    cloud(180 + 30 * k, 190 - 140 * k, 170 - 60 * k, 120 - 50 * k, 10, 7, '#9b928b', '#c9c2bb', 1 - 0.7 * k) +
    cloud(90 - 30 * k, 260 - 40 * k, 50, 30, 6, 4, '#9b928b', '#c9c2bb', 0.9 - 0.6 * k, 3) +
    cloud(280 + 20 * k, 250 - 60 * k, 46, 28, 6, 5, '#9b928b', '#c9c2bb', 0.9 - 0.6 * k, 3);
};

const house = (glow, w) => `<g stroke="${K}" stroke-width="5" stroke-linejoin="round">` +
  P('M208 176V136h24v54z', '#a0522d') + P(RR(112, 198, 136, 104, 4), '#f2d6a2') +
  P('M96 206l84-76l84 76z', '#d64545') + line('M124 180H236M110 194H250M150 156h60', '#a32f2f', 3) +
  P(RR(164, 240, 32, 62, 3), '#8b5a2b') + C(189, 272, 3, '#ffd23f', 1.5) +
  each([124, 206], x => P(RR(x, 218, 30, 28, 3), mix('#9ad7ff', '#fff27a', glow)) + line(`M${x + 15} 218V246M${x} 232H${x + 30}`, K, 3)) +
  (w ? cloud(226, 118 - w * 10, 14 + w * 10, 10 + w * 6, 5, 2, '#cfc8c1', '#fff', 1, 2, 0.2, true) : '') + '</g>';

const explotaCasa = f => {
  const t = f / 15, ground = rect('#6abf4b', `y="300" stroke="${K}" stroke-width="5"`);
  if (f < 7) {
    const s = seg(f, 0, 6), wob = Math.sin(f * 2.6) * 0.07 * s, sx = 1.25 * (1 + 0.4 * s + wob), sy = 1.25 * (1 + 0.25 * s - wob);
    return rect(mix('#9fdcff', '#ffd9a0', s)) + ground +
      (s > 0.3 ? burst(180, 220, 120 + 60 * s, 90 + 40 * s, '#fff3a0', s) : '') +
      `<g transform="translate(${N(180 + Math.sin(f * 5) * 5 * s)} 300) scale(${N(sx * 100) / 100} ${N(sy * 100) / 100}) translate(-180 -300)">` +
      house(s, f % 3 + 1) + (f > 2 ? line('M120 210l14 16-6 14m112-28-14 18l8 16m-64-46l8 14', K, 3) : '') + '</g>' +
      (f > 3 ? txt('!!', 310, 90, 40 + f * 6, f * 4, '#ff3d6e') : '');
  }
  const k = seg(t, 7 / 15, 1), fire = 1 - seg(k, 0.1, 0.6), rub = eo(seg(k, 0.2, 0.7));
  let o = rect(mix('#ffe9a8', '#9fdcff', k)) + ground;
  if (k < 0.3) o += burst(180, 240, 160 + 240 * k, 90 + 120 * k, '#fff3a0', 1 - k * 3);
  o += P(`M70 302Q100 ${N(302 - 36 * rub)} 136 ${N(300 - 24 * rub)}Q180 ${N(300 - 56 * rub)} 224 ${N(300 - 26 * rub)}Q260 ${N(302 - 40 * rub)} 290 302Z`, '#9b7653', `stroke="${K}" stroke-width="5"`) +
    each([[110, 292, 20, '#c98b5a'], [240, 290, -25, '#d64545'], [140, 286, 40, '#f2d6a2'], [214, 280, 10, '#a0522d']], ([x, y, a, c]) =>
      `<rect x="${x}" y="${N(y + 40 * (1 - rub))}" width="26" height="13" fill="${c}" stroke="${K}" stroke-width="3" transform="rotate(${a} ${x} ${y})"/>`) +
    `<g stroke="${K}" stroke-width="5">` + P(RR(160, 226, 40, 76, 3), '#8b5a2b') + C(191, 266, 3.5, '#ffd23f', 1.5) + '</g>';
  o += cloud(180 + 30 * k, 230 - 170 * eo(k), 80 + 70 * eo(k), 64 + 30 * eo(k), 10, 3, mix('#948b85', '#ff8a1f', fire), mix('#c9c2bb', '#ffe14d', fire), 1 - 0.8 * seg(k, 0.35, 1));
  if (k > 0.5) o += each([120, 200, 250], (x, i) => cloud(x + 10 * k, 280 - 60 * k - i * 8, 16 + 10 * k, 12 + 6 * k, 5, i + 4, '#b0a8a2', '#d8d2cc', 0.9 * seg(k, 0.5, 0.8), 3));
  o += times(16, i => {
    const x0 = 100 + rnd(i) * 160, y0 = 130 + rnd(i + 20) * 80, vx = (x0 - 180) * 1.9 + (rnd(i + 40) - 0.5) * 90, vy = 330 + rnd(i + 60) * 300;
    const x = x0 + vx * k * 1.3, y = Math.min(294, y0 - vy * k + 480 * k * k), tile = i % 3;
    return `<rect x="-12" y="-6" width="24" height="${tile ? 12 : 16}" rx="2" fill="${tile ? '#d64545' : '#f2d6a2'}" stroke="${K}" stroke-width="3" transform="translate(${N(x)} ${N(y)}) rotate(${N(y > 293 ? 0 : (rnd(i + 80) - 0.5) * 1400 * k)})"/>`;
  });
  return o + txt('¡PUM!', 180, 80, 30 + 40 * back(seg(k, 0, 0.35)), -8, '#ffe14d');
};

const nuclear = f => {
  const t = f / 15, k = seg(t, 0, 0.75), h = 1 - seg(t, 0.3, 1), sw = eo(seg(t, 0.05, 0.85)), sh = f < 9 ? Math.sin(f * 7) * 9 * (1 - t) : 0;
  let o = rect(f < 2 ? '#ffffff' : mix('#ff7b39', '#4a2c52', t)) + `<g transform="translate(${N(sh)} ${N(-sh / 2)})">` +
    C(180, 150, 150 + 60 * t, '#ffb347', `opacity="${N(0.55 * h)}"`) +
    P('M-20 286H380v94H-20z', '#3b2b2b', `stroke="${K}" stroke-width="5"`);
  if (f < 12) o += `<circle cx="180" cy="180" r="${N(30 + 420 * sw)}" fill="none" stroke="#fff6d0" stroke-width="${N(26 * (1 - sw) + 3)}" opacity="${N(0.9 * (1 - sw))}"/>`;
  o += `<ellipse cx="180" cy="288" rx="${N(30 + 360 * sw)}" ry="${N(8 + 60 * sw)}" fill="#ffe9a8" fill-opacity="${N(0.35 * (1 - sw))}" stroke="#fff3b0" stroke-width="${N(20 * (1 - sw) + 4)}" opacity="${N(1 - sw * 0.7)}"/>`;
  o += mushroom(180, 288, k, h, 1, 11);
  const ring = seg(t, 0.3, 0.6);
  if (ring) o += `<ellipse cx="180" cy="${N(288 - 120 * eo(k))}" rx="${N(50 + 40 * ring)}" ry="${N(12 + 6 * ring)}" fill="none" stroke="#fff" stroke-width="7" opacity="${N(0.7 * ring)}"/>`;
  if (f < 3) o += burst(180, 260, 120 + f * 90, 70 + f * 50, '#fff', 1 - f * 0.3);
  const x = seg(t, 0.22, 0.5);
  return o + '</g>' + txt('¡KABOOM!', 180, 340, 64 * back(x), f === 15 ? -4 : Math.sin(f * 2.3) * 5 * (1 - t), '#ff3d2e');
};

export const CLIP_NAMES = ['Coreano', 'Esqueleto', 'ExplotaCasa', 'Nuclear'];
export const CLIP_FRAMES = 16;
const CLIPS = [coreano, esqueleto, explotaCasa, nuclear];

export function explosionFrame(clip, frame) {
  const c = Math.max(0, Math.min(3, clip | 0)), f = Math.max(0, Math.min(CLIP_FRAMES - 1, frame | 0));
  return svg(CLIPS[c](f), '0 0 360 360');
}

