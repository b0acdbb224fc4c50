// The static site as written (web/make-dist.py) and as served (web/serve.py): hashed names
// with brotli and gzip copies, the _headers note, and the server's encodings, cache rules,
// validators, kept-alive connections and its word on a port in use.
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import http from 'node:http';
import { spawnSync } from 'node:child_process';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { check } from './harness.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const kHashed = /^[a-z0-9-]+\.[0-9a-f]{12}\.[a-z]+$/;

// One GET on the agent's connections: {status, headers, bytes, socket}.
function get(agent, url, headers = {}) {
  return new Promise((resolve, reject) => {
    const request = http.get(url, {agent, headers}, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({status: response.statusCode, headers: response.headers,
                                        bytes: Buffer.concat(chunks), socket: request.socket}));
    });
    request.on('error', reject);
  });
}

export function checkTheFolder(dist) {
  const assets = readdirSync(join(dist, 'assets')).filter((name) => !/\.(br|gz)$/.test(name));
  const unhashed = assets.filter((name) => !kHashed.test(name));
  check(assets.length >= 10 && unhashed.length === 0, 'every file under assets/ carries its content\'s hash',
        unhashed.join(' ') || `${assets.length} files`);
  const plain = [...assets.map((name) => join('assets', name)), 'index.html', 'sw.js'].filter((name) => !name.endsWith('.png'));
  const missing = plain.filter((name) => !existsSync(join(dist, name + '.br')) || !existsSync(join(dist, name + '.gz')));
  check(missing.length === 0, 'every file but the pictures has a brotli and a gzip copy', missing.join(' '));
  const rules = readFileSync(join(dist, '_headers'), 'utf8');
  check(/\/assets\/\*\n\s+Cache-Control: public, max-age=31536000, immutable/.test(rules) &&
        /\/index\.html\n\s+Cache-Control: no-cache/.test(rules) && /\/sw\.js\n\s+Cache-Control: no-cache/.test(rules),
        'the _headers note caches hashed files for a year and revalidates the page and the worker');
  const policy = (rules.match(/Content-Security-Policy: (.*)/) || [])[1] || '';
  check(/script-src 'self' 'wasm-unsafe-eval'(;|$)/.test(policy) && !/unsafe-inline/.test(policy),
        'the _headers note gives a strict Content-Security-Policy', policy);
  const index = readFileSync(join(dist, 'index.html'), 'utf8');
  const inline = [...index.matchAll(/<script(?![^>]*\bsrc=)[^>]*>|<style\b|\son[a-z]+=|\sstyle=/g)].map((match) => match[0]);
  check(inline.length === 0, 'the page has no inline script, handler or style', inline.join(' '));
  const loader = (index.match(/assets\/loader\.[\w.]+\.js/) || [''])[0];
  const loaderText = loader && existsSync(join(dist, loader)) ? readFileSync(join(dist, loader), 'utf8') : '';
  const named = [...(index + loaderText).matchAll(/assets\/[\w.-]+/g)].map((match) => match[0]);
  check(named.length >= 6 && named.every((name) => existsSync(join(dist, name))),
        'the page and its loader name their files by their hashed names', named.join(' '));
  const manifest = JSON.parse(readFileSync(join(dist, 'assets', assets.find((name) => name.endsWith('.webmanifest'))), 'utf8'));
  const icons = manifest.icons.map((icon) => `${icon.sizes} ${icon.purpose}`).join(', ');
  check(manifest.name === 'Rimshot' && manifest.short_name && manifest.display === 'standalone' &&
        manifest.orientation === 'portrait' && manifest.theme_color && manifest.background_color &&
        icons === '192x192 any, 512x512 any, 512x512 maskable' &&
        manifest.icons.every((icon) => existsSync(join(dist, 'assets', icon.src))),
        'the manifest names the game, its colours, portrait and standalone, and three icons that are there', icons);
}

export async function checkTheServer(base, dist) {
  const agent = new http.Agent({keepAlive: true, maxSockets: 1});
  try {
    const wasm = readdirSync(join(dist, 'assets')).find((name) => name.endsWith('.wasm'));
    const page = await get(agent, base, {'Accept-Encoding': 'gzip, deflate, br'});
    const asset = await get(agent, base + 'assets/' + wasm, {'Accept-Encoding': 'gzip'});
    check(page.socket === asset.socket && page.headers.connection !== 'close',
          'the server keeps the connection alive between requests (HTTP/1.1)');
    check(page.status === 200 && page.headers['content-encoding'] === 'br' && page.headers['cache-control'] === 'no-cache' &&
          page.bytes.equals(readFileSync(join(dist, 'index.html.br'))),
          'the page is sent as brotli where accepted, revalidated every time',
          `${page.headers['content-encoding']}, ${page.headers['cache-control']}`);
    check(asset.headers['content-encoding'] === 'gzip' &&
          asset.headers['cache-control'] === 'public, max-age=31536000, immutable' &&
          asset.bytes.equals(readFileSync(join(dist, 'assets', wasm + '.gz'))),
          'a hashed file is sent as gzip where only gzip is accepted, cached for a year',
          `${asset.headers['content-encoding']}, ${asset.headers['cache-control']}`);
    const bare = await get(agent, base + 'assets/' + wasm, {});
    check(!bare.headers['content-encoding'] && bare.bytes.length === readFileSync(join(dist, 'assets', wasm)).length &&
          bare.headers['content-type'] === 'application/wasm', 'a browser that accepts neither gets the file itself');
    const again = await get(agent, base, {'Accept-Encoding': 'br', 'If-None-Match': page.headers.etag});
    const since = await get(agent, base, {'Accept-Encoding': 'br', 'If-Modified-Since': page.headers['last-modified']});
    check(page.headers.etag && again.status === 304 && again.bytes.length === 0 && since.status === 304,
          'the page\'s ETag and Last-Modified answer a revalidation with 304', `${again.status}, ${since.status}`);
    const hidden = await Promise.all(['_headers', 'index.html.br', '.rimshot-dist', '%2e%2e/serve.py']
      .map((path) => get(agent, base + path).then((answer) => answer.status)));
    check(hidden.every((status) => status === 404), 'the note, the copies and paths out of the site are not served',
          hidden.join(' '));
    const second = spawnSync('/usr/bin/python3', [join(here, '..', 'serve.py'), dist, '--port', new URL(base).port],
                             {encoding: 'utf8', timeout: 10000});
    check(second.status === 1 && /^serve: port \d+ on 127\.0\.0\.1 is in use; .*--port/.test(second.stderr) &&
          second.stderr.trim().split('\n').length === 1, 'a second server on the same port says in one line to pick another',
          second.stderr.trim());
  } finally {
    agent.destroy();
  }
}
