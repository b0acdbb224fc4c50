// read(file, wal) (an ES module): the rows of the table "preferences" (key, value) of an SQLite
// file as the earlier web build wrote it, with its WAL journal (or none) applied: committed
// frames whose salts and checksums hold, up to the last commit. Answers [key, value] pairs
// whose value is a 32-bit integer or a text, the two kinds the store keeps; a row of any other
// kind would read as absent, so it is left out. Throws on a file that is not such a store.
// Reads the file format's own structures (header, b-tree pages, records, overflow pages);
// SQLite itself is not linked into the web build.
const kTable = 'preferences';

function fail(what) { throw new Error(`the earlier store ${what}`); }

// The pages of the database: the main file's, overlaid with the journal's committed ones.
function pagesOf(file, wal) {
  const view = new DataView(file.buffer, file.byteOffset, file.byteLength);
  let pageSize = 0;
  if (file.length >= 100) {
    if (String.fromCharCode.apply(null, file.subarray(0, 15)) !== 'SQLite format 3') fail('is not an SQLite file');
    pageSize = view.getUint16(16);
    if (pageSize === 1) pageSize = 65536;
  }
  const journal = wal && wal.length >= 32 ? framesOf(wal) : {pageSize: 0, pages: {}, count: 0};
  if (journal.pageSize) pageSize = journal.pageSize;
  if (!pageSize) fail('has no header');
  const count = journal.count || Math.floor(file.length / pageSize);
  return {
    size: pageSize,
    count,
    page(number) {
      if (number < 1 || number > count) fail(`names page ${number} of ${count}`);
      if (journal.pages[number]) return journal.pages[number];
      const start = (number - 1) * pageSize;
      if (start + pageSize > file.length) fail('is cut short');
      return file.subarray(start, start + pageSize);
    }
  };
}

// The journal's committed pages by number, its page size and the database's size in pages
// after its last commit.
function framesOf(wal) {
  const view = new DataView(wal.buffer, wal.byteOffset, wal.byteLength);
  const magic = view.getUint32(0);
  if (magic !== 0x377f0682 && magic !== 0x377f0683) return {pageSize: 0, pages: {}, count: 0};
  const bigEndian = (magic & 1) === 1;
  const pageSize = view.getUint32(8);
  const salts = [view.getUint32(16), view.getUint32(20)];
  let sum = checksum(view, 0, 24, bigEndian, [0, 0]);
  if (sum[0] !== view.getUint32(24) || sum[1] !== view.getUint32(28)) return {pageSize: 0, pages: {}, count: 0};
  const committed = {};
  let pending = {};
  let count = 0;
  for (let at = 32; at + 24 + pageSize <= wal.length; at += 24 + pageSize) {
    if (view.getUint32(at + 8) !== salts[0] || view.getUint32(at + 12) !== salts[1]) break;
    sum = checksum(view, at, 8, bigEndian, sum);
    sum = checksum(view, at + 24, pageSize, bigEndian, sum);
    if (sum[0] !== view.getUint32(at + 16) || sum[1] !== view.getUint32(at + 20)) break;
    pending[view.getUint32(at)] = wal.subarray(at + 24, at + 24 + pageSize);
    const sizeAfterCommit = view.getUint32(at + 4);
    if (sizeAfterCommit) {
      Object.assign(committed, pending);
      pending = {};
      count = sizeAfterCommit;
    }
  }
  return {pageSize, pages: committed, count};
}

// SQLite's journal checksum, continued from `sum` over `length` bytes at `at`.
function checksum(view, at, length, bigEndian, sum) {
  let [s0, s1] = sum;
  for (let i = at; i < at + length; i += 8) {
    s0 = (s0 + view.getUint32(i, !bigEndian) + s1) >>> 0;
    s1 = (s1 + view.getUint32(i + 4, !bigEndian) + s0) >>> 0;
  }
  return [s0, s1];
}

// A varint at `at`: [value, bytes used].
function varint(bytes, at) {
  let value = 0;
  for (let i = 0; i < 8; i++) {
    const byte = bytes[at + i];
    value = value * 128 + (byte & 0x7f);
    if (!(byte & 0x80)) return [value, i + 1];
  }
  return [value * 256 + bytes[at + 8], 9];
}

// The payload of a table leaf cell, followed through its overflow pages.
function payloadOf(pages, page, at) {
  const size = varint(page, at);
  at += size[1];
  at += varint(page, at)[1];  // the row id
  const total = size[0];
  const usable = pages.size;
  const most = usable - 35;
  if (total <= most) return page.subarray(at, at + total);
  const least = Math.floor((usable - 12) * 32 / 255) - 23;
  let local = least + (total - least) % (usable - 4);
  if (local > most) local = least;
  const payload = new Uint8Array(total);
  payload.set(page.subarray(at, at + local));
  let filled = local;
  let next = new DataView(page.buffer, page.byteOffset + at + local, 4).getUint32(0);
  for (let hops = 0; filled < total; hops++) {
    if (!next || hops > pages.count) fail('has a broken overflow chain');
    const overflow = pages.page(next);
    const part = overflow.subarray(4, 4 + Math.min(usable - 4, total - filled));
    payload.set(part, filled);
    filled += part.length;
    next = new DataView(overflow.buffer, overflow.byteOffset, 4).getUint32(0);
  }
  return payload;
}

// The columns of a record: numbers, texts, or null for any other kind.
function columnsOf(record) {
  const header = varint(record, 0);
  const types = [];
  for (let at = header[1]; at < header[0];) {
    const type = varint(record, at);
    types.push(type[0]);
    at += type[1];
  }
  const view = new DataView(record.buffer, record.byteOffset, record.byteLength);
  const widths = [0, 1, 2, 3, 4, 6, 8, 8, 0, 0];
  const columns = [];
  let offset = header[0];
  for (const type of types) {
    const width = type < 10 ? widths[type] : (type - (type % 2 ? 13 : 12)) / 2;
    let value = null;
    if (type >= 1 && type <= 5) {
      value = 0;
      for (let i = 0; i < width; i++) value = value * 256 + record[offset + i];
      if (record[offset] & 0x80) value -= 2 ** (8 * width);
    } else if (type === 6) {
      value = Number(view.getBigInt64(offset));
    } else if (type === 8 || type === 9) {
      value = type - 8;
    } else if (type >= 13 && type % 2 === 1) {
      value = new TextDecoder('utf-8').decode(record.subarray(offset, offset + width));
    }
    columns.push(value);
    offset += width;
  }
  return columns;
}

// Every record of the table b-tree rooted at `root`, in key order.
function rowsOf(pages, root) {
  const rows = [];
  const seen = {};
  (function walk(number) {
    if (seen[number]) fail('has a loop in its pages');
    seen[number] = true;
    const page = pages.page(number);
    const head = number === 1 ? 100 : 0;
    const kind = page[head];
    const view = new DataView(page.buffer, page.byteOffset, page.byteLength);
    const cells = view.getUint16(head + 3);
    if (kind === 0x0d) {
      for (let i = 0; i < cells; i++) rows.push(columnsOf(payloadOf(pages, page, view.getUint16(head + 8 + 2 * i))));
    } else if (kind === 0x05) {
      for (let j = 0; j < cells; j++) walk(view.getUint32(view.getUint16(head + 12 + 2 * j)));
      walk(view.getUint32(head + 8));
    } else {
      fail(`has a page of kind ${kind} in a table`);
    }
  })(root);
  return rows;
}

export function read(file, wal) {
  const pages = pagesOf(file, wal);
  const page1 = pages.page(1);
  if (new DataView(page1.buffer, page1.byteOffset, 100).getUint32(56) > 1) fail('is not UTF-8');
  const table = rowsOf(pages, 1).find((row) => row[0] === 'table' && row[1] === kTable);
  if (!table) return [];
  return rowsOf(pages, table[3]).filter(([key, value]) => typeof key === 'string' &&
    (typeof value === 'string' || (Number.isInteger(value) && value >= -2147483648 && value <= 2147483647)))
    .map(([key, value]) => [key, value]);
}
