// Minifies built files in place, each on its own (no bundling): the site's
// JavaScript modules with terser, its style sheets with csso.
//
//   node tools/minify.mjs FILE...
//
// Every .js is an ES module (names that other modules import stay as they
// are; only local names shrink), except the service worker, sw.js, which is
// a classic script: its top-level names are kept, so the placeholders that
// tools/stamp-site.py fills in ("__VERSION__", ["__FILES__"]) stay as
// written. Style sheets keep their rules in order (no restructuring, so the
// cascade is the one the source says). A file that does not parse stops the
// build with its name and the error.
import { readFileSync, writeFileSync } from 'node:fs';
import { basename } from 'node:path';

let terser, csso;
try {
  terser = await import('terser');
  csso = await import('csso');
} catch {
  console.error('minify: terser or csso is missing from node_modules: run `npm install` (make web does)');
  process.exit(1);
}

const files = process.argv.slice(2);
if (!files.length) {
  console.error('usage: node tools/minify.mjs FILE...');
  process.exit(2);
}

for (const file of files) {
  const source = readFileSync(file, 'utf8');
  let out;
  try {
    if (file.endsWith('.css')) {
      out = csso.minify(source, { restructure: false, filename: file }).css;
    } else if (file.endsWith('.js')) {
      const module = basename(file) !== 'sw.js';
      const r = await terser.minify(source, {
        module,
        ecma: 2020,
        compress: { passes: 2 },
        mangle: true,
        format: { comments: false },
      });
      out = r.code;
    } else {
      throw new Error('neither .js nor .css');
    }
  } catch (e) {
    console.error(`minify: ${file}: ${e.message}${e.line ? ` (line ${e.line}, column ${e.col})` : ''}`);
    process.exit(1);
  }
  writeFileSync(file, out + '\n');
}
