// The official JavaScript client (supabase-js) against the fake hosted service: the requests
// the application sends, each answered as a hosted project answers them.
//
//   node --experimental-websocket client.test.mjs <ostrelo-fake-service> [--postgres]
//
// Starts the fake service with the demo data on a free port (with --postgres on the project's
// own migrations) and stops it at the end. Exits 77 (skipped) when the client is not installed
// (run `npm ci` here, as scripts/install-deps.sh does).
import { spawn } from 'node:child_process';
import { randomUUID } from 'node:crypto';
import { existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const SKIP = 77;

if (!existsSync(join(here, 'node_modules', '@supabase', 'supabase-js'))) {
  console.log(`SKIP: @supabase/supabase-js is not installed; run "npm ci" in ${here} ` +
              '(scripts/install-deps.sh does)');
  process.exit(SKIP);
}
if (typeof globalThis.WebSocket === 'undefined') {
  console.log('SKIP: this Node.js has no WebSocket (Node.js 20 needs --experimental-websocket, ' +
              'older ones have none)');
  process.exit(SKIP);
}

const servicePath = process.argv[2];
const postgres = process.argv.includes('--postgres');
if (!servicePath || !existsSync(servicePath)) {
  console.error(`usage: client.test.mjs <ostrelo-fake-service> [--postgres] (got ${servicePath})`);
  process.exit(2);
}

const { test, before, after } = await import('node:test');
const assert = (await import('node:assert/strict')).default;
const { createClient } = await import('@supabase/supabase-js');

const KEY = 'sb_publishable_js_client';
const PASSWORD = 'js-client-demo';
const FOREMAN = 'vorarbeiter@ostrelo.example';
const DEMO_ENTRY = 'e4712000-0000-4000-8000-000000000001';
// Every character with a meaning in a URL or in the service's query grammar, and a line break.
const HOSTILE = ',()%_*"\'&?#/\\\nnext line';

let service;
let url;
const clients = [];

function startService() {
  return new Promise((resolve, reject) => {
    const args = ['--seed', 'demo', '--port', '0', '--key', KEY, '--demo-password', PASSWORD];
    if (postgres) args.push('--postgres');
    service = spawn(servicePath, args, { stdio: ['ignore', 'pipe', 'inherit'] });
    let out = '';
    service.stdout.setEncoding('utf8');
    service.stdout.on('data', (chunk) => {
      out += chunk;
      const m = out.match(/^url (\S+)$/m);
      if (m) resolve(m[1]);
    });
    service.on('exit', (code) => reject(new Error(`the fake service ended (${code}): ${out}`)));
    service.on('error', reject);
  });
}

function client(options = {}) {
  const c = createClient(url, KEY, {
    auth: { persistSession: false, autoRefreshToken: false },
    ...options,
  });
  clients.push(c);
  return c;
}

async function signedIn(options = {}) {
  const c = client(options);
  const { data, error } = await c.auth.signInWithPassword({ email: FOREMAN, password: PASSWORD });
  assert.equal(error, null);
  assert.ok(data.session.access_token);
  return c;
}

function site(name) {
  const now = new Date();
  return { id: randomUUID(), name, year: now.getFullYear(), month: now.getMonth() + 1 };
}

async function insertSites(db, names) {
  const rows = names.map(site);
  const { data, error, status } = await db.from('sites').insert(rows).select('id,name');
  assert.equal(error, null);
  assert.equal(status, 201);
  assert.equal(data.length, rows.length);
  return rows;
}

async function siteNames(db) {
  const { data, error } = await db.from('sites').select('name').order('name');
  assert.equal(error, null);
  return data.map((r) => r.name);
}

before(async () => {
  url = await startService();
});

after(async () => {
  // The client's disconnect leaves a ten-second timer behind that would keep this program
  // alive after the last test: the timers made while leaving do not hold it.
  const plainTimeout = globalThis.setTimeout;
  globalThis.setTimeout = (...args) => plainTimeout(...args).unref();
  try {
    for (const c of clients) {
      await c.removeAllChannels();
      await c.realtime.disconnect();
    }
  } finally {
    globalThis.setTimeout = plainTimeout;
  }
  if (service && service.exitCode === null) {
    service.removeAllListeners('exit');
    const ended = new Promise((resolve) => service.once('exit', resolve));
    service.kill('SIGTERM');
    const code = await ended;
    assert.equal(code, 0, 'the fake service ends cleanly');
  }
});

test('sign-in with password', async () => {
  const c = client();
  const { data, error } = await c.auth.signInWithPassword({ email: FOREMAN, password: PASSWORD });
  assert.equal(error, null);
  assert.equal(data.user.email, FOREMAN);
  assert.equal(data.session.token_type, 'bearer');
  assert.ok(data.session.expires_at > Date.now() / 1000);

  const wrong = await client().auth.signInWithPassword({ email: FOREMAN, password: 'nope' });
  assert.equal(wrong.data.session, null);
  assert.equal(wrong.error.status, 400);
  assert.equal(wrong.error.code, 'invalid_credentials');
  assert.equal(wrong.error.message, 'Invalid login credentials');
});

test('ordered and filtered reads', async () => {
  const db = await signedIn();
  await insertSites(db, ['Order B', 'Order C', 'Order A']);
  const { data, error, status } = await db
    .from('sites')
    .select('name,year')
    .like('name', 'Order *')
    .neq('name', 'Order B')
    .order('name', { ascending: false });
  assert.equal(error, null);
  assert.equal(status, 200);
  assert.deepEqual(data.map((r) => r.name), ['Order C', 'Order A']);

  // an embedded select along a foreign key, filtered on the parent
  const entries = await db
    .from('entries')
    .select('id,description,entry_shifts(worker_name)')
    .eq('id', DEMO_ENTRY);
  assert.equal(entries.error, null);
  assert.deepEqual(entries.data, [
    { id: DEMO_ENTRY, description: 'Schalung aufgestellt',
      entry_shifts: [{ worker_name: 'Wendy Worker' }] },
  ]);

  const limited = await db.from('sites').select('name').like('name', 'Order *').order('name')
    .limit(2);
  assert.deepEqual(limited.data.map((r) => r.name), ['Order A', 'Order B']);
});

test('single and maybeSingle', async () => {
  const db = await signedIn();
  const [one] = await insertSites(db, ['Single one', 'Single two a', 'Single two b']);

  const found = await db.from('sites').select('id,name').eq('id', one.id).single();
  assert.equal(found.error, null);
  assert.equal(found.status, 200);
  assert.deepEqual(found.data, { id: one.id, name: 'Single one' });

  const none = await db.from('sites').select('id').eq('name', 'Single none').single();
  assert.equal(none.data, null);
  assert.equal(none.status, 406);
  assert.deepEqual(none.error, {
    code: 'PGRST116',
    details: 'The result contains 0 rows',
    hint: null,
    message: 'Cannot coerce the result to a single JSON object',
  });

  const two = await db.from('sites').select('id').like('name', 'Single two*').single();
  assert.equal(two.data, null);
  assert.equal(two.status, 406);
  assert.equal(two.error.code, 'PGRST116');
  assert.equal(two.error.details, 'The result contains 2 rows');

  const maybeNone = await db.from('sites').select('id').eq('name', 'Single none').maybeSingle();
  assert.equal(maybeNone.error, null);
  assert.equal(maybeNone.data, null);
  const maybeOne = await db.from('sites').select('name').eq('id', one.id).maybeSingle();
  assert.deepEqual(maybeOne.data, { name: 'Single one' });
  const maybeTwo = await db.from('sites').select('id').like('name', 'Single two*').maybeSingle();
  assert.equal(maybeTwo.status, 406);
  assert.equal(maybeTwo.error.code, 'PGRST116');

  // a write that must hit exactly one row
  const written = await db.from('sites').update({ name: 'Single renamed' }).eq('id', one.id)
    .select('name').single();
  assert.equal(written.error, null);
  assert.deepEqual(written.data, { name: 'Single renamed' });
});

test('insert and upsert with the representation', async () => {
  const db = await signedIn();
  const row = site('Upsert first');
  const inserted = await db.from('sites').insert(row).select();
  assert.equal(inserted.error, null);
  assert.equal(inserted.status, 201);
  assert.equal(inserted.data.length, 1);
  assert.equal(inserted.data[0].id, row.id);
  assert.equal(inserted.data[0].name, 'Upsert first');
  assert.ok(inserted.data[0].company_id, 'the service fills in the company');

  const plain = await db.from('sites').insert(site('Upsert plain'));
  assert.equal(plain.error, null);
  assert.equal(plain.status, 201);
  assert.equal(plain.data, null);

  const merged = await db.from('sites').upsert({ ...row, name: 'Upsert merged' }).select('id,name');
  assert.equal(merged.error, null);
  assert.equal(merged.status, 200);
  assert.deepEqual(merged.data, [{ id: row.id, name: 'Upsert merged' }]);

  const fresh = site('Upsert new');
  const created = await db.from('sites').upsert([fresh, { ...row, name: 'Upsert again' }])
    .select('id,name').order('name');
  assert.equal(created.error, null);
  assert.equal(created.status, 201);
  assert.deepEqual(created.data.map((r) => r.name).sort(), ['Upsert again', 'Upsert new']);

  const duplicate = await db.from('sites').insert(row);
  assert.equal(duplicate.status, 409);
  assert.equal(duplicate.error.code, '23505');
});

test('in() with values that need quoting', async () => {
  const db = await signedIn();
  const names = ['Weg, Nord', 'Haus (alt)', 'O\'Brien "Bau"', 'Plain'];
  await insertSites(db, [...names, 'Weg', 'Nord', 'Haus']);
  const { data, error } = await db.from('sites').select('name').in('name', names).order('name');
  assert.equal(error, null);
  assert.deepEqual(data.map((r) => r.name), [...names].sort());

  const negated = await db.from('sites').select('name').not('name', 'in', '("Weg, Nord",Weg)')
    .in('name', ['Weg, Nord', 'Weg', 'Nord']);
  assert.equal(negated.error, null);
  assert.deepEqual(negated.data.map((r) => r.name), ['Nord']);
});

test('ilike with escaped wildcards', async () => {
  const db = await signedIn();
  await insertSites(db, ['100% Holz', '1000 Holz', 'a_b Weg', 'axb Weg', 'Stern*', 'Stern%',
                         'Sternchen']);
  const names = async (pattern) => {
    const { data, error } = await db.from('sites').select('name').ilike('name', pattern)
      .order('name');
    assert.equal(error, null);
    return data.map((r) => r.name);
  };
  assert.deepEqual(await names('100\\%%'), ['100% Holz']);
  assert.deepEqual(await names('100%'), ['100% Holz', '1000 Holz']);
  assert.deepEqual(await names('A\\_B%'), ['a_b Weg']);
  assert.deepEqual(await names('a_b%'), ['a_b Weg', 'axb Weg']);
  // every * is a wildcard, also after a backslash (where it becomes an escaped %)
  assert.deepEqual(await names('stern*'), ['Stern%', 'Stern*', 'Sternchen']);
  assert.deepEqual(await names('stern\\*'), ['Stern%']);
});

test('a hostile filter value matches literally and changes nothing else', async () => {
  const db = await signedIn();
  await insertSites(db, [HOSTILE, 'Hostile neighbour', 'next line']);
  const before = await siteNames(db);

  const read = await db.from('sites').select('name').eq('name', HOSTILE);
  assert.equal(read.error, null);
  assert.deepEqual(read.data, [{ name: HOSTILE }]);
  const others = await db.from('sites').select('name').neq('name', HOSTILE);
  assert.equal(others.data.length, before.length - 1);

  const renamed = await db.from('sites').update({ name: `${HOSTILE}!` }).eq('name', HOSTILE)
    .select('name');
  assert.equal(renamed.error, null);
  assert.deepEqual(renamed.data, [{ name: `${HOSTILE}!` }]);
  const removed = await db.from('sites').delete().eq('name', `${HOSTILE}!`).select('name');
  assert.equal(removed.error, null);
  assert.deepEqual(removed.data, [{ name: `${HOSTILE}!` }]);

  const after = await siteNames(db);
  assert.deepEqual(after, before.filter((n) => n !== HOSTILE));
});

test('a procedure call', async () => {
  const db = await signedIn();
  const viewing = await db.rpc('admin_viewing_company');
  assert.equal(viewing.error, null);
  assert.equal(viewing.status, 200);
  assert.deepEqual(viewing.data, []);

  const unknown = await db.rpc('no_such_procedure', { x: 1 });
  assert.equal(unknown.status, 404);
  assert.equal(unknown.error.code, 'PGRST202');
});

test('storage: upload, signed link, download, remove', async () => {
  const db = await signedIn();
  const bucket = db.storage.from('entry-photos');
  const path = `${DEMO_ENTRY}/js client ${randomUUID()}.jpg`;
  const bytes = new Uint8Array([0xff, 0xd8, 0xff, 0xe0, 1, 2, 3, 4, 0, 255, 0xff, 0xd9]);

  const uploaded = await bucket.upload(path, bytes, { contentType: 'image/jpeg' });
  assert.equal(uploaded.error, null);
  assert.equal(uploaded.data.path, path);
  assert.equal(uploaded.data.fullPath, `entry-photos/${path}`);
  assert.ok(uploaded.data.id);

  const again = await bucket.upload(path, bytes, { contentType: 'image/jpeg' });
  assert.equal(again.data, null);
  assert.equal(again.error.statusCode, '409');

  const signed = await bucket.createSignedUrl(path, 60);
  assert.equal(signed.error, null);
  assert.ok(signed.data.signedUrl.startsWith(`${url}/storage/v1/object/sign/entry-photos/`));
  const fetched = await fetch(signed.data.signedUrl);
  assert.equal(fetched.status, 200);
  assert.equal(fetched.headers.get('content-type'), 'image/jpeg');
  assert.deepEqual(new Uint8Array(await fetched.arrayBuffer()), bytes);

  const downloaded = await bucket.download(path);
  assert.equal(downloaded.error, null);
  assert.deepEqual(new Uint8Array(await downloaded.data.arrayBuffer()), bytes);

  const removed = await bucket.remove([path, `${DEMO_ENTRY}/not-there.jpg`]);
  assert.equal(removed.error, null);
  assert.deepEqual(removed.data.map((o) => o.name), [path]);

  const gone = await fetch(signed.data.signedUrl);
  assert.equal(gone.status, 400);
  assert.equal((await gone.json()).statusCode, '404');
  const missing = await bucket.createSignedUrl(path, 60);
  assert.equal(missing.data, null);
  assert.ok(missing.error);
});

for (const vsn of ['1.0.0', '2.0.0']) {
  test(`a realtime change over a channel (protocol ${vsn})`, async () => {
    const beats = [];
    const db = await signedIn({
      realtime: { vsn, heartbeatIntervalMs: 200, heartbeatCallback: (s) => beats.push(s) },
    });
    let subscribed;
    const ready = new Promise((resolve, reject) => { subscribed = { resolve, reject }; });
    const inserted = new Promise((resolve) => {
      db.channel(`js-sites-${vsn}`)
        .on('postgres_changes', { event: 'INSERT', schema: 'public', table: 'sites' },
            (payload) => resolve(payload))
        .subscribe((status, err) => {
          if (status === 'SUBSCRIBED') subscribed.resolve();
          else if (status !== 'CLOSED') subscribed.reject(err ?? new Error(status));
        });
    });
    await ready;
    const [row] = await insertSites(db, [`Live ${vsn}`]);
    const payload = await inserted;
    assert.equal(payload.eventType, 'INSERT');
    assert.equal(payload.schema, 'public');
    assert.equal(payload.table, 'sites');
    assert.equal(payload.new.id, row.id);
    assert.equal(payload.new.name, `Live ${vsn}`);
    // the heartbeats are answered
    while (!beats.includes('ok')) await new Promise((r) => setTimeout(r, 50));
    assert.ok(!beats.includes('timeout') && !beats.includes('error'), beats.join(','));
  });
}
