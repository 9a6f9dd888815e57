// The menu's extras, beside the game: install it, take a new build that is
// waiting, invite friends. Shown on the menu only (the stage's data-scene).
const stage = document.getElementById('stage');
const IOS = /iP(hone|ad|od)/.test(navigator.userAgent) || (navigator.platform === 'MacIntel' && navigator.maxTouchPoints > 1);
const ADDRESS = new URL('./', location.href).href;
const PITCH = 'Cinco juegos para la previa en un solo celu: Yo nunca, La papa, Concentrados, Ruleta y Que soy. Traé la birra, que los juegos los ponemos nosotros.';

// Our drawings: Safari's share and add marks, and a phone with the share
// button lit in its bottom bar.
const path = (d) => `<path d="${d}" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>`;
const mark = (d) => `<svg viewBox="0 0 24 24" class="pwa-mark" aria-hidden="true">${path(d)}</svg>`;
const SHARE = mark('M8 9H6v12h12V9h-2M12 15V3M8 7l4-4 4 4');
const ADD = mark('M8 4h8a4 4 0 0 1 4 4v8a4 4 0 0 1-4 4H8a4 4 0 0 1-4-4V8a4 4 0 0 1 4-4zM12 8v8M8 12h8');
const PHONE = '<svg viewBox="0 0 60 100" class="pwa-phone" aria-hidden="true"><rect x="4" y="2" width="52" height="96" rx="10" fill="#2c1b52" stroke="#fff8ef" stroke-width="3"/>' +
  '<rect x="10" y="12" width="40" height="60" rx="3" fill="#ff3d7f55"/><text x="30" y="48" font-size="22" text-anchor="middle">🍻</text>' +
  '<rect x="10" y="76" width="40" height="14" rx="3" fill="#ffffff22"/><circle cx="30" cy="83" r="8" fill="#ffd23f"/>' +
  `<g transform="translate(24 77) scale(.5)" color="#2a0f4f">${path('M8 9H6v12h12V9h-2M12 15V3M8 7l4-4 4 4')}</g></svg>`;

const layer = document.createElement('div');
layer.id = 'pwa';
layer.innerHTML = // fixed markup of ours, never anything players typed
  `<button type="button" class="btn ghost pwa-tile" id="pwa-install" hidden>${ADD}Instalar</button>` +
  `<button type="button" class="btn ghost pwa-tile" id="pwa-share" aria-label="Invitá a tus amigos">${SHARE}Invitá</button>` +
  '<div class="card pwa-card" id="pwa-update" role="status" hidden><div><b>Hay una versión nueva</b>' +
  '<p>Tus frases y ajustes quedan como están.</p></div><button type="button" class="btn primary pwa-go">Actualizar</button></div>' +
  `<div class="card pwa-card" id="pwa-hint" role="note" hidden>${PHONE}<div><b>Tenela como app</b>` +
  `<p>En Safari tocá <i>${SHARE}</i> y después <i>«Agregar a inicio» ${ADD}.</i> Anda sin internet.</p></div>` +
  '<button type="button" class="pwa-x" aria-label="Cerrar aviso">✕</button></div>' +
  '<div class="pwa-toast" role="status" hidden></div>';
const [installBtn, shareBtn, updateCard, hintCard, toast] = layer.children;

let offer = null;   // the browser's install prompt, kept for our button
let waiting = null; // a new build, installed, waiting to take over
let updating = false, swapped = false, hintClosed = false;
const standalone = matchMedia('(display-mode: standalone)');
const installed = () => standalone.matches || navigator.standalone === true;
try { hintClosed = localStorage.getItem('pwa.iosHint') === 'closed'; } catch { /* storage off: shown until closed */ }

const watched = new WeakSet(); // pop-ups observed already (each menu visit makes its own)
const popupSeen = new MutationObserver(() => show());
function show() {
  if (stage.dataset.scene !== 'Menu') return;
  // Into the menu, under its pop-ups (rate us, the question for adults, a link
  // that was opened), which cover the whole screen.
  const popups = [...stage.querySelectorAll('[data-object="RateUsPopUp"], [data-object="AvisoEdad"], [data-object="Link"]')], popup = popups[0] ?? null;
  if (!layer.isConnected || layer.nextSibling !== popup) (popup ? popup.before(layer) : document.getElementById('world').append(layer));
  // Behind an open pop-up, like the rest of the menu: out of reach.
  for (const p of popups) if (!watched.has(p)) { watched.add(p); popupSeen.observe(p, { attributes: true, attributeFilter: ['style'] }); }
  layer.inert = popups.some((p) => p.style.display !== 'none');
  installBtn.hidden = !offer || installed();
  updateCard.hidden = !waiting && !swapped;
  hintCard.hidden = !!waiting || !IOS || installed() || hintClosed;
}
new MutationObserver(show).observe(stage, { attributes: true, attributeFilter: ['data-scene'] });
standalone.addEventListener?.('change', show);

addEventListener('beforeinstallprompt', (e) => { e.preventDefault(); offer = e; show(); });
addEventListener('appinstalled', () => { offer = null; show(); });
installBtn.onclick = () => {
  const e = offer;
  offer = null; // one prompt per offer; the browser offers again when it wants
  show();
  e?.prompt().catch(() => {});
};

hintCard.querySelector('button').onclick = () => {
  hintClosed = hintCard.hidden = true;
  try { localStorage.setItem('pwa.iosHint', 'closed'); } catch { /* closed for this visit */ }
};

// A new build installs in the background and waits; the old one runs on,
// whole, until the player asks for the new one here.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.ready.then((reg) => {
    const check = () => { waiting = navigator.serviceWorker.controller && reg.waiting; show(); };
    reg.addEventListener('updatefound', () => reg.installing?.addEventListener('statechange', check));
    document.addEventListener('visibilitychange', () => document.hidden || reg.update().catch(() => {}));
    check();
  });
  // Another page took the new build: this one runs on, whole, and moves
  // to it with a reload when the player says so.
  let controlled = !!navigator.serviceWorker.controller;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (updating) location.reload();
    else if (controlled) { swapped = true; show(); }
    controlled = true;
  });
}
updateCard.querySelector('button').onclick = (e) => {
  if (swapped) return location.reload();
  if (!waiting || updating) return;
  updating = true;
  e.target.disabled = true;
  e.target.textContent = 'Actualizando…';
  waiting.postMessage('take-over');
};

let toastTimer = 0;
function say(text) {
  toast.textContent = text;
  toast.hidden = false;
  clearTimeout(toastTimer);
  toastTimer = setTimeout(() => { toast.hidden = true; }, 6000);
}

shareBtn.onclick = async () => {
  try {
    await navigator.share({ title: '¿Qué pinta?', text: PITCH, url: ADDRESS });
    return;
  } catch (e) {
    if (e.name === 'AbortError') return; // the player closed the share sheet
  }
  try {
    await navigator.clipboard.writeText(ADDRESS);
    say('¡Listo! Copiamos la dirección: pegásela a tus amigos.');
  } catch {
    say('No pudimos copiarla. Pasales esta dirección: ' + ADDRESS);
  }
};
