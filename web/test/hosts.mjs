// The hosts a player's copy of the site may sit on, each on a free port of 127.0.0.1:
// - Debian's nginx with the site's _headers rules and its precompressed copies (brotli, or
//   gzip only), the site under a path of the host (/play/rimshot/) rather than at its root;
// - a naive host (Python's http.server): no rules, no precompressed copies, folder listings;
// - a host that hangs: it accepts connections on a port and never answers.
// Each answers {base, stop()}; nginx also answers the bytes it has sent since it started.
import { spawn } from 'node:child_process';
import { mkdirSync, readFileSync, symlinkSync, writeFileSync } from 'node:fs';
import net from 'node:net';
import { join } from 'node:path';

const kBrotliModule = '/usr/lib/nginx/modules/ngx_http_brotli_static_module.so';
export const kUnderPath = '/play/rimshot/';

export function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.on('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const {port} = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// The rules of a _headers file: [{pattern, headers: ['Name: value', …]}], in its order.
export function headerRules(text) {
  const rules = [];
  for (const line of text.split('\n')) {
    if (!line.trim() || line.startsWith('#')) continue;
    if (!/^\s/.test(line)) rules.push({pattern: line.trim(), headers: []});
    else rules[rules.length - 1].headers.push(line.trim());
  }
  return rules;
}

// nginx's locations for the rules, the site mounted at `mount`: every location carries the
// headers of "/*" and of its own pattern (nginx's add_header does not add up across levels).
function locations(rules, mount) {
  const everywhere = rules.filter((rule) => rule.pattern === '/*').flatMap((rule) => rule.headers);
  const adds = (headers) => [...everywhere, ...headers].map((header) => {
    const [name, ...value] = header.split(':');
    return `    add_header ${name.trim()} "${value.join(':').trim().replace(/"/g, '\\"')}" always;`;
  }).join('\n');
  const blocks = rules.filter((rule) => rule.pattern !== '/*').map((rule) => {
    const path = mount + rule.pattern.slice(1);
    const match = path.endsWith('*') ? `^~ ${path.slice(0, -1)}` : `= ${path}`;
    return `  location ${match} {\n${adds(rule.headers)}\n  }`;
  });
  return [`  location ${mount} {\n${adds([])}\n  }`, ...blocks].join('\n');
}

function waitForListening(port, child, what) {
  return new Promise((resolve, reject) => {
    const deadline = Date.now() + 10000;
    child.on('exit', (code) => reject(new Error(`${what} ended with ${code}`)));
    const attempt = () => {
      const socket = net.connect(port, '127.0.0.1', () => {
        socket.destroy();
        resolve();
      });
      socket.on('error', () => {
        if (Date.now() > deadline) reject(new Error(`${what} did not start`));
        else setTimeout(attempt, 50);
      });
    };
    attempt();
  });
}

function stopped(child) {
  return new Promise((resolve) => {
    if (child.exitCode !== null) return resolve();
    child.on('exit', () => resolve());
    child.kill('SIGTERM');
  });
}

// nginx serving `site` under kUnderPath from `folder` (its configuration, logs and temporary
// files); `brotli` false leaves it gzip only.
// `again` starts it anew on a folder it has served from before.
export async function startNginx(site, folder, {brotli = true, port, again = false} = {}) {
  port = port || (await freePort());
  const root = join(folder, 'root');
  if (!again) {
    mkdirSync(join(root, kUnderPath, '..'), {recursive: true});
    symlinkSync(site, join(root, kUnderPath.slice(1, -1)));
  }
  const rules = headerRules(readFileSync(join(site, '_headers'), 'utf8'));
  const config = `${brotli ? `load_module ${kBrotliModule};` : ''}
${process.getuid && process.getuid() === 0 ? 'user root;' : ''}
worker_processes 1;
daemon off;
pid ${folder}/nginx.pid;
error_log ${folder}/error.log;
events { worker_connections 128; }
http {
  types { text/html html; text/javascript js; text/css css; application/wasm wasm; image/png png;
          application/manifest+json webmanifest; text/plain txt; }
  default_type application/octet-stream;
  log_format sent '$status $body_bytes_sent $request_uri';
  access_log ${folder}/access.log sent;
  client_body_temp_path ${folder}/body; proxy_temp_path ${folder}/proxy; fastcgi_temp_path ${folder}/fastcgi;
  uwsgi_temp_path ${folder}/uwsgi; scgi_temp_path ${folder}/scgi;
  gzip_static on;
  ${brotli ? 'brotli_static on;' : ''}
  server {
  listen 127.0.0.1:${port};
  root ${root};
  location ~ /[._]|\\.(br|gz)$ { return 404; }
${locations(rules, kUnderPath)}
  }
}
`;
  writeFileSync(join(folder, 'nginx.conf'), config);
  const child = spawn('/usr/sbin/nginx', ['-p', folder, '-c', join(folder, 'nginx.conf')], {stdio: ['ignore', 'inherit', 'inherit']});
  await waitForListening(port, child, 'nginx');
  return {
    base: `http://127.0.0.1:${port}${kUnderPath}`,
    port,
    // The body bytes sent so far, by answer: [{status, bytes, uri}].
    sent: () => readFileSync(join(folder, 'access.log'), 'utf8').trim().split('\n').filter(Boolean).map((line) => {
      const [status, bytes, uri] = line.split(' ');
      return {status: Number(status), bytes: Number(bytes), uri};
    }),
    stop: () => stopped(child),
  };
}

// Python's plain file server on the site's folder.
export async function startNaiveHost(site) {
  const port = await freePort();
  const child = spawn('/usr/bin/python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', site],
                      {stdio: ['ignore', 'ignore', 'ignore']});
  await waitForListening(port, child, 'the naive host');
  return {base: `http://127.0.0.1:${port}/`, port, stop: () => stopped(child)};
}

// A server on `port` that takes every connection and never says a word.
export function startHangingHost(port) {
  const sockets = new Set();
  const server = net.createServer((socket) => {
    sockets.add(socket);
    socket.on('error', () => {});
    socket.on('close', () => sockets.delete(socket));
  });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.listen(port, '127.0.0.1', () => resolve({
      stop: () => new Promise((done) => {
        for (const socket of sockets) socket.destroy();
        server.close(() => done());
      }),
    }));
  });
}
