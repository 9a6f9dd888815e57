// Minifies built files in place, each on its own (no bundling): the site's
// JavaScript modules with terser, its style sheets with csso, and the page,
// the manifest and the SVG icons by dropping what no browser reads.
//
//   node tools/minify.mjs FILE...
//
// Every .js is an ES module (names that other modules import stay as they
// are; only local names shrink), except the service worker, sw.js, which is
// a classic script: its top-level names are kept, so the placeholders that
// tools/stamp-site.py fills in ("__VERSION__", ["__FILES__"]) stay as
// written. Style sheets keep their rules in order (no restructuring, so the
// cascade is the one the source says). The page loses its comments and the
// indentation between its tags and its inline style is minified, but its
// inline scripts are left byte for byte: the page's Content-Security-Policy
// allows each by its sha256, and the build stops if one is not allowed.
// A file that does not parse stops the build with its name and the error.
import { createHash } from 'node:crypto';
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

// The page: inline scripts exactly as written (each must be allowed by its
// hash), inline styles minified, comments and indentation between tags gone.
// Whitespace between tags stays whitespace (a newline), so no text moves.
function page(source) {
  const policy = source.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)"/)?.[1] ?? '';
  const parts = source.split(/(<script\b[^>]*>[\s\S]*?<\/script>|<pre\b[\s\S]*?<\/pre>|<textarea\b[\s\S]*?<\/textarea>)/i);
  return parts.map((part, i) => {
    if (i % 2) {
      const inline = part.match(/^<script\b(?![^>]*\bsrc=)[^>]*>([\s\S]*)<\/script>$/i);
      if (inline && inline[1].trim()) {
        const hash = `'sha256-${createHash('sha256').update(inline[1]).digest('base64')}'`;
        if (!policy.includes(hash)) throw new Error(`the page's policy does not allow its inline script: add ${hash} to script-src`);
      }
      return part;
    }
    return part
      .replace(/<!--[\s\S]*?-->/g, '')
      .replace(/(<style\b[^>]*>)([\s\S]*?)(<\/style>)/gi, (_, open, css, close) => open + csso.minify(css, { restructure: false }).css + close)
      .replace(/\n\s*/g, '\n');
  }).join('');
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
    } else if (file.endsWith('.html')) {
      out = page(source);
    } else if (file.endsWith('.webmanifest')) {
      out = JSON.stringify(JSON.parse(source));
    } else if (file.endsWith('.svg')) {
      // Only the whitespace between two tags goes: a <text>'s own words stay.
      out = source.replace(/>\s+</g, '><').trim();
    } else {
      throw new Error('not a kind of file this minifies');
    }
  } catch (e) {
    console.error(`minify: ${file}: ${e.message}${e.line ? ` (line ${e.line}, column ${e.col})` : ''}`);
    process.exit(1);
  }
  writeFileSync(file, out + '\n');
}
