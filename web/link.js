// The group's own cards in a plain link, with no server: a deck, a wheel or
// Yo nunca statements travel deflated, base64url, in the link's fragment
// ("#c1." and the data). Sending shares the link (or copies it); a page
// opened with one hands what it holds to the game, which asks the player.
const MARK = /^#c(\d+)\./;
const MAX = 32768; // bytes, inflated: a bigger link is refused, never inflated whole

const toast = document.createElement('div');
toast.className = 'link-toast';
toast.setAttribute('role', 'status');
document.body.append(toast);
let toastTimer = 0;
function say(text) {
  toast.textContent = text;
  clearTimeout(toastTimer);
  toastTimer = setTimeout(() => { toast.textContent = ''; }, 4000);
}

export async function makeLink(payload) {
  const deflated = await new Response(new Blob([payload]).stream().pipeThrough(new CompressionStream('deflate-raw'))).arrayBuffer();
  let bin = '';
  for (const b of new Uint8Array(deflated)) bin += String.fromCharCode(b);
  return location.origin + location.pathname + '#c1.' + btoa(bin).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

async function share(payload) {
  const url = await makeLink(payload);
  window.__qpLastLink = url; // for tests
  if (navigator.share) {
    try { return await navigator.share({ url, title: '¿Qué pinta?' }); } catch (e) { if (e.name === 'AbortError') return; }
  }
  try {
    await navigator.clipboard.writeText(url);
    say('Link copiado: pegalo en el chat del grupo.');
  } catch {
    say('No se pudo copiar el link.');
  }
}

// The link this page was opened with, taken off the address at once (a reload
// does not ask again): its inflated bytes, or why it cannot be opened (1
// damaged, 2 too big, 3 a later format; the game's group::Unopened), or null
// when there is none.
let last = null; // going back to an entry of the history that still has it asks no more
export function readLink() {
  const m = MARK.exec(location.hash);
  if (!m) return null;
  const data = location.hash.slice(m[0].length);
  history.replaceState(history.state, '', location.pathname + location.search);
  if (data === last) return null;
  last = data;
  if (m[1] !== '1') return 3;
  if (!/^[\w-]*$/.test(data) || data.length % 4 === 1) return 1;
  const bytes = Uint8Array.from(atob(data.replace(/-/g, '+').replace(/_/g, '/')), (c) => c.charCodeAt(0));
  return inflate(bytes);
}

// Fed a little at a time, so that what one piece inflates to stays small
// and the inflating stops as soon as the whole would pass MAX.
async function inflate(bytes) {
  let at = 0;
  const source = new ReadableStream({
    pull(c) { if (at < bytes.length) c.enqueue(bytes.slice(at, at += 256)); else c.close(); },
  }, { highWaterMark: 0 });
  const reader = source.pipeThrough(new DecompressionStream('deflate-raw')).getReader();
  const out = new Uint8Array(MAX);
  let size = 0;
  try {
    for (let r; !(r = await reader.read()).done;) {
      if (size + r.value.length > MAX) { reader.cancel().catch(() => {}); return 2; }
      out.set(r.value, size);
      size += r.value.length;
    }
  } catch { return 1; }
  return out.subarray(0, size);
}

export function install(host) {
  // A link opened on the page already arrives as a step in the history: not the back button.
  host.addHooks({ onEvent(name, text) { if (name === 'share-link') share(text); }, onBack: () => MARK.test(location.hash) });
}
