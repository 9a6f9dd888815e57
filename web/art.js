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
const mix = (a, b, k) => { const B = hx(b); return '#' + hx(a).map((v, i) => Math.round(v + (B[i] - v) * cl(k)).toString(16).padStart(2, '0')).join(''); };

const svg = (b, vb = '0 0 100 100') => `<svg xmlns="http://www.w3.org/2000/svg" viewBox="${vb}">${b}</svg>`;
const INK = `stroke="${K}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round" fill-rule="evenodd"`;
const icon = b => svg(`<g ${INK}>${b}</g>`);
const P = (d, f = 'none', x = '') => `<path d="${d}" fill="${f}" ${x}/>`;
const C = (x, y, r, f, x2 = '') => `<circle cx="${N(x)}" cy="${N(y)}" r="${N(Math.max(r, 0))}" fill="${f}" ${x2}/>`;
const EL = (x, y, rx, ry, f, x2 = '') => `<ellipse cx="${N(x)}" cy="${N(y)}" rx="${N(rx)}" ry="${N(ry)}" fill="${f}" ${x2}/>`;
// ellipse / rounded rect / star / heart as sub-paths, so they can cut holes (even-odd)
const E = (cx, cy, rx, ry = rx) => `M${cx - rx} ${cy}a${rx} ${ry} 0 1 0 ${2 * rx} 0a${rx} ${ry} 0 1 0 ${-2 * rx} 0Z`;
const RR = (x, y, w, h, r) => `M${x + r} ${y}h${w - 2 * r}a${r} ${r} 0 0 1 ${r} ${r}v${h - 2 * r}a${r} ${r} 0 0 1 ${-r} ${r}h${2 * r - w}a${r} ${r} 0 0 1 ${-r} ${-r}v${2 * r - h}a${r} ${r} 0 0 1 ${r} ${-r}Z`;
const STAR = (cx, cy, R, r, n = 5, a0 = -90) => 'M' + Array.from({ length: 2 * n }, (_, i) => {
  const a = (a0 + i * 180 / n) * Math.PI / 180, q = i % 2 ? r : R;
  return N(cx + q * Math.cos(a)) + ' ' + N(cy + q * Math.sin(a));
}).join('L') + 'Z';
const HEART = (x, y, s) => `M${x} ${y + s}C${x - 1.7 * s} ${y - 0.1 * s} ${x - 0.8 * s} ${y - 1.4 * s} ${x} ${y - 0.45 * s}C${x + 0.8 * s} ${y - 1.4 * s} ${x + 1.7 * s} ${y - 0.1 * s} ${x} ${y + s}Z`;
// union with one outer outline: dark fat pass, then colour pass on top
const U = (els, f, w = 10) => `<g stroke-width="${w}" fill="${K}">${els}</g><g ${NS} fill="${f}">${els}</g>`;
const D = (d, x = '') => `<path d="${d}" ${x}/>`;
const line = (d, col, w, x = '') => `<path d="${d}" fill="none" stroke="${col}" stroke-width="${w}" ${x}/>`;

/* ---------- icons ---------- */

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
  const body = 'M8 26H76V82Q76 94 64 94H20Q8 94 8 82Z';
  return icon(
    P('M70 38H84Q96 38 96 50V66Q96 78 84 78H70ZM76 48V68H82Q86 68 86 64V52Q86 48 82 48Z', '#f7b32b') +
    P(body + holes, '#f7b32b', NS) + P('M62 30V90', 'none', 'stroke="#e08e0b" stroke-width="8"') + P(body) +
    P(holes, 'none', 'stroke-width="2.5"') +
    P('M4 28C1 17 13 10 21 14C25 4 43 4 47 11C53 3 72 5 73 15C84 13 89 26 80 31C76 37 70 33 64 34C60 40 52 36 48 36C42 40 32 37 28 35C18 39 6 37 4 28Z', '#fffaf0') +
    P('M64 34V44Q68 48 71 44V32', '#fffaf0')
  );
};

export const ICONS = {
  shots: icon(
    P('M18 14H82L72 88H28ZM29 23H71L67.5 48H32.5Z', '#d6f0ff') +
    P('M32.5 48H67.5L64.8 70H35.2Z', '#f6a21e') + P('M28 76H72', 'none', 'stroke-width="3"') +
    P('M40 54L39 64', 'none', 'stroke="#ffe08a" stroke-width="4"') +
    P('M64 12A16 16 0 0 0 96 12Z', '#a6d83a') + P('M69 12A11 11 0 0 0 91 12Z', '#e3f59a', 'stroke-width="3"')
  ),
  boca: icon(
    P('M6 40C18 16 82 16 94 40C90 76 68 94 50 94C32 94 10 76 6 40ZM20 42C34 32 66 32 80 42C76 68 62 82 50 82C38 82 24 68 20 42Z', '#e8364f') +
    P('M21 42C34 32 66 32 79 42L77 52C60 46 40 46 23 52Z', '#fff') + P('M38 38V48M50 36V47M62 38V48', 'none', 'stroke-width="3"') +
    P('M31 74C33 60 67 60 69 74C62 82 38 82 31 74Z', '#ff8fa8') + P('M50 66V74', 'none', 'stroke-width="3"') +
    P('M22 28Q32 22 40 23', 'none', 'stroke="#ff9aa8" stroke-width="4"')
  ),
  tragos2: mug('2'), tragos4: mug('4'), tragos6: mug('6'), tragos8: mug('8'), tragos10: mug('10'), tragos20: mug('20'),
  beso: icon(
    P('M6 54C18 32 36 24 48 37C60 24 78 32 90 54C78 78 62 86 48 86C34 86 18 78 6 54ZM20 54C34 46 62 46 76 54C62 62 34 62 20 54Z', '#e8264a') +
    P('M26 66Q34 72 42 72', 'none', 'stroke="#ff8797" stroke-width="4"') +
    P(HEART(80, 18, 12), '#ff5fa2') + P(HEART(62, 8, 5), '#ff5fa2', 'stroke-width="3"')
  ),
  ropa: icon(
    P('M32 12H41C43 22 57 22 59 12H68L94 30L82 48L72 41V92H28V41L18 48L6 30Z' + STAR(50, 60, 17, 8), '#3fa9f5') +
    P('M41 12C43 22 57 22 59 12', 'none', 'stroke="#1f6fb8" stroke-width="4"') +
    P('M28 80H72', 'none', 'stroke="#ffd23f" stroke-width="6"') + P('M28 92H72', 'none')
  ),
  fuerza: icon(
    U(D(RR(8, 60, 76, 34, 17)) + D(E(40, 60, 25, 21)) + D(RR(60, 26, 25, 60, 12), 'transform="rotate(8 72 80)"') + D(RR(54, 6, 38, 30, 13)), '#f4b183') +
    U(D(RR(2, 54, 18, 44, 5)), '#3fa9f5', 8) + P('M62 38L88 41', 'none', 'stroke="#e63946" stroke-width="8" stroke-linecap="butt"') +
    P('M64 8V20M75 7V20M86 10V20', 'none', 'stroke-width="3"') + P('M26 76Q40 84 56 74', 'none', 'stroke="#d88a5c" stroke-width="4"') +
    P('M28 50Q36 44 46 45', 'none', 'stroke="#ffd8b5" stroke-width="4"') +
    P('M14 34L6 26M26 28L24 16M38 26L42 14', 'none', 'stroke="#e63946" stroke-width="5"')
  ),
  barquito: icon(
    P('M4 42L30 58L50 8L70 58L96 42L78 82H22Z', '#fdf8ec') +
    P('M50 8L70 58H50Z', '#e3d9c2') + P('M4 42L30 58H70L96 42L78 82H22Z', '#f2b134') +
    P('M30 58L50 82L70 58', 'none', 'stroke-width="3"') +
    P('M4 94Q15 86 26 94T48 94T70 94T92 94', 'none', 'stroke="#2f8fe0" stroke-width="7"')
  ),
  hielo: icon(
    P('M50 10L88 29L50 48L12 29ZM28 29L42 22L52 27L38 34Z', '#eafcff') +
    P('M12 29L50 48V91L12 72ZM20 44L30 49V66L20 61Z', '#a8e6fa') +
    P('M88 29L50 48V91L88 72Z', '#6fc6ec') +
    P(STAR(84, 10, 10, 3.5, 4, 0), '#fff', 'stroke-width="3"') +
    P('M86 82C86 88 90 92 94 96C90 100 80 98 82 90Z', '#8fdcf5', 'stroke-width="3"')
  ),
  señala: icon(
    U(D(RR(4, 30, 18, 56, 4)), '#2f8fe0') +
    U(D(RR(16, 26, 42, 64, 12)) + D(RR(30, 40, 66, 17, 8.5)) + D(RR(26, 14, 34, 15, 7.5)), '#f6c48e') +
    P(RR(38, 57, 28, 12, 6), '#f6c48e', 'stroke-width="4"') + P(RR(38, 69, 25, 11, 5.5), '#f6c48e', 'stroke-width="4"') +
    P(RR(38, 80, 21, 10, 5), '#f6c48e', 'stroke-width="4"') + P('M84 43V54', 'none', 'stroke="#fff3e3" stroke-width="3"')
  ),
  yoNunca: icon(
    U([-26, -9, 8, 25].map((a, i) => D(RR(44, [14, 6, 10, 24][i], 13, 70, 6.5), `transform="rotate(${a} 50 108)"`)).join('') +
      D(RR(24, 50, 50, 46, 18)) + D(RR(12, 52, 14, 34, 7), 'transform="rotate(-30 24 84)"'), '#f6c48e') +
    P('M36 72Q50 80 64 72', 'none', 'stroke="#d99a66" stroke-width="4"') +
    P('M92 6L80 18M80 6L92 18', 'none', 'stroke="#e63946" stroke-width="6"')
  ),
  calavera: icon(
    P('M50 8C76 8 92 26 90 50C89 62 82 68 76 70V84C76 90 70 95 64 95H36C30 95 24 90 24 84V70C18 68 11 62 10 50C8 26 24 8 50 8Z' +
      E(33, 47, 12, 13) + E(67, 47, 12, 13) + 'M50 59L58 73H42Z', '#f4efdf') +
    P('M38 84V95M50 84V95M62 84V95M24 80H76', 'none', 'stroke-width="3.5"') + P('M52 9L48 20L54 26', 'none', 'stroke-width="3"')
  ),
  quePrefieres: icon(
    line('M50 96V66L24 40M50 66L76 40', K, 22) + line('M50 96V66', '#ffd23f', 12) +
    line('M50 68L24 42', '#35c6f4', 12) + line('M50 68L76 42', '#ff4f9a', 12) +
    P('M8 24L40 32L16 56Z', '#35c6f4') + P('M92 24L60 32L84 56Z', '#ff4f9a') +
    line('M41 19C41 5 60 5 60 17C60 25 50 25 50 35', K, 16) + line('M41 19C41 5 60 5 60 17C60 25 50 25 50 35', '#fff', 7) +
    C(50, 48, 6.5, '#fff', 'stroke-width="4"')
  ),
  PPT: icon(
    U(D(RR(26, 6, 15, 56, 7.5), 'transform="rotate(-16 40 62)"') + D(RR(56, 6, 15, 56, 7.5), 'transform="rotate(16 60 62)"') +
      D(RR(22, 50, 56, 46, 16)), '#f6c48e') +
    P(RR(46, 56, 30, 15, 7.5) + RR(46, 71, 28, 14, 7), '#f6c48e', 'stroke-width="4"') +
    P('M22 64Q36 76 58 70', 'none', 'stroke-width="4"') +
    P('M6 40L14 44M4 54H13M86 40L94 36M87 54H96', 'none', 'stroke="#ffd23f" stroke-width="5"')
  ),
  morder: icon(
    P('M8 46C6 12 94 12 92 46Z', '#ff7a9c') + P([12, 32, 52, 72].map((x, i) => RR(x, i % 3 ? 30 : 32, 18, i % 3 ? 24 : 22, 8)).join(''), '#fff', 'stroke-width="4"') +
    P('M8 66C6 96 94 96 92 66Z', '#ff7a9c') + P([12, 32, 52, 72].map((x, i) => RR(x, 64, 18, i % 3 ? 24 : 22, 8)).join(''), '#fff', 'stroke-width="4"') +
    P('M20 24Q30 18 40 19', 'none', 'stroke="#ffc2d1" stroke-width="4"')
  ),
  nariz: icon(
    U(D('M38 6H54C54 24 58 34 62 46C76 50 80 68 70 78C64 86 56 84 50 82C44 88 34 88 30 82C22 86 8 80 10 68C12 58 20 52 30 50C34 36 38 24 38 6Z'), '#f6b48f') +
    P(E(33, 74, 7, 5.5) + E(53, 74, 7, 5.5), K, 'stroke-width="2"') +
    U(D(RR(62, 50, 34, 15, 7.5)) + D(RR(74, 56, 22, 38, 10)), '#f0c08a', 8) +
    P(RR(65, 52.5, 9, 10, 3), '#fff0e6', 'stroke-width="2.5"') + P('M42 20Q44 34 46 42', 'none', 'stroke="#ffd6bf" stroke-width="4"')
  ),
  vuelta: icon((() => {
    const pt = (a, r) => N(50 + r * Math.cos(a * Math.PI / 180)) + ' ' + N(52 + r * Math.sin(a * Math.PI / 180));
    const arc = (a0, a1) => `M${pt(a0, 32)}A32 32 0 0 1 ${pt(a1, 32)}`;
    const head = a => `M${pt(a, 16)}L${pt(a, 48)}L${pt(a + 30, 32)}Z`;
    return line(arc(190, 320) + arc(10, 140), K, 22) + line(arc(190, 320), '#3bd16f', 12) + line(arc(10, 140), '#ffb020', 12) +
      P(head(320), '#3bd16f') + P(head(140), '#ffb020');
  })()),
  RandomSprite: icon(
    `<g transform="rotate(-12 48 54)">` +
    P(RR(12, 18, 72, 72, 16) + E(30, 36, 8) + E(66, 36, 8) + E(48, 54, 8) + E(30, 72, 8) + E(66, 72, 8), '#e63946') +
    P('M22 30Q22 24 28 24', 'none', 'stroke="#ff9aa2" stroke-width="4"') + '</g>' +
    P(STAR(86, 14, 12, 4, 4, 0), '#ffd23f', 'stroke-width="3"') + P(STAR(10, 88, 8, 3, 4, 0), '#ffd23f', 'stroke-width="3"')
  ),
  // The Tranqui level's mild forfeits: acting (a comedy mask), nice words (a
  // speech bubble with a daisy), a sip (a tumbler with a bendy straw) and a
  // challenge (a medal). The mask's eyes, the dots, the glass's empty top and
  // the star are holes, so that a tinted one still reads.
  actuar: icon(
    P('M14 52Q8 62 14 72', 'none', 'stroke="#ff4f9a" stroke-width="5"') + P('M86 52Q92 62 86 72', 'none', 'stroke="#ff4f9a" stroke-width="5"') +
    P('M8 18Q50 2 92 18C94 58 76 90 50 94C24 90 6 58 8 18Z' +
      E(32, 40, 10, 8) + E(68, 40, 10, 8) + 'M26 58Q50 90 74 58Q50 70 26 58Z', '#ffd23f') +
    P('M20 22Q34 15 48 15', 'none', 'stroke="#fff3b0" stroke-width="4"') +
    P(STAR(88, 88, 10, 3.5, 4, 0), '#fff', 'stroke-width="3"')
  ),
  piropo: icon(
    P('M16 12H84Q96 12 96 24V60Q96 72 84 72H46L22 92L28 72H16Q4 72 4 60V24Q4 12 16 12Z' + E(28, 42, 7) + E(50, 42, 7) + E(72, 42, 7), '#7fd3ff') +
    P('M14 22Q18 18 26 18', 'none', 'stroke="#d4f1ff" stroke-width="4"') +
    [0, 72, 144, 216, 288].map(a => C(84 + 9 * Math.cos((a - 90) * Math.PI / 180), 80 + 9 * Math.sin((a - 90) * Math.PI / 180), 6.5, '#fff', 'stroke-width="3"')).join('') +
    C(84, 80, 5.5, '#ffd23f', 'stroke-width="3"')
  ),
  sorbo: icon(
    line('M56 52L68 14L86 8', K, 17) + line('M56 52L68 14L86 8', '#ff595e', 8) +
    line('M60 40L63 31M66 22L68 16', '#fff', 8, 'stroke-linecap="butt"') +
    P('M12 36H88L82 80Q80 94 66 94H34Q20 94 18 80ZM22 44H78L76 60Q63 66 50 60T24 60Z', '#d6f0ff') +
    P('M24 60Q37 66 50 60T76 60L74 78Q72 86 64 86H36Q28 86 26 78Z', '#ffb020') +
    C(38, 74, 3.5, '#fff3b0', 'stroke-width="2.5"') + C(58, 78, 2.5, '#fff3b0', 'stroke-width="2"')
  ),
  reto: icon(
    P('M22 4H44L58 42H38Z', '#3a86ff') + P('M78 4H56L42 42H62Z', '#ff3d7f') +
    P(E(50, 64, 30) + STAR(50, 65, 17, 7.5), '#ffd23f') +
    P('M30 52Q34 42 44 38', 'none', 'stroke="#fff3b0" stroke-width="4"')
  ),
};

/* ---------- la papa bomba ---------- */

const glove = flip => svg(`<g ${INK}${flip ? ' transform="translate(40 0) scale(-1 1)"' : ''}>` +
  U(D(RR(9, 4, 7, 20, 3.5), 'transform="rotate(-14 12 22)"') + D(RR(16, 2, 7, 20, 3.5)) + D(RR(23, 4, 7, 20, 3.5), 'transform="rotate(12 26 22)"') +
    D(RR(26, 14, 7, 16, 3.5), 'transform="rotate(48 30 26)"') + D(RR(8, 14, 22, 20, 8)), '#fff', 5) +
  P(RR(7, 29, 24, 9, 4), '#fff', 'stroke-width="2.5"') + P('M15 18V25M19.5 17V25M24 18V25', 'none', 'stroke-width="1.8"') +
  '</g>', '0 0 40 40');

export const PAPA = {
  body: svg(`<g ${INK}>` +
    P('M50 16C70 14 84 24 90 42C96 58 92 80 84 96C76 112 60 117 46 116C30 115 16 106 11 90C6 74 6 54 12 40C18 26 32 17 50 16Z', '#d9a35b') +
    P('M84 38C94 58 92 84 80 100C70 112 56 116 44 115C62 108 78 94 82 72C84 60 84 48 84 38Z', '#b9833f', NS) +
    P('M22 38Q28 28 38 25', 'none', 'stroke="#f4d08f" stroke-width="5"') +
    [[20, 84, 3.2], [78, 88, 3], [74, 34, 2.6], [24, 62, 2.4], [60, 104, 2.6]].map(([x, y, r]) => EL(x, y, r, r * 0.7, '#8e5f2a', NS)).join('') +
    EL(26, 74, 7, 4, '#ff7f7f', 'stroke="none" opacity=".55"') + EL(74, 74, 7, 4, '#ff7f7f', 'stroke="none" opacity=".55"') +
    P(RR(39, 7, 22, 13, 3), '#5b6270') + P('M44 10V17M56 10V17', 'none', 'stroke="#8a93a3" stroke-width="3"') + P('M50 7Q49 3 52 1', 'none', 'stroke="#6b4a2b" stroke-width="4"') +
    EL(36, 56, 11, 13, '#fff', 'stroke-width="3.5"') + EL(64, 56, 11, 13, '#fff', 'stroke-width="3.5"') +
    C(39, 50, 4.5, K, NS) + C(61, 50, 4.5, K, NS) + C(40.5, 48.5, 1.5, '#fff', NS) + C(62.5, 48.5, 1.5, '#fff', NS) +
    P('M23 38L43 31M77 38L57 31', 'none', 'stroke-width="4.5"') +
    P(RR(31, 78, 38, 16, 6), '#fff', 'stroke-width="3.5"') + P('M31 86H69M40.5 78V94M50 78V94M59.5 78V94', 'none', 'stroke-width="2.2"') +
    P('M12 30C10 36 12 40 16 40C20 40 21 35 12 30Z', '#7fd3ff', 'stroke-width="2.5"') +
    P('M88 52C86 58 88 62 92 62C96 62 97 57 88 52Z', '#7fd3ff', 'stroke-width="2.5"') +
    P('M6 50C5 54 6 56 9 56C12 56 12 53 6 50Z', '#7fd3ff', 'stroke-width="2"') + '</g>', '0 0 100 120'),
  manoIzq: glove(false),
  manoDer: glove(true),
  spark: svg(
    P(STAR(20, 20, 19.5, 7, 8, -90), '#ff7a1a', `stroke="#ffb020" stroke-width="1.5" stroke-linejoin="round"`) +
    P(STAR(20, 20, 13, 5.5, 8, -67.5), '#ffe14d') + C(20, 20, 5, '#fff') +
    C(5, 8, 1.8, '#ffe14d') + C(35, 32, 1.6, '#ffe14d') + C(34, 6, 1.3, '#fff'), '0 0 40 40'),
  fondo: svg(
    `<rect width="360" height="720" fill="#ff6b2c"/>` +
    P(Array.from({ length: 18 }, (_, i) => {
      const a = i * Math.PI / 9, b = a + Math.PI / 18, p = (q, r) => N(180 + r * Math.cos(q)) + ' ' + N(330 + r * Math.sin(q));
      return `M180 330L${p(a, 900)}L${p(b, 900)}Z`;
    }).join(''), '#ff8c3a') +
    C(180, 330, 170, '#ffb347', 'opacity=".45"') + C(180, 330, 95, '#ffd36b', 'opacity=".5"') +
    Array.from({ length: 34 }, (_, i) => {
      const x = N(rnd(i) * 360), y = N(rnd(i + 50) * 720), col = ['#ffe14d', '#ff3d6e', '#3bd16f', '#35c6f4', '#fff'][i % 5];
      return i % 3 ? `<rect x="${x}" y="${y}" width="12" height="6" rx="2" fill="${col}" transform="rotate(${N(rnd(i + 9) * 180)} ${x} ${y})"/>` : C(x, y, 4, col);
    }).join(''), '0 0 360 720" preserveAspectRatio="xMidYMid slice'),
  finalImage: svg(
    [[120, 70, 26], [170, 40, 32], [230, 56, 26], [262, 26, 18]].map(([x, y, r], i) => C(x, y, r, '#b9b3ad', `opacity="${0.55 - i * 0.08}"`)).join('') +
    Array.from({ length: 15 }, (_, i) => {
      const a = Math.PI * (0.95 + i * 1.1 / 14), r = 34 + 10 * rnd(i);
      return C(180 + 125 * Math.cos(a), 178 + 110 * Math.sin(a), r + 7, K);
    }).join('') +
    Array.from({ length: 15 }, (_, i) => {
      const a = Math.PI * (0.95 + i * 1.1 / 14), r = 34 + 10 * rnd(i), x = 180 + 125 * Math.cos(a), y = 178 + 110 * Math.sin(a);
      return C(x, y, r, '#3a3532') + C(x - r * 0.3, y - r * 0.3, r * 0.45, '#57504a');
    }).join('') +
    line('M176 60C170 40 190 34 184 16', '#2b2420', 9, 'stroke-linecap="round"') + line('M184 16C192 6 200 14 196 2', '#c9c2bb', 6, 'stroke-linecap="round"') +
    `<g ${INK.replace("\"5\"", "\"7\"")}>` +
    P('M180 96C240 94 282 130 290 190C298 258 252 330 180 332C108 330 62 258 70 190C78 130 120 98 180 96Z', '#4a3c34') +
    P('M110 150C130 130 150 150 170 138C140 160 120 170 110 150ZM232 280C250 270 262 250 270 236C268 262 252 280 232 280Z', '#2a221e', NS) +
    EL(140, 196, 30, 32, '#fff') + EL(222, 196, 30, 32, '#fff') +
    C(150, 206, 8, K, NS) + C(212, 186, 8, K, NS) +
    P('M108 176Q140 160 172 176M190 176Q222 160 254 176', '#4a3c34') +
    P('M124 254Q180 300 238 250Q236 282 180 290Q126 284 124 254Z', '#fff') +
    P('M164 268L164 290M196 266L196 289M140 262L143 282M222 260L218 280', 'none', 'stroke-width="4"') +
    P('M164 268H196V290H164Z', K) + '</g>' +
    C(262, 270, 14, '#cfc8c1', 'opacity=".8"') + C(282, 252, 10, '#cfc8c1', 'opacity=".6"') + C(296, 232, 7, '#cfc8c1', 'opacity=".45"') +
    [[96, 40, 22], [70, 14, 14], [270, 44, 20], [296, 16, 13]].map(([x, y, r]) => C(x, y, r, '#cfc8c1', 'opacity=".7"')).join('') +
    EL(180, 96, 124, 26, 'none', 'stroke="#ffe14d" stroke-width="4" stroke-dasharray="9 11" opacity=".8"') +
    [200, 75, 330].map(a => P(STAR(180 + 124 * Math.cos(a * Math.PI / 180), 96 + 26 * Math.sin(a * Math.PI / 180), 18, 7.5), '#ffe14d', `stroke="${K}" stroke-width="3.5" stroke-linejoin="round"`)).join(''),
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
    return `<g opacity="${N(o)}">` + (ln ? cs.map(([x, y, r]) => C(x, y, r + ln, K)).join('') : '') +
      cs.map(([x, y, r]) => C(x, y, r, fill)).join('') + EL(cx, cy, rx * 0.8, ry * 0.8, fill) +
      tops.map(([x, y, r]) => C(x, y, r, hl)).join('') + '</g>';
  }
  return `<g opacity="${N(o)}">` + (ln ? P(cs.map(([x, y, r]) => O(x, y, r + ln)).join(''), K) : '') +
    P(cs.map(([x, y, r]) => O(x, y, r)).join('') + O(cx, cy, rx * 0.8, ry * 0.8), fill) +
    (tops.length ? P(tops.map(([x, y, r]) => O(x, y, r)).join(''), hl) : '') + '</g>';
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

// The clips' shouts, in lettering of our own: heavy capitals as outlines
// (cap height 1, baseline at 1; each its width), set like text but with no
// font to load, lay out or size afresh at every frame's size and zoom.
const GLYPHS = {
  '¡': [0.28, 'M.04 0H.24V.21H.04Z M.07 .31H.21L.26 1H.02Z'],
  '!': [0.28, 'M.02 0H.26L.21 .69H.07Z M.04 .79H.24V1H.04Z'],
  A: [0.7, 'M.19 0H.51L.7 1H.47L.44 .82H.26L.23 1H0Z M.29 .64H.41L.35 .27Z'],
  B: [0.68, 'M0 0H.44C.6 0 .66 .09 .66 .24C.66 .35 .61 .42 .54 .46C.63 .5 .68 .58 .68 .71C.68 .9 .58 1 .42 1H0Z ' +
    'M.23 .18H.38C.42 .18 .44 .21 .44 .27C.44 .33 .42 .37 .38 .37H.23Z M.23 .54H.4C.44 .54 .46 .58 .46 .66C.46 .75 .44 .8 .4 .8H.23Z'],
  K: [0.69, 'M0 0H.24V.38L.43 0H.67L.44 .45L.69 1H.44L.29 .63L.24 .71V1H0Z'],
  M: [0.84, 'M0 0H.28L.42 .46L.56 0H.84V1H.63V.45L.5 .85H.34L.21 .45V1H0Z'],
  O: [0.66, 'M.33 0C.55 0 .66 .13 .66 .32V.68C.66 .87 .55 1 .33 1C.11 1 0 .87 0 .68V.32C0 .13 .11 0 .33 0Z ' +
    'M.33 .19C.27 .19 .24 .23 .24 .31V.69C.24 .77 .27 .81 .33 .81C.39 .81 .42 .77 .42 .69V.31C.42 .23 .39 .19 .33 .19Z'],
  P: [0.65, 'M0 0H.4C.56 0 .65 .11 .65 .31C.65 .51 .56 .62 .4 .62H.23V1H0Z M.23 .18H.36C.41 .18 .43 .22 .43 .31C.43 .4 .41 .44 .36 .44H.23Z'],
  T: [0.64, 'M0 0H.64V.2H.43V1H.21V.2H0Z'],
  U: [0.66, 'M0 0H.24V.69C.24 .77 .27 .81 .33 .81C.39 .81 .42 .77 .42 .69V0H.66V.68C.66 .87 .55 1 .33 1C.11 1 0 .87 0 .68Z'],
  Z: [0.63, 'M.03 0H.62V.17L.27 .81H.63V1H0V.83L.35 .19H.03Z'],
};
const GAP = 0.05;
// `s` centred on x, its baseline at y, about `size` high (the size of a
// font's em), a little wide as a shout is, turned `rot` degrees about (x, y).
const txt = (s, x, y, size, rot, fill) => {
  if (size < 4) return '';
  const gs = [...s].map(c => GLYPHS[c]), h = size * 0.8;
  const units = gs.reduce((w, g) => w + g[0] + GAP, -GAP);
  const w = h * Math.min(1.25, Math.max(0.9, size * gs.length * 0.56 / (units * h)));
  let at = x - units * w / 2, d = '';
  for (const [gw, path] of gs) {
    d += path.replace(/([MLHVCZ])([^MLHVCZ]*)/g, (_, c, args) => c + (args.match(/[\d.]+/g) || [])
      .map((v, i) => N(c === 'V' || (c !== 'H' && i % 2) ? y - h + v * h : at + v * w)).join(' '));
    at += (gw + GAP) * w;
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
    P(`M${x + 12} ${flagY}Q${x + 24} ${flagY - wave} ${x + 36} ${flagY}V${flagY + 18}Q${x + 24} ${flagY + 18 - wave} ${x + 12} ${flagY + 18}Z`, '#d62839', 'stroke-width="2.5"') +
    P(`M${x + 12} ${flagY + 3}H${x + 36}M${x + 12} ${flagY + 15}H${x + 36}`, 'none', 'stroke="#1d4ed8" stroke-width="3"') +
    C(x + 22, flagY + 9, 4, '#fff', 'stroke-width="1"') + C(x, by - 44, 10, '#f6c48e', 'stroke-width="3.5"') +
    P(`M${x - 10} ${by - 48}Q${x} ${by - 60} ${x + 10} ${by - 48}Z`, K, 'stroke-width="2"') + '</g>';
};

const coreano = f => {
  const t = f / 15, k = seg(t, 0, 0.65), h = 1 - seg(t, 0.35, 1), sz = 16 + 64 * back(seg(t, 0.12, 0.6));
  return rect(f < 2 ? '#fffbe0' : mix('#ffd27a', '#f28f5a', t)) +
    P('M0 300Q90 284 180 296T360 292V360H0Z', '#6b4a2e', `stroke="${K}" stroke-width="5"`) +
    (f < 4 ? burst(180, 292, 60 + f * 40, 30 + f * 18, '#fff3a0', 1 - f * 0.2) : '') +
    mushroom(180, 300, k, h, 0, 1) +
    Array.from({ length: 8 }, (_, i) => { const a = -0.3 - i * 0.36, d = 60 + 260 * seg(t, 0.05, 0.5); return f < 9 ? C(180 + Math.cos(a) * d, 290 + Math.sin(a) * d * 0.8 + 90 * t * t, 6, '#ffe14d', `stroke="${K}" stroke-width="3"`) : ''; }).join('') +
    dancer(300, 318, f, f === 15) + dancer(40, 322, f + 1, f === 15) +
    txt('¡BOOM!', 180, 84, sz, f === 15 ? -6 : Math.sin(f * 1.9) * 7, '#ffe14d');
};

// the victim: normal / xray / negative / burnt
const person = (x, mode, f) => {
  const skin = { n: '#f5c08a', x: '#9fd4ff', g: K, b: '#2d2724' }[mode], shirt = { n: '#2ec4b6', x: '#9fd4ff', g: K, b: '#3a322d' }[mode];
  const xo = mode === 'x' ? 'opacity=".45"' : '', s = `stroke="${mode === 'x' ? '#cfe9ff' : K}"`;
  let o = `<g transform="translate(${x} 0)" ${s} stroke-width="5" stroke-linecap="round" stroke-linejoin="round">`;
  const limbs = 'M-28 172L-66 112M28 172L66 112';
  o += `<g ${xo}>` + line('M-15 250L-22 322M15 250L22 322', mode === 'n' ? '#3a4a8a' : shirt, 22) +
    line(limbs, skin, 18) + C(-66, 108, 12, skin) + C(66, 108, 12, skin) +
    P(RR(-34, 148, 68, 110, 22), shirt) + C(0, 108, 38, skin) + '</g>';
  if (mode === 'b') o += Array.from({ length: 9 }, (_, i) => C(-34 + i * 8.5, 76 - Math.sin(i * 0.39) * 20, 10, '#3a3532')).join('');
  if (mode === 'x') {
    o += `<g stroke="#f4f8ff" fill="none" stroke-width="7">` + line(limbs + 'M-15 256L-20 320M15 256L20 320', '#f4f8ff', 7) +
      line('M0 146V246', '#f4f8ff', 9, 'stroke-dasharray="9 4"') +
      line('M-24 170Q0 160 24 170M-26 188Q0 178 26 188M-24 206Q0 196 24 206', '#f4f8ff', 6) + P('M-24 238Q0 224 24 238L16 256H-16Z', '#f4f8ff') +
      P(E(0, 104, 26, 28), '#f4f8ff') + P(RR(-14, 122, 28, 18, 5), '#f4f8ff') + '</g>' +
      C(-10, 102, 7, '#10205a', NS) + C(10, 102, 7, '#10205a', NS) + line('M-8 131H8', '#10205a', 3);
  }
  if (mode === 'n' || mode === 'b') {
    const blink = mode === 'b' && f === 13;
    o += (blink ? line('M-22 102H-6M6 102H22', K, 4) : C(-13, 102, 9, '#fff', 'stroke-width="3"') + C(13, 102, 9, '#fff', 'stroke-width="3"') +
      C(-13, 104, mode === 'n' ? 4 : 2.5, K, NS) + C(13, 104, mode === 'n' ? 4 : 2.5, K, NS)) +
      (mode === 'n' ? EL(0, 126, 7, 9, '#7a1f2b', 'stroke-width="3"') + P('M-30 84Q0 60 30 84Q14 74 0 80Q-12 72 -30 84Z', '#5a3a22', 'stroke-width="3"') : line('M-10 128Q0 122 10 128', '#fff', 4));
  }
  return o + '</g>';
};

const esqueleto = f => {
  const t = f / 15, sh = f >= 3 && f < 10 ? (f % 2 ? 7 : -7) : 0;
  if (f < 3) {
    return rect('#8fd3ff') + rect('#7ac06a', 'y="300"') + person(180, 'n', f) +
      C(250, 96, 18, '#2b2d42', `stroke="${K}" stroke-width="4"`) + line('M256 80Q262 66 272 64', '#8a5a2b', 4) +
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
    [[160, 52, 9], [198, 40, 12], [176, 18, 15]].map(([x, y, r], i) => C(x + 6 * Math.sin(f + i), y + 20 * (1 - k), r * (0.6 + 0.4 * k), '#6d6560', `opacity="${N(0.3 + 0.5 * k)}"`)).join('') +
    cloud(180 + 30 * k, 190 - 140 * k, 170 - 60 * k, 120 - 50 * k, 10, 7, '#9b928b', '#c9c2bb', 1 - 0.7 * k) +
    cloud(90 - 30 * k, 260 - 40 * k, 50, 30, 6, 4, '#9b928b', '#c9c2bb', 0.9 - 0.6 * k, 3) +
    cloud(280 + 20 * k, 250 - 60 * k, 46, 28, 6, 5, '#9b928b', '#c9c2bb', 0.9 - 0.6 * k, 3);
};

const house = (glow, w) => `<g stroke="${K}" stroke-width="5" stroke-linejoin="round">` +
  P('M208 176V136H232V190Z', '#a0522d') + P(RR(112, 198, 136, 104, 4), '#f2d6a2') +
  P('M96 206L180 130L264 206Z', '#d64545') + P('M124 180H236M110 194H250M150 156H210', 'none', 'stroke="#a32f2f" stroke-width="3"') +
  P(RR(164, 240, 32, 62, 3), '#8b5a2b') + C(189, 272, 3, '#ffd23f', 'stroke-width="1.5"') +
  [124, 206].map(x => P(RR(x, 218, 30, 28, 3), mix('#9ad7ff', '#fff27a', glow)) + line(`M${x + 15} 218V246M${x} 232H${x + 30}`, K, 3)).join('') +
  (w ? cloud(226, 118 - w * 10, 14 + w * 10, 10 + w * 6, 5, 2, '#cfc8c1', '#fff', 1, 2, 0.2, true) : '') + '</g>';

const explotaCasa = f => {
  const t = f / 15, ground = rect('#6abf4b', `y="300" stroke="${K}" stroke-width="5"`);
  if (f < 7) {
    const s = seg(f, 0, 6), wob = Math.sin(f * 2.6) * 0.07 * s, sx = 1.25 * (1 + 0.4 * s + wob), sy = 1.25 * (1 + 0.25 * s - wob);
    return rect(mix('#9fdcff', '#ffd9a0', s)) + ground +
      (s > 0.3 ? burst(180, 220, 120 + 60 * s, 90 + 40 * s, '#fff3a0', s) : '') +
      `<g transform="translate(${N(180 + Math.sin(f * 5) * 5 * s)} 300) scale(${N(sx * 100) / 100} ${N(sy * 100) / 100}) translate(-180 -300)">` +
      house(s, f % 3 + 1) + (f > 2 ? line('M120 210L134 226L128 240M240 212L226 230L234 246M170 200L178 214', K, 3) : '') + '</g>' +
      (f > 3 ? txt('!!', 310, 90, 40 + f * 6, f * 4, '#ff3d6e') : '');
  }
  const k = seg(t, 7 / 15, 1), fire = 1 - seg(k, 0.1, 0.6), rub = eo(seg(k, 0.2, 0.7));
  let o = rect(mix('#ffe9a8', '#9fdcff', k)) + ground;
  if (k < 0.3) o += burst(180, 240, 160 + 240 * k, 90 + 120 * k, '#fff3a0', 1 - k * 3);
  o += P(`M70 302Q100 ${N(302 - 36 * rub)} 136 ${N(300 - 24 * rub)}Q180 ${N(300 - 56 * rub)} 224 ${N(300 - 26 * rub)}Q260 ${N(302 - 40 * rub)} 290 302Z`, '#9b7653', `stroke="${K}" stroke-width="5"`) +
    [[110, 292, 20, '#c98b5a'], [240, 290, -25, '#d64545'], [140, 286, 40, '#f2d6a2'], [214, 280, 10, '#a0522d']].map(([x, y, a, c]) =>
      `<rect x="${x}" y="${N(y + 40 * (1 - rub))}" width="26" height="13" fill="${c}" stroke="${K}" stroke-width="3" transform="rotate(${a} ${x} ${y})"/>`).join('') +
    `<g stroke="${K}" stroke-width="5">` + P(RR(160, 226, 40, 76, 3), '#8b5a2b') + C(191, 266, 3.5, '#ffd23f', 'stroke-width="1.5"') + '</g>';
  o += cloud(180 + 30 * k, 230 - 170 * eo(k), 80 + 70 * eo(k), 64 + 30 * eo(k), 10, 3, mix('#948b85', '#ff8a1f', fire), mix('#c9c2bb', '#ffe14d', fire), 1 - 0.8 * seg(k, 0.35, 1));
  if (k > 0.5) o += [120, 200, 250].map((x, i) => cloud(x + 10 * k, 280 - 60 * k - i * 8, 16 + 10 * k, 12 + 6 * k, 5, i + 4, '#b0a8a2', '#d8d2cc', 0.9 * seg(k, 0.5, 0.8), 3)).join('');
  o += Array.from({ length: 16 }, (_, i) => {
    const x0 = 100 + rnd(i) * 160, y0 = 130 + rnd(i + 20) * 80, vx = (x0 - 180) * 1.9 + (rnd(i + 40) - 0.5) * 90, vy = 330 + rnd(i + 60) * 300;
    const x = x0 + vx * k * 1.3, y = Math.min(294, y0 - vy * k + 480 * k * k), tile = i % 3;
    return `<rect x="-12" y="-6" width="24" height="${tile ? 12 : 16}" rx="2" fill="${tile ? '#d64545' : '#f2d6a2'}" stroke="${K}" stroke-width="3" transform="translate(${N(x)} ${N(y)}) rotate(${N(y > 293 ? 0 : (rnd(i + 80) - 0.5) * 1400 * k)})"/>`;
  }).join('');
  return o + txt('¡PUM!', 180, 80, 30 + 40 * back(seg(k, 0, 0.35)), -8, '#ffe14d');
};

const nuclear = f => {
  const t = f / 15, k = seg(t, 0, 0.75), h = 1 - seg(t, 0.3, 1), sw = eo(seg(t, 0.05, 0.85)), sh = f < 9 ? Math.sin(f * 7) * 9 * (1 - t) : 0;
  let o = rect(f < 2 ? '#ffffff' : mix('#ff7b39', '#4a2c52', t)) + `<g transform="translate(${N(sh)} ${N(-sh / 2)})">` +
    C(180, 150, 150 + 60 * t, '#ffb347', `opacity="${N(0.55 * h)}"`) +
    P('M-20 286H380V380H-20Z', '#3b2b2b', `stroke="${K}" stroke-width="5"`);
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

