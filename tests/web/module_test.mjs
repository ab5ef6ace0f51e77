// The page's ES module (vesk.js over the WebAssembly build) against the
// native vesk-convert on the same days and inputs: the same bytes in every
// format, the same reading of typed dates, and jumps that agree with the
// dates the native program gives.
//
//   node tests/web/module_test.mjs SITE_DIR VESK_CONVERT [SAMPLE_DAYS]
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [site, convertPath, sampleArg] = process.argv.slice(2);
if (!site || !convertPath) {
    console.error('usage: module_test.mjs SITE_DIR VESK_CONVERT [SAMPLE_DAYS]');
    process.exit(2);
}
const sampleSize = Number(sampleArg ?? 1200);

const require = createRequire(import.meta.url);
const factory = require(path.resolve(site, 'vesk-wasm.js'));
const { loadVesk, UNITS } = await import(pathToFileURL(path.resolve(site, 'vesk.js')).href);
const vesk = await loadVesk(factory);

function native(args, input) {
    try {
        return { out: execFileSync(convertPath, args, { input, maxBuffer: 1 << 30, stdio: 'pipe' }).toString(), status: 0 };
    } catch (e) {
        return { out: e.stdout.toString(), status: e.status };
    }
}

let failures = 0;
function check(name, f) {
    try {
        f();
        console.log(`ok   ${name}`);
    } catch (e) {
        failures += 1;
        console.log(`FAIL ${name}\n${e.message.slice(0, 3000)}`);
    }
}

const catalog = vesk.catalog();
const keys = catalog.calendars.flatMap((c) => c.variants.map((v) => v.key));
// Every variant and region: --all-variants over the calendars, the regions
// named one by one.
const everyCalendar = catalog.calendars.map((c) => c.key).filter((k) => k !== 'jd' && k !== 'western');
const regions = keys.filter((k) => k.startsWith('western/'));
const every = ['--all-variants'];
const everyShown = [...everyCalendar, ...regions];
// One variant a calendar, as the page shows them.
const shown = [...everyCalendar, 'western/gb'];

// Days across the whole range, a pseudo-random spread (fixed seed) with the
// edges and the days where calendars begin or change among them.
function sampleDays(n) {
    const days = new Set([0, 1, 2, 347997, 347998, 1448638, 1721424, 1721426, 1948439, 1948440,
        1952063, 2299160, 2299161, 2361221, 2361222, 2451545, 9999998, 9999999]);
    for (let r = 0; r < catalog.calendars.length; ++r) {
        const v = vesk.jump('jd', 2299160, 'day', r);
        days.add(v.day);
    }
    let seed = 20270101;
    while (days.size < n) {
        seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
        days.add(Math.floor((seed / 2 ** 32) * (catalog.lastDay + 1)));
    }
    return [...days].sort((a, b) => a - b);
}
const days = sampleDays(sampleSize);

check('the catalog holds what vesk-convert shows with --all-variants', () => {
    const r = JSON.parse(native(['--all-variants', '--calendars', everyCalendar.join(','), '--format', 'json', '2451545'], '').out);
    const nativeKeys = r.dates.map((d) => `${d.calendar}/${d.variant}`);
    const ours = catalog.calendars
        .filter((c) => c.key !== 'western' && c.key !== 'jd')
        .flatMap((c) => c.variants.map((v) => `${c.key}/${v.part}`));
    assert.deepEqual(ours, nativeKeys);
    assert.equal(catalog.version, native(['--version'], '').out.trim().split(' ')[1]);
    assert.ok(catalog.calendars.find((c) => c.key === 'western').variants.length > 1);
});

for (const format of ['json', 'text', 'csv']) {
    check(`${format}: ${days.length} days in every variant and region, byte for byte`, () => {
        const args = ['--format', format, ...every, '--calendars', everyShown.join(',')];
        const want = native(args, days.join('\n') + '\n');
        assert.equal(want.status, 0);
        const wantRecords = format === 'csv' ? want.out.split('\n').slice(1) : want.out.split(format === 'text' ? /\n(?=\S)/ : '\n');
        const got = days.map((d) => {
            const out = vesk.format(d, format, everyShown, every);
            return format === 'csv' ? out.split('\n')[1] : out.replace(/\n$/, '');
        });
        const bad = [];
        got.forEach((g, i) => {
            if (g !== wantRecords[i].replace(/\n$/, '')) bad.push(`day ${days[i]}:\n  wasm:   ${g}\n  native: ${wantRecords[i]}`);
        });
        assert.equal(bad.length, 0, bad.slice(0, 3).join('\n'));
    });
}

check('text: the toggles of the result screen as vesk-convert writes them', () => {
    const options = ['--no-month-numbers', '--astronomical-years', '--negative-years'];
    const some = days.filter((_, i) => i % 20 === 0);
    const want = native(['--format', 'text', ...options], some.join('\n') + '\n').out;
    assert.equal(some.map((d) => vesk.format(d, 'text', [], options)).join('\n'), want);
});

check('rows: the text format cut into one row a calendar, the Uighur cycle line with its own', () => {
    for (const d of [0, 347998, 2451545, 9999999]) {
        const view = vesk.rows(d, shown);
        assert.equal(view.rows.length, shown.length, `day ${d}`);
        assert.equal([view.head, ...view.rows.flat()].join('\n') + '\n', vesk.format(d, 'text', shown));
        const uighur = view.rows[shown.indexOf('uighur')];
        assert.equal(uighur.length, uighur[0].trim().endsWith('-') ? 1 : 2, `day ${d}`);
    }
});

// Typed texts in several calendars, good and bad: the same day or the same
// sentence as vesk-convert --from gives.
const inputs = [
    ['gregorian', '1 January 2000'], ['gregorian', '2000-01-01'], ['gregorian', '30 February 2000'],
    ['gregorian', '29 February 1900'], ['gregorian', '15 March 44 BC'], ['gregorian', 'January 1, 2000'],
    ['julian', '3/Apr/1582'], ['julian/spanish-era', '1 January 1000'], ['hebrew', '23 Tebeth 5760'],
    ['hebrew', '30 Heshvan 5761'], ['hebrew', '1 Ve-Adar 5761'], ['islamic/civil-15', '1 Muharram 1 AH'],
    ['coptic', '13 Nasi 1715'], ['egyptian', '1 Thoth 1'], ['persian', '1 Farvardin 1'],
    ['maliki', '1 1 400'], ['uighur', '30 1 700'], ['uighur/al-kashi', '1 Aram 1'], ['byzantine', '1 Tishrin I 2000'],
    ['western/gb', '10 February 1750/51'], ['western/gb', '10 February 1751'], ['western/gb', '5 September 1752'],
    ['western/se', '30 February 1712'], ['jd', '2451545'], ['jd', '-1'], ['jd', '10000000'],
    ['gregorian', ''], ['gregorian', '   '], ['gregorian', '--help'], ['gregorian', '-'], ['gregorian', '# a note'],
    ['gregorian', 'the day after tomorrow'], ['gregorian', '\u0000\u001b[2J'], ['gregorian', '1 January 2000 AD AD'],
    ['gregorian', '99999999999 January 1'], ['gregorian', '1 January 99999999999'], ['hebrew', '1 Smarch 5760'],
    ['gregorian', '🙂 1 2 3'], ['gregorian', 'x'.repeat(70000)],
];

// The reader's sentences are vesk-convert's but for what its line reader
// says first: the line's length, and blank and # lines, which it skips.
check(`read: ${inputs.length} typed texts as vesk-convert --from reads them`, () => {
    for (const [key, text] of inputs) {
        const got = vesk.read(key, text, []);
        const want = native(['--from', key, '--format', 'json'], text + '\n');
        const label = `${key} "${text.slice(0, 40)}"`;
        if (want.out === '' || text.length > 65536) {
            assert.equal(got.ok, false, label);
            assert.notEqual(got.error, '', label);
            continue;
        }
        const record = JSON.parse(want.out);
        if (record.error !== undefined) {
            assert.deepEqual({ ok: got.ok, error: got.error }, { ok: false, error: record.error }, label);
        } else {
            assert.equal(got.ok, true, label);
            assert.equal(got.day, record.jd, label);
            assert.equal(got.record.jd, record.jd, label);
        }
    }
});

check('read: a plain Western year by the count --year-start names', () => {
    for (const text of ['10 February 1751', '10 February 1750', '24 March 1700', '25 March 1700', '1 January 1753']) {
        for (const start of [null, 'january', 'legal']) {
            const got = vesk.read('western/gb', text, null, start);
            const args = ['--from', 'western/gb', '--format', 'json', ...(start ? ['--year-start', start] : [])];
            const want = JSON.parse(native(args, text + '\n').out);
            const label = `${text} ${start}`;
            if (want.error !== undefined) assert.deepEqual([got.ok, got.error], [false, want.error], label);
            else assert.deepEqual([got.ok, got.day], [true, want.jd], label);
        }
    }
});

check("read: the refusal's key and the variant the era names", () => {
    assert.equal(vesk.read('gregorian', '30 February 2000').status, 'day_beyond_month');
    assert.equal(vesk.read('western/gb', '5 September 1752').status, 'skipped_day');
    assert.equal(vesk.read('gregorian', 'no date').status, 'unreadable');
    assert.equal(vesk.read('nonsense', '1 January 2000').status, 'unreadable');
    assert.equal(vesk.read('islamic/civil-15', '1 Muharram 1420').variant, 'islamic/civil-15');
    assert.equal(vesk.read('julian/anno-domini', '1 January 1000').variant, 'julian/anno-domini');
});

// A month or year step keeps the day of the month as vesk-convert writes
// the dates; a day or week step moves by 1 or 7 days.
check('jump: every unit both ways on sampled days agrees with the dates', () => {
    const bad = [];
    const few = days.filter((_, i) => i % 10 === 0);
    // The Mayan count and the ISO week have no months to keep the day of.
    const jumpKeys = ['gregorian', 'julian', 'hebrew', 'islamic', 'coptic', 'persian', 'maliki', 'uighur', 'western/gb', 'jd',
        'french', 'solar-hijri', 'ethiopian', 'armenian', 'indian-national', 'bahai'];
    for (const key of jumpKeys) {
        let held = 0;
        for (const day of few) {
            for (const unit of UNITS) {
                for (const sign of [1, -1]) {
                    const r = vesk.jump(key, day, unit, sign);
                    if (r.status !== 'valid') {
                        if (r.day !== day) bad.push(`${key} ${day} ${unit} ${sign}: moved on a refusal`);
                        continue;
                    }
                    held += 1;
                    if (unit === 'day' || unit === 'week') {
                        const step = key === 'jd' ? { day: 1, week: 10 }[unit] : { day: 1, week: 7 }[unit];
                        if (r.day !== day + sign * step) bad.push(`${key} ${day} ${unit} ${sign}: ${r.day}`);
                        continue;
                    }
                    if (key === 'jd') continue;
                    const [from] = vesk.record(day, [key]).dates;
                    const [to] = vesk.record(r.day, [key]).dates;
                    if (from.day !== to.day) bad.push(`${key} ${day} ${unit} ${sign}: day ${from.day} became ${to.day}`);
                    if (unit !== 'month' && from.monthName !== to.monthName && key !== 'uighur' && key !== 'hebrew')
                        bad.push(`${key} ${day} ${unit} ${sign}: ${from.monthName} became ${to.monthName}`);
                    if (unit === 'year' && key !== 'western/gb' && to.year !== from.year + sign)
                        bad.push(`${key} ${day} ${unit} ${sign}: year ${from.year} became ${to.year}`);
                }
            }
        }
        if (held < 12) bad.push(`${key}: only ${held} steps held`);
    }
    assert.equal(bad.length, 0, bad.slice(0, 10).join('\n'));
});

check('any text in the field: a day or a sentence, never an exception', () => {
    const alphabet = ['1', '2', '0', '9', ' ', '-', '/', ',', '.', 'January', 'Tishri', 'AH', 'BC', 'O.S.',
        '1750/51', '\u0000', '\u00ff', '\ud800', '🙂', '%', '"', '\\', '\n', 'x', '99999999999'];
    let seed = 7;
    const keysToTry = ['gregorian', 'hebrew', 'uighur', 'western/gb', 'jd', 'islamic/civil-15'];
    for (let i = 0; i < 3000; ++i) {
        let text = '';
        const n = i % 12;
        for (let j = 0; j < n; ++j) {
            seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
            text += alphabet[seed % alphabet.length];
        }
        const r = vesk.read(keysToTry[i % keysToTry.length], text);
        if (r.ok) assert.ok(r.day >= catalog.firstDay && r.day <= catalog.lastDay, text);
        else assert.ok(typeof r.error === 'string' && r.error !== '', JSON.stringify(text));
    }
});

check('dateText: the date as --to writes it reads back as the day, in every variant and region', () => {
    const bad = [];
    for (const key of keys) {
        let shown = 0;
        for (const day of days.filter((_, i) => i % 12 === 0)) {
            const text = vesk.dateText(key, day);
            if (text === null) continue;
            shown += 1;
            const r = vesk.read(key, text);
            if (!r.ok || r.day !== day) bad.push(`${key} ${day} "${text}": ${r.ok ? r.day : r.error}`);
        }
        if (shown === 0) bad.push(`${key}: no day shown`);
    }
    assert.equal(bad.length, 0, bad.slice(0, 8).join('\n'));
    assert.equal(vesk.dateText('hebrew', 0), null);
    assert.equal(vesk.dateText('nonsense', 2451545), null);
});

check('feasts: the day by each reckoning as vesk-convert --feasts gives it', () => {
    const few = days.filter((_, i) => i % 8 === 0);
    for (const reckoning of ['gregorian', 'julian', 'western/gb', 'western/ru', 'western/se']) {
        const out = native(['--format', 'json', '--feasts', reckoning, '--calendars', 'jd'], few.join('\n') + '\n').out;
        const want = out.trim().split('\n').map((l) => JSON.parse(l).feasts);
        few.forEach((d, i) => assert.deepEqual(vesk.feasts(d, reckoning), want[i], `${reckoning} ${d}`));
    }
    assert.equal(vesk.feasts(2451545, 'western/xx'), null);
    assert.equal(vesk.feasts(2451545, ''), null);
});

check('bad arguments give a refusal or null, never an exception', () => {
    for (const key of ['', 'nope', 'western', 'gregorian/x', '\u0000', 'x'.repeat(100000)]) {
        assert.equal(vesk.variantKey(key), null, key.slice(0, 20));
        assert.equal(vesk.jump(key, 2451545, 'day', 1).status, 'not_representable');
    }
    assert.equal(vesk.variantKey('HEBREW'), 'hebrew');
    assert.equal(vesk.variantKey('Western/GB'), 'western/gb');
    for (const [day, unit, count] of [[-1, 'day', 1], [10000000, 'day', 1], [2451545, 'fortnight', 1],
        [2451545, 'day', 2 ** 31 - 1], [2451545, 'day', -(2 ** 31)], [2451545, 'day', 1000001]]) {
        const r = vesk.jump('gregorian', day, unit, count);
        assert.notEqual(r.status, 'valid', `${day} ${unit} ${count}`);
        assert.equal(r.day, day);
    }
    assert.notEqual(vesk.jump('gregorian', 9999999, 'day', 1).status, 'valid');
    assert.notEqual(vesk.jump('gregorian', 0, 'day', -1).status, 'valid');
    assert.equal(vesk.jump('gregorian', 9999999, 'year', 1).status, 'too_late');
    assert.equal(vesk.convert(['--format', 'nonsense'], '1\n').status, 2);
    assert.equal(vesk.convert(['--help']).status, 0);
});

console.log(failures === 0 ? `module: all passed (${days.length} days)` : `module: ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
