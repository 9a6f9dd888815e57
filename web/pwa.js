// The menu's own extras, beside the game: install the game, take a new
// build when one is waiting, and invite friends. They live on the menu only
// (the stage's data-scene says which screen is up) and never on a game screen.
const stage = document.getElementById('stage');
const IOS = /iP(hone|ad|od)/.test(navigator.userAgent) || (navigator.platform === 'MacIntel' && navigator.maxTouchPoints > 1);
const HINT_KEY = 'pwa.iosHint';
const ADDRESS = new URL('./', location.href).href;
const PITCH = 'Cinco juegos para la previa en un solo celu: Yo nunca, La papa, Concentrados, Ruleta y Que soy. Traé la birra, que los juegos los ponemos nosotros.';

// Our drawings: Safari's share and add marks, and a phone whose bottom bar
// has the share button lit.
const SHARE = '<svg viewBox="0 0 24 24" class="pwa-mark" aria-hidden="true"><path d="M8 9H6v12h12V9h-2M12 15V3M8 7l4-4 4 4" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/></svg>';
const ADD = '<svg viewBox="0 0 24 24" class="pwa-mark" aria-hidden="true"><rect x="4" y="4" width="16" height="16" rx="4" fill="none" stroke="currentColor" stroke-width="2"/><path d="M12 8v8M8 12h8" stroke="currentColor" stroke-width="2" stroke-linecap="round"/></svg>';
const PHONE = '<svg viewBox="0 0 60 100" class="pwa-phone" aria-hidden="true"><rect x="4" y="2" width="52" height="96" rx="10" fill="#2c1b52" stroke="#fff8ef" stroke-width="3"/>' +
  '<rect x="10" y="12" width="40" height="60" rx="3" fill="#ff3d7f55"/><text x="30" y="48" font-size="22" text-anchor="middle">🍻</text>' +
  '<rect x="10" y="76" width="40" height="14" rx="3" fill="#ffffff22"/><circle cx="30" cy="83" r="8" fill="#ffd23f"/>' +
  '<path d="M27 83h-1.5v4.5h9V83H33M30 85.5v-6.5M28 80.5l2-2 2 2" fill="none" stroke="#2a0f4f" stroke-width="1.4" stroke-linecap="round" stroke-linejoin="round"/></svg>';

const layer = document.createElement('div');
layer.id = 'pwa';
layer.innerHTML = // fixed markup of ours; nothing typed by players goes in here
  `<button type="button" class="pwa-tile" id="pwa-install" hidden>${ADD}<span>Instalar</span></button>` +
  `<button type="button" class="pwa-tile" id="pwa-share" aria-label="Invitá a tus amigos">${SHARE}<span>Invitá</span></button>` +
  '<div class="pwa-card" id="pwa-update" role="status" hidden><div><b>Hay una versión nueva</b>' +
  '<p>Tus frases y ajustes quedan como están.</p></div><button type="button" class="pwa-go">Actualizar</button></div>' +
  `<div class="pwa-card" id="pwa-hint" role="note" hidden>${PHONE}<div><b>Tenela como app</b>` +
  `<p>En Safari tocá <i>${SHARE}</i> y después <i>«Agregar a inicio» ${ADD}.</i> Anda sin internet.</p></div>` +
  '<button type="button" class="pwa-x" aria-label="Cerrar aviso">✕</button></div>' +
  '<div class="pwa-toast" role="status" hidden></div>';
const part = (id) => layer.querySelector(id);
const installBtn = part('#pwa-install'), updateCard = part('#pwa-update'), hintCard = part('#pwa-hint');
const toast = part('.pwa-toast');

let offer = null;    // the browser's install prompt, kept for our button
let waiting = null;  // a new build, installed and waiting to take over
let updating = false;
const standalone = matchMedia('(display-mode: standalone)');
const installed = () => standalone.matches || navigator.standalone === true;

function store(get, value) {
  try { return get ? localStorage.getItem(HINT_KEY) : localStorage.setItem(HINT_KEY, value); } catch { return null; }
}

function show() {
  if (stage.dataset.scene !== 'Menu') return;
  // Under the rate-us pop-up, which is drawn over the whole menu.
  const popup = stage.querySelector('[data-object="RateUsPopUp"]');
  if (!layer.isConnected || layer.nextSibling !== popup) (popup ? popup.before(layer) : document.getElementById('world').append(layer));
  installBtn.hidden = !offer || installed();
  updateCard.hidden = !waiting;
  hintCard.hidden = !!waiting || !IOS || installed() || store(true) === 'closed';
}

new MutationObserver(show).observe(stage, { attributes: true, attributeFilter: ['data-scene'] });
standalone.addEventListener?.('change', show);

addEventListener('beforeinstallprompt', (e) => { e.preventDefault(); offer = e; show(); });
addEventListener('appinstalled', () => { offer = null; show(); });
installBtn.addEventListener('click', () => {
  const e = offer;
  offer = null; // a prompt can be asked once; the browser offers again if it wants
  show();
  e?.prompt().catch(() => {});
});

hintCard.querySelector('.pwa-x').addEventListener('click', () => { store(false, 'closed'); hintCard.hidden = true; });

// A new build installs in the background and waits; the old one keeps
// running whole until the player asks for the new one here.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.ready.then((reg) => {
    const check = () => { waiting = navigator.serviceWorker.controller && reg.waiting; show(); };
    reg.addEventListener('updatefound', () => reg.installing?.addEventListener('statechange', check));
    document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'visible') reg.update().catch(() => {}); });
    check();
  });
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (updating) { updating = false; location.reload(); }
  });
}
updateCard.querySelector('button').addEventListener('click', (e) => {
  if (!waiting || updating) return;
  updating = true;
  e.currentTarget.disabled = true;
  e.currentTarget.textContent = 'Actualizando…';
  waiting.postMessage('take-over');
});

let toastTimer = 0;
function say(text) {
  toast.textContent = text;
  toast.hidden = false;
  clearTimeout(toastTimer);
  toastTimer = setTimeout(() => { toast.hidden = true; }, 6000);
}

part('#pwa-share').addEventListener('click', async () => {
  if (navigator.share) {
    try { await navigator.share({ title: '¿Qué pinta?', text: PITCH, url: ADDRESS }); return; } catch (e) {
      if (e.name === 'AbortError') return; // the player changed their mind
    }
  }
  try {
    await navigator.clipboard.writeText(ADDRESS);
    say('¡Listo! Copiamos la dirección: pegásela a tus amigos.');
  } catch {
    say('No pudimos copiarla. Pasales esta dirección: ' + ADDRESS);
  }
});
