// VESK's library in JavaScript: the C++ library compiled to WebAssembly
// (vesk-wasm.js), wrapped in plain calls. The dates, the rows and the copy
// formats all come from the library and from vesk-convert's own code inside
// it: nothing of the calendars is written again here.
//
//   const vesk = await loadVesk(createVeskWasm);  // the factory vesk-wasm.js defines
//   vesk.read('hebrew', '12 Tishri 5760')         // {ok, day, ...} or {ok: false, error}

const encoder = new TextEncoder();
const decoder = new TextDecoder('utf-8');

// The library's answer to a call that writes into a buffer: grown and asked
// again while the answer does not fit.
class Calls {
    constructor(wasm) {
        this.wasm = wasm;
        this.cap = 1 << 16;
        this.buffer = wasm._malloc(this.cap);
        this.ints = wasm._malloc(8);
    }

    // The bytes of each string, each at a place of its own; freed by release.
    strings(texts) {
        return texts.map((t) => {
            const bytes = encoder.encode(t);
            const at = this.wasm._malloc(bytes.length + 1);
            this.wasm.HEAPU8.set(bytes, at);
            return { at, length: bytes.length };
        });
    }

    release(places) {
        for (const p of places) this.wasm._free(p.at);
    }

    // call(buffer, cap) returns the bytes of the answer.
    text(call) {
        for (;;) {
            const n = call(this.buffer, this.cap);
            if (n < 0) throw new Error('vesk: an answer too long for the page');
            if (n <= this.cap) return this.wasm.HEAPU8.slice(this.buffer, this.buffer + n);
            this.wasm._free(this.buffer);
            this.cap = Math.max(n, this.cap * 2);
            this.buffer = this.wasm._malloc(this.cap);
        }
    }
}

// The units of a jump, as the library names them.
export const UNITS = ['day', 'week', 'month', 'year', 'ten_years', 'century'];

export class Vesk {
    constructor(wasm) {
        this.calls = new Calls(wasm);
        this.catalogCache = null;
    }

    // {version, firstDay, lastDay, calendars: [{key, name, variants: [{key,
    // part, name, number}]}], units}: every calendar and variant the library
    // has, the Western regions as the variants of "western".
    catalog() {
        if (this.catalogCache === null) {
            const bytes = this.calls.text((b, c) => this.calls.wasm._vesk_web_catalog(b, c));
            this.catalogCache = JSON.parse(decoder.decode(bytes));
        }
        return this.catalogCache;
    }

    // The variant key that text names ("Hebrew", "julian/spanish-era"), or
    // null.
    variantKey(text) {
        const [k] = this.calls.strings([String(text)]);
        try {
            const bytes = this.calls.text((b, c) =>
                this.calls.wasm._vesk_web_variant(k.at, k.length, b, c)
            );
            const v = JSON.parse(decoder.decode(bytes));
            return v.key === undefined ? null : v.key;
        } finally {
            this.calls.release([k]);
        }
    }

    // count steps of unit (a key of UNITS) from day in the variant key:
    // {status, day}; status "valid" or the library's key of the refusal.
    jump(key, day, unit, count) {
        const u = UNITS.indexOf(unit);
        const [k] = this.calls.strings([String(key)]);
        try {
            const bytes = this.calls.text((b, c) =>
                this.calls.wasm._vesk_web_jump(k.at, k.length, day | 0, u, count | 0, b, c)
            );
            return JSON.parse(decoder.decode(bytes));
        } finally {
            this.calls.release([k]);
        }
    }

    // vesk-convert with these arguments and standard input: {out, err,
    // status}, its exit status 0, 1 or 2.
    convert(args, input = '') {
        const joined = args.join('\0');
        const [a, i] = this.calls.strings([joined, input]);
        try {
            const w = this.calls.wasm;
            const bytes = this.calls.text((b, c) =>
                w._vesk_web_convert(a.at, a.length, i.at, i.length, b, c, this.calls.ints, this.calls.ints + 4)
            );
            const errAt = w.HEAP32[this.calls.ints >> 2];
            const status = w.HEAP32[(this.calls.ints + 4) >> 2];
            return {
                out: decoder.decode(bytes.subarray(0, errAt)),
                err: decoder.decode(bytes.subarray(errAt)),
                status,
            };
        } finally {
            this.calls.release([a, i]);
        }
    }

    // The arguments that show the variant keys shown, in their order.
    static shownArgs(shown) {
        return shown.length > 0 ? ['--calendars', shown.join(',')] : [];
    }

    // text read as a date of the variant key names by the library's reader
    // (vesk/parse.h, the one vesk-convert reads with): {ok: true, day,
    // variant, record} with variant the one the text's era named and, where
    // shown is given ([] for vesk-convert's default calendars), record
    // vesk-convert's JSON of the day for those keys; or {ok: false, error,
    // status} with the sentence that says why.
    read(key, text, shown = null, yearStart = null) {
        const r = this.parse(key, text, yearStart);
        if (r.status !== 'ok') {
            const status = r.status === 'no_such_day' ? r.dateStatus : r.status;
            return { ok: false, error: r.message, status };
        }
        const record = shown === null ? undefined : this.record(r.day, shown);
        return { ok: true, day: r.day, variant: r.variant, record };
    }

    // The library's answer for text in the variant key names: {status, day,
    // variant, dateStatus, message}. yearStart: how a plain Western year
    // counts, 'january' or 'legal' as vesk-convert's --year-start, or null
    // to refuse a year the two read differently.
    parse(key, text, yearStart = null) {
        const count = { january: 0, legal: 1 }[yearStart] ?? -1;
        const [k, t] = this.calls.strings([String(key), String(text)]);
        try {
            const bytes = this.calls.text((b, c) =>
                this.calls.wasm._vesk_web_parse(k.at, k.length, t.at, t.length, count, b, c)
            );
            return JSON.parse(decoder.decode(bytes));
        } finally {
            this.calls.release([k, t]);
        }
    }

    // The day in vesk-convert's format ('text', 'csv' or 'json') for the
    // variant keys shown; toggles of the text format as its options
    // ('--no-month-numbers' ...).
    format(day, format, shown = [], options = []) {
        const r = this.convert(['--format', format, ...options, ...Vesk.shownArgs(shown)], `${day | 0}\n`);
        if (r.status !== 0) throw new Error(`vesk-convert: ${firstLine(r.err)}`);
        return r.out;
    }

    // The day's date in the variant key names as vesk-convert --to writes
    // it, a text read() reads back; null where the calendar has no date
    // for the day.
    dateText(key, day) {
        const r = this.convert(['--to', String(key)], `${day | 0}\n`);
        const line = r.out.replace(/\n$/, '');
        return r.status === 0 && line !== '' && line !== '-' ? line : null;
    }

    // The day's feasts, Sunday name, Roman date and the year's computus
    // figures by the reckoning ('julian', 'gregorian' or 'western/REGION'),
    // as vesk-convert --feasts gives them in JSON; null for a reckoning it
    // does not know.
    feasts(day, reckoning) {
        const r = this.convert(['--format', 'json', '--feasts', String(reckoning), '--calendars', 'jd'], `${day | 0}\n`);
        if (r.status !== 0) return null;
        return JSON.parse(r.out).feasts ?? null;
    }

    // The day's record (vesk-convert's JSON) for the variant keys shown.
    record(day, shown = []) {
        return JSON.parse(this.format(day, 'json', shown));
    }

    // The text format's lines of the day, by shown calendar: [{head, lines}]
    // where head is the line of the weekday and Day Number and each of the
    // others is one calendar's line, with the Uighur cycle line under its
    // own (a line that starts past the name's column continues the one
    // above).
    rows(day, shown = [], options = []) {
        const lines = this.format(day, 'text', shown, options).replace(/\n$/, '').split('\n');
        const rows = [];
        for (const line of lines.slice(1)) {
            if (rows.length > 0 && /^ {3}/.test(line) && line.trim() !== '-') rows[rows.length - 1].push(line);
            else rows.push([line]);
        }
        return { head: lines[0], rows };
    }
}

function firstLine(text) {
    return text.split('\n')[0].replace(/^vesk-convert: /, '');
}

// The library, ready: factory is createVeskWasm of vesk-wasm.js.
export async function loadVesk(factory) {
    return new Vesk(await factory());
}
