// The folder that `make dist` writes, served by a real web server: Debian's
// nginx, on a free port of this machine, with the headers that make dist
// wrote for it from the same list as the static hosts' `_headers`.
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { get } from 'node:http';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { assert, playsOffline } from './helpers.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const dist = resolve(root, process.env.QP_DIST || 'build/dist');
const BROTLI = '/usr/lib/nginx/modules/ngx_http_brotli_static_module.so';

// One nginx of our own: no daemon, one process, every path under build/.
async function nginx() {
  for (const f of [join(dist, 'index.html'), dist + '-nginx.conf']) {
    if (!existsSync(f)) throw new Error(`${f} is missing: run make dist (make test-web does)`);
  }
  const prefix = join(root, 'build', 'nginx-test', String(process.pid));
  mkdirSync(prefix, { recursive: true });
  for (let attempt = 0; ; attempt++) {
    const port = 9000 + Math.floor(Math.random() * 900);
    writeFileSync(join(prefix, 'nginx.conf'), `load_module ${BROTLI};
daemon off;
master_process off;
pid ${prefix}/nginx.pid;
error_log ${prefix}/error.log warn;
events { worker_connections 64; }
http {
  access_log off;
  client_body_temp_path ${prefix}/body;
  proxy_temp_path ${prefix}/proxy;
  fastcgi_temp_path ${prefix}/fastcgi;
  uwsgi_temp_path ${prefix}/uwsgi;
  scgi_temp_path ${prefix}/scgi;
  server {
    listen 127.0.0.1:${port};
    root ${dist};
    include ${dist}-nginx.conf;
  }
}
`);
    const proc = spawn('nginx', ['-p', prefix + '/', '-c', join(prefix, 'nginx.conf'), '-e', join(prefix, 'error.log')],
      { stdio: ['ignore', 'ignore', 'pipe'] });
    let said = '';
    proc.stderr.on('data', (d) => { said += d; });
    const spawned = await new Promise((r) => { proc.on('error', () => r(false)); proc.on('spawn', () => r(true)); });
    if (!spawned) throw new Error('nginx is missing: make test-web installs it');
    const stop = () => { proc.kill('SIGKILL'); rmSync(prefix, { recursive: true, force: true }); };
    process.on('exit', stop);
    for (let i = 0; i < 50 && proc.exitCode === null; i++) {
      const res = await fetchRaw(`http://127.0.0.1:${port}/`).catch(() => null);
      if (res?.status === 200 && /^nginx/.test(res.headers.server) && proc.exitCode === null) {
        return { base: `http://127.0.0.1:${port}/`, stop };
      }
      await new Promise((r) => setTimeout(r, 100));
    }
    const log = existsSync(join(prefix, 'error.log')) ? readFileSync(join(prefix, 'error.log'), 'utf8').slice(-500) : '';
    stop();
    mkdirSync(prefix, { recursive: true });
    if (attempt === 3) throw new Error('nginx did not start: ' + said + log);
  }
}

// One GET with exactly these request headers; the body as sent.
function fetchRaw(url, headers = {}) {
  return new Promise((ok, fail) => {
    get(url, { headers }, (res) => {
      const parts = [];
      res.on('data', (d) => parts.push(d));
      res.on('end', () => ok({ status: res.statusCode, headers: res.headers, body: Buffer.concat(parts) }));
    }).on('error', fail);
  });
}

// `_headers`: a path on its own line, then its headers indented.
function hostHeaders() {
  const rules = new Map();
  let path = null;
  for (const line of readFileSync(join(dist, '_headers'), 'utf8').split('\n')) {
    if (!line.trim() || line.startsWith('#')) continue;
    if (!line.startsWith(' ')) { path = line.trim(); rules.set(path, {}); continue; }
    const at = line.indexOf(':');
    rules.get(path)[line.slice(0, at).trim().toLowerCase()] = line.slice(at + 1).trim();
  }
  return rules;
}

test('the published folder on nginx: the static hosts\' headers, precompressed files, and the game offline', async ({ context }) => {
  const server = await nginx();
  try {
    const rules = hostHeaders();
    const every = rules.get('/*');
    assert.match(every['content-security-policy'], /script-src 'self' 'wasm-unsafe-eval'/);
    const paths = [...rules.keys()].filter((p) => p !== '/*');
    assert.ok(paths.some((p) => /^\/quepinta\.[0-9a-f]{8}\.wasm$/.test(p)), 'the wasm is named after its content');
    for (const path of paths) {
      const want = { ...every, ...rules.get(path) };
      const file = readFileSync(join(dist, path === '/' ? 'index.html' : path.slice(1)));
      // Each encoding the folder holds is sent to whoever asks for it, with
      // the same headers; nobody gets an encoding they did not ask for.
      for (const [accept, encoding, decode] of [['identity', undefined, (b) => b], ['gzip', 'gzip', gunzipSync], ['br', 'br', brotliDecompressSync]]) {
        const res = await fetchRaw(server.base + path.slice(1), { 'accept-encoding': accept });
        assert.equal(res.status, 200, path);
        for (const [name, value] of Object.entries(want)) assert.equal(res.headers[name], value, `${path} (${accept}) ${name}`);
        const packed = encoding && existsSync(join(dist, (path === '/' ? 'index.html' : path.slice(1)) + (encoding === 'gzip' ? '.gz' : '.br')));
        assert.equal(res.headers['content-encoding'], packed ? encoding : undefined, `${path} (${accept})`);
        assert.ok((packed ? decode(res.body) : res.body).equals(file), `${path} (${accept}) body`);
      }
    }
    for (const [path, type] of [['/manifest.webmanifest', 'application/manifest+json']]) assert.equal(rules.get(path)['content-type'], type);
    assert.equal(rules.get(paths.find((p) => p.endsWith('.wasm')))['content-type'], 'application/wasm');
    assert.equal(rules.get('/sw.js')['cache-control'], 'no-cache');
    assert.equal(rules.get('/')['cache-control'], 'no-cache');
    assert.match(rules.get(paths.find((p) => /^\/app\.[0-9a-f]{8}\.js$/.test(p)))['cache-control'], /max-age=31536000, immutable/);
    assert.equal((await fetchRaw(server.base + '_headers')).status, 404, 'the hosts\' file is not served');

    const first = await playsOffline(context, server.base);
    assert.equal(first.headers()['content-security-policy'], every['content-security-policy'], 'the page came with its policy as a header');
  } finally {
    server.stop();
  }
});

// Names after content: a file's name changes when it or anything it loads
// changes, and every way the site refers to a file follows the new name.
test('make dist renames files after their content and rewrites every reference', async () => {
  const fixture = join(root, 'build', 'dist-fixture');
  const files = {
    'index.html': '<meta http-equiv="Content-Security-Policy" content="default-src \'self\'">\n' +
      '<link rel="stylesheet" href="s.css"><link rel="manifest" href="manifest.webmanifest"><script type="module" src="app.js"></script>',
    'app.js': 'import "./games/a.js";\nconst icon = `icons/i.svg`;\n// app.js mentioned in a comment stays as it is\n',
    'games/a.js': 'import lib from "../lib.js";\nexport default lib;\n',
    'lib.js': 'export default 1;\n',
    's.css': '.x { background: url(icons/i.svg) }\n',
    'icons/i.svg': '<svg xmlns="http://www.w3.org/2000/svg"/>',
    'manifest.webmanifest': '{ "icons": [{ "src": "icons/i.svg" }] }\n',
  };
  const build = (changes = {}) => {
    rmSync(fixture, { recursive: true, force: true });
    for (const [f, text] of Object.entries({ ...files, ...changes })) {
      mkdirSync(dirname(join(fixture, 'site', f)), { recursive: true });
      writeFileSync(join(fixture, 'site', f), text);
    }
    execFileSync('python3', [join(root, 'tools/dist.py'), join(fixture, 'site'), join(fixture, 'out')], { stdio: 'pipe' });
    const names = {};
    const walk = (dir) => {
      for (const e of readdirSync(join(fixture, 'out', dir), { withFileTypes: true })) {
        const rel = dir ? dir + '/' + e.name : e.name;
        if (e.isDirectory()) walk(rel);
        else if (!/\.(gz|br)$/.test(e.name) && e.name !== '_headers') names[rel.replace(/\.[0-9a-f]{8}(?=\.\w+$)/, '')] = rel;
      }
    };
    walk('');
    const read = (f) => readFileSync(join(fixture, 'out', names[f]), 'utf8');
    return { names, read };
  };
  const one = build();
  const { names, read } = one;
  for (const f of ['index.html', 'manifest.webmanifest', 'sw.js']) assert.equal(names[f], f, f + ' keeps its name');
  for (const f of ['app.js', 'games/a.js', 'lib.js', 's.css', 'icons/i.svg']) assert.match(names[f], /\.[0-9a-f]{8}\.\w+$/, f);
  const page = read('index.html');
  for (const f of ['s.css', 'app.js']) assert.ok(page.includes(`"${names[f]}"`), `the page loads ${names[f]}`);
  assert.ok(read('app.js').includes(`"./${names['games/a.js']}"`), 'a module import');
  assert.ok(read('app.js').includes('`' + names['icons/i.svg'] + '`'), 'a template string');
  assert.ok(read('app.js').includes('// app.js mentioned'), 'prose is left alone');
  assert.ok(read('games/a.js').includes(`"../${names['lib.js']}"`), 'an import from a folder up');
  assert.ok(read('s.css').includes(`url(${names['icons/i.svg']})`), 'a CSS url()');
  assert.ok(read('manifest.webmanifest').includes(`"${names['icons/i.svg']}"`), 'the manifest\'s icon');
  const listed = JSON.parse(read('sw.js').match(/\bFILES ?= ?(\[[^\]]*\])/)[1]);
  assert.deepEqual(listed.sort(), ['./', ...Object.values(names).filter((f) => f !== 'sw.js')].sort(), 'the worker keeps the new names');

  // One leaf changes: it and whatever loads it get new names, nothing else.
  const two = build({ 'lib.js': 'export default 2;\n' });
  for (const f of ['lib.js', 'games/a.js', 'app.js']) assert.notEqual(two.names[f], names[f], f + ' renamed');
  for (const f of ['s.css', 'icons/i.svg']) assert.equal(two.names[f], names[f], f + ' kept');
});
