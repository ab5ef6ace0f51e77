// The page: the terminal program's result screen as a form. The build writes
// this file into the page right after vesk.js, in one module script (a page
// opened from file:// may not import a module), so loadVesk, Vesk and UNITS
// are those of vesk.js.

const $ = (id) => document.getElementById(id);

const UNIT_WORDS = {
    day: ['a day', 'D'],
    week: ['a week', 'W'],
    month: ['a month', 'M'],
    year: ['a year', 'Y'],
    ten_years: ['ten years', 'T'],
    century: ['a century', 'C'],
};

// The sentences of a refused step, by the library's key of the refusal.
const STEP_REFUSALS = {
    too_early: 'That step would go before the first day the calendars reach.',
    too_late: 'That step would go past the last day the calendars reach.',
    day_beyond_month: 'That month lacks this day of the month.',
    not_leap_year: 'That year is not a leap year: it lacks this day.',
    month_absent: 'That year lacks this month.',
    heshvan_short: 'In that year Heshvan has only 29 days.',
    kislev_short: 'In that year Kislev has only 29 days.',
    month_of_29_days: 'That month has only 29 days.',
    no_such_day_earlier: 'No earlier month has this day.',
    skipped_day: 'The region skipped that day at its reform.',
    not_representable: 'That step leaves the days this calendar can show.',
};

const SAVED_MOST = 10;

class Page {
    constructor(vesk) {
        this.vesk = vesk;
        this.catalog = vesk.catalog();
        this.day = todayNumber();
        this.cal = 'gregorian';
        // The variant shown for each calendar, the Western region among them.
        this.chosen = new Map();
        for (const c of this.catalog.calendars) {
            const first = c.key === 'western' ? c.variants.find((v) => v.part === 'gb') : null;
            this.chosen.set(c.key, (first ?? c.variants[0]).key);
        }
        this.base = this.day;
        this.saved = [];
        this.backAt = 0;
        this.savedDrawn = '';
        this.rowKeys = '';
        this.rowButtons = [];
    }

    calendarOf(key) {
        return key.split('/')[0];
    }

    // Every calendar's chosen variant but the Day Number, which heads the
    // lines.
    shown() {
        return this.catalog.calendars.filter((c) => c.key !== 'jd').map((c) => this.chosen.get(c.key));
    }

    textOptions() {
        const o = [];
        if (!$('month-numbers').checked) o.push('--no-month-numbers');
        if ($('astronomical').checked) o.push('--astronomical-years');
        if ($('negative').checked) o.push('--negative-years');
        return o;
    }

    build() {
        $('version').textContent = `Library ${this.catalog.version}.`;
        const select = $('calendar');
        for (const c of this.catalog.calendars) {
            const group = document.createElement('optgroup');
            group.label = c.name;
            for (const v of c.variants) {
                const o = document.createElement('option');
                o.value = v.key;
                o.textContent = c.variants.length > 1 ? `${c.name}: ${v.name}` : c.name;
                group.append(o);
            }
            select.append(group);
        }
        for (const unit of this.catalog.units) {
            const [words, letter] = UNIT_WORDS[unit] ?? [unit, ''];
            for (const sign of [-1, 1]) {
                const b = document.createElement('button');
                b.type = 'button';
                b.dataset.unit = unit;
                b.dataset.sign = String(sign);
                b.textContent = `${sign < 0 ? '−' : '+'} ${words.replace(/^an? /, '')}`;
                b.setAttribute('aria-label', `${sign < 0 ? 'Back' : 'Forward'} ${words}`);
                if (letter) b.setAttribute('aria-keyshortcuts', sign < 0 ? `Shift+${letter}` : letter);
                b.addEventListener('click', () => this.guard(() => this.walk(unit, sign)));
                $('units').append(b);
            }
        }
        const reckoning = $('reckoning');
        for (const [value, label] of this.reckonings()) {
            const o = document.createElement('option');
            o.value = value;
            o.textContent = label;
            reckoning.append(o);
        }
        reckoning.addEventListener('change', () => this.guard(() => this.renderFeasts()));
        $('calendar').addEventListener('change', () => this.guard(() => this.choose(select.value)));
        $('date').addEventListener('input', () => this.guard(() => this.typed()));
        $('year-start').addEventListener('change', () => this.guard(() => this.typed()));
        for (const id of ['month-numbers', 'astronomical', 'negative'])
            $(id).addEventListener('change', () => this.guard(() => this.render()));
        $('save').addEventListener('click', () => this.guard(() => this.save()));
        $('back').addEventListener('click', () => this.guard(() => this.backToSaved()));
        $('reset').addEventListener('click', () => this.guard(() => this.resetTotal()));
        for (const b of document.querySelectorAll('[data-format]'))
            b.addEventListener('click', () => this.guard(() => this.copy(b.dataset.format)));
        document.addEventListener('keydown', (e) => this.guard(() => this.key(e)));
        for (const id of ['entry', 'day', 'feasts', 'walk', 'options', 'share']) $(id).hidden = false;
        $('loading').remove();
    }

    // Every handler runs here: whatever fails is said on the page.
    guard(f) {
        try {
            f();
        } catch (e) {
            $('refusal').textContent = `The page could not do that: ${e && e.message ? e.message : e}`;
        }
    }

    // ?day=&cal=: what the link names, each fault said and left out.
    open(search) {
        const params = new URLSearchParams(search);
        const faults = [];
        if (params.has('day')) {
            const text = params.get('day').trim();
            const n = /^-?\d{1,9}$/.test(text) ? Number(text) : NaN;
            if (Number.isInteger(n) && n >= this.catalog.firstDay && n <= this.catalog.lastDay) {
                this.day = n;
                this.base = n;
            } else {
                faults.push(
                    `The link's day “${text.slice(0, 40)}” is not a Day Number from ` +
                        `${this.catalog.firstDay} to ${this.catalog.lastDay}.`
                );
            }
        }
        if (params.has('cal')) {
            const text = params.get('cal');
            const key = this.vesk.variantKey(text);
            if (key === null) {
                faults.push(`The link's calendar “${text.slice(0, 40)}” is not one of the calendars.`);
            } else if (!this.dateOf(key)) {
                faults.push(`The day has no date in the calendar “${key}”.`);
            } else {
                this.cal = key;
                this.chosen.set(this.calendarOf(key), key);
            }
        }
        if (!this.dateOf(this.cal)) this.cal = 'jd';
        this.render();
        this.writeField();
        $('refusal').textContent = faults.join(' ');
    }

    // The day's entry in the variant key, or null where it has no date.
    dateOf(key) {
        if (this.calendarOf(key) === 'jd') return { jd: this.day };
        const r = this.vesk.record(this.day, [key]);
        const d = r.dates[0];
        return d && d.representable ? d : null;
    }

    // The field holds the current date as the field reads it back.
    writeField() {
        $('date').value = this.fieldText(this.cal, this.day);
    }

    fieldText(key, day) {
        return this.vesk.dateText(key, day) ?? '';
    }

    typed() {
        const text = $('date').value;
        if (text.trim() === '') {
            $('refusal').textContent = 'Type a date.';
            return;
        }
        const r = this.vesk.read(this.cal, text, null, $('year-start').value || null);
        if (!r.ok) {
            $('refusal').textContent = sentence(r.error);
            return;
        }
        $('refusal').textContent = '';
        if (r.day === this.day && r.variant === this.cal) return;
        // Era words may name another variant of the calendar ("1420 AH").
        if (r.variant !== this.cal) {
            this.cal = r.variant;
            this.chosen.set(this.calendarOf(r.variant), r.variant);
        }
        this.day = r.day;
        $('refusal').textContent = '';
        this.render();
    }

    choose(key) {
        if (!this.dateOf(key)) {
            $('calendar').value = this.cal;
            $('walk-status').textContent = `The day has no date in that calendar: it stays ${this.cal}.`;
            return;
        }
        this.cal = key;
        this.chosen.set(this.calendarOf(key), key);
        $('walk-status').textContent = '';
        this.render();
        this.writeField();
    }

    walk(unit, sign) {
        const r = this.vesk.jump(this.cal, this.day, unit, sign);
        if (r.status !== 'valid') {
            $('walk-status').textContent = STEP_REFUSALS[r.status] ?? 'That step is refused.';
            return;
        }
        $('walk-status').textContent = '';
        this.moveTo(r.day);
    }

    moveTo(day) {
        this.day = day;
        $('refusal').textContent = '';
        this.render();
        this.writeField();
    }

    save() {
        this.saved = [this.day, ...this.saved.filter((d) => d !== this.day)].slice(0, SAVED_MOST);
        this.backAt = 0;
        $('walk-status').textContent = 'The day is saved.';
        this.render();
    }

    // The saved days newest first, round again after the oldest, the
    // current day passed over.
    backToSaved() {
        for (let i = 0; i < this.saved.length; ++i) {
            const d = this.saved[(this.backAt + i) % this.saved.length];
            if (d !== this.day) {
                this.backAt = (this.backAt + i + 1) % this.saved.length;
                this.jumpToSaved(d);
                return;
            }
        }
        $('walk-status').textContent = 'There is no other saved day.';
    }

    // A saved day the current calendar cannot show is shown by its Day
    // Number.
    jumpToSaved(day) {
        $('walk-status').textContent = '';
        this.moveTo(day);
        if (!this.dateOf(this.cal)) this.choose('jd');
    }

    resetTotal() {
        this.base = this.day;
        this.save();
        $('walk-status').textContent = 'The total jump starts again from this day.';
    }

    copy(format) {
        // Text has no feasts; CSV and JSON carry them as vesk-convert --feasts writes them.
        const options = format === 'text' ? this.textOptions() : ['--feasts', $('reckoning').value || 'gregorian'];
        const text = this.vesk.format(this.day, format, this.shown(), options);
        const out = $('copy-out');
        out.value = text;
        const done = () => ($('copy-status').textContent = `Copied as ${format.toUpperCase()}.`);
        const select = () => {
            out.select();
            $('copy-status').textContent = 'Select the text below and copy it.';
        };
        if (navigator.clipboard && window.isSecureContext) {
            navigator.clipboard.writeText(text).then(done, select);
        } else {
            select();
        }
    }

    key(e) {
        if (typeof e.key !== 'string') return;
        const t = e.target;
        const inField =
            (t instanceof HTMLInputElement && t.type !== 'checkbox') ||
            t instanceof HTMLSelectElement ||
            t instanceof HTMLTextAreaElement;
        // Up and down move among the lines, as the selection of the result
        // screen does.
        if (t instanceof HTMLElement && t.classList.contains('row') && (e.key === 'ArrowDown' || e.key === 'ArrowUp')) {
            const li = e.key === 'ArrowDown' ? t.parentElement.nextElementSibling : t.parentElement.previousElementSibling;
            if (li) li.firstElementChild.focus();
            e.preventDefault();
            return;
        }
        const f = { F4: () => this.save(), F5: () => this.backToSaved(), F6: () => this.resetTotal() }[e.key];
        if (f) {
            e.preventDefault();
            f();
            return;
        }
        if (inField || e.ctrlKey || e.metaKey || e.key.length !== 1) return;
        const letter = e.code.startsWith('Key') ? e.code.slice(3) : e.key.toUpperCase();
        const unit = Object.keys(UNIT_WORDS).find((u) => UNIT_WORDS[u][1] === letter);
        if (!unit) return;
        e.preventDefault();
        this.walk(unit, e.shiftKey || e.altKey ? -1 : 1);
    }

    // The lines are made once for the calendars shown and then only their
    // texts change: a keystroke redraws text, not the list.
    render() {
        const shown = this.shown();
        const view = this.vesk.rows(this.day, shown, this.textOptions());
        const keys = ['jd', ...shown];
        if (this.rowKeys !== keys.join(',')) this.makeRows(keys);
        const lines = [[view.head], ...view.rows];
        this.rowButtons.forEach((b, i) => {
            const row = lines[i] ?? [''];
            const key = keys[i];
            b.dataset.text = row.join('\n');
            b.setAttribute('aria-pressed', String(key === this.cal));
            b.setAttribute('aria-label', `${b.dataset.name}: ${row.map((l) => l.trim().replace(/\s+/g, ' ')).join('; ')}`);
            b.lastElementChild.textContent =
                i === 0 ? view.head : row.map((l, j) => (j === 0 ? l.slice(21) : l.trim())).join('\n').replace(/\s+$/, '');
        });
        $('calendar').value = this.cal;
        const total = this.day - this.base;
        $('total').textContent = `${total > 0 ? '+' : ''}${total} day${Math.abs(total) === 1 ? '' : 's'}`;
        this.renderSaved();
        this.renderFeasts();
        this.renderLink();
    }

    makeRows(keys) {
        const list = $('rows');
        const focused = document.activeElement && document.activeElement.dataset ? document.activeElement.dataset.key : undefined;
        list.replaceChildren();
        this.rowButtons = keys.map((key) => {
            const li = document.createElement('li');
            const b = document.createElement('button');
            b.type = 'button';
            b.className = 'row';
            b.dataset.key = key;
            const calendar = this.catalog.calendars.find((c) => c.key === this.calendarOf(key));
            const variant = calendar.variants.find((v) => v.key === key);
            b.dataset.name = calendar.variants.length > 1 ? `${calendar.name}, ${variant.name}` : calendar.name;
            const title = document.createElement('span');
            title.className = 'name';
            title.textContent = calendar.name;
            const text = document.createElement('span');
            text.className = 'text';
            b.append(title, text);
            b.addEventListener('click', () => this.guard(() => this.choose(key)));
            li.append(b);
            list.append(li);
            if (key === focused) b.focus();
            return b;
        });
        this.rowKeys = keys.join(',');
    }

    // The reckonings of vesk-convert's --feasts: the two tables and the
    // Western regions, each by the reckoning in force there.
    reckonings() {
        const western = this.catalog.calendars.find((c) => c.key === 'western');
        return [
            ['gregorian', 'Gregorian tables'],
            ['julian', 'Julian tables'],
            ...(western ? western.variants.map((v) => [v.key, `Western: ${v.name}`]) : []),
        ];
    }

    // The day's feasts by the chosen reckoning, their days written in the
    // current calendar (Easter in the reckoning's own).
    renderFeasts() {
        const reckoning = $('reckoning').value || 'gregorian';
        const f = this.vesk.feasts(this.day, reckoning);
        const facts = [];
        const add = (term, text) => facts.push([term, text]);
        if (f === null) {
            add('Feasts', 'This reckoning has no feasts for the day.');
        } else {
            this.feastFacts(f, reckoning, add);
        }
        // The terms stay from day to day: only their texts change.
        const list = $('feast-facts');
        if (list.children.length !== facts.length * 2) {
            list.replaceChildren(
                ...facts.flatMap(() => [document.createElement('dt'), document.createElement('dd')])
            );
        }
        facts.forEach(([term, text], i) => {
            list.children[2 * i].textContent = term;
            list.children[2 * i + 1].textContent = text;
        });
    }

    feastFacts(f, reckoning, add) {
        const named = (n, latin) => (latin ? `${n} (${latin})` : n);
        const when = (day) => {
            const text = this.fieldText(this.cal, day);
            return text && this.calendarOf(this.cal) !== 'jd' ? `${text}, Day ${day}` : `Day ${day}`;
        };
        const feast = (x) => (x ? `${named(x.name, x.latin)}: ${when(x.jd)}` : 'none within the range');
        const calendarOfEaster = reckoning === 'julian' ? 'julian/anno-domini' : reckoning;
        add('Feasts of the day', f.on.length ? f.on.map((x) => named(x.name, x.latin)).join('; ') : 'none');
        add('Sunday', f.sunday ? named(f.sunday, f.sundayLatin) : 'not a named Sunday');
        add('Previous feast', feast(f.previous));
        add('Next feast', feast(f.next));
        add('Roman date', f.roman);
        add(`Easter of ${f.year}`, `${this.fieldText(calendarOfEaster, f.easter) || '-'}, Day ${f.easter}`);
        add('Golden number', String(f.goldenNumber));
        add('Epact, Julian and Gregorian', `${f.julianEpact}, ${f.gregorianEpact}`);
        add('Solar cycle', String(f.solarCycle));
        add('Dominical letters', f.dominicalLetters);
        add('Concurrent', String(f.concurrent));
        const i = f.indiction;
        add('Indiction: January, Greek, Bede, Roman', `${i.january}, ${i.greek}, ${i.bede}, ${i.roman}`);
        add('Year of Rome (AUC)', String(f.auc));
        add('Olympiad and its year', `${f.olympiad}, ${f.olympiadYear}`);
    }

    // Drawn again only when the days or the calendar change: each label is
    // a conversion.
    renderSaved() {
        const drawn = `${this.cal} ${this.saved.join(' ')}`;
        if (drawn === this.savedDrawn) return;
        this.savedDrawn = drawn;
        const list = $('saved-days');
        list.replaceChildren();
        for (const d of this.saved) {
            const li = document.createElement('li');
            const b = document.createElement('button');
            b.type = 'button';
            const text = this.fieldText(this.cal, d);
            b.textContent = text && this.calendarOf(this.cal) !== 'jd' ? `${text} (Day ${d})` : `Day ${d}`;
            b.addEventListener('click', () => this.guard(() => this.jumpToSaved(d)));
            li.append(b);
            list.append(li);
        }
    }

    // The address bar follows the view a moment after it settles: a browser
    // stops a page that rewrites its address hundreds of times a second (a
    // key held down).
    renderLink() {
        const query = `?day=${this.day}&cal=${encodeURIComponent(this.cal)}`;
        $('permalink').href = query;
        clearTimeout(this.linkTimer);
        this.linkTimer = setTimeout(() => {
            try {
                history.replaceState(null, '', query);
            } catch {
                // A page from file:// may not change its address: the link says it.
            }
        }, 300);
    }
}

// The refusal sentence, its first letter capital and with a full stop.
function sentence(text) {
    const t = String(text).trim();
    if (t === '') return 'That is not a date.';
    const s = t[0].toUpperCase() + t.slice(1);
    return /[.!?]$/.test(s) ? s : `${s}.`;
}

// Today's Julian Day Number, by the clock's UTC date.
function todayNumber() {
    return Math.floor(Date.now() / 86400000) + 2440588;
}

async function start() {
    try {
        if (typeof createVeskWasm !== 'function') throw new Error('vesk-wasm.js did not load');
        const page = new Page(await loadVesk(createVeskWasm));
        page.build();
        page.open(location.search);
        window.veskPage = page;
        performance.mark('vesk-first-render');
    } catch (e) {
        const p = $('loading');
        if (p) p.textContent = `The calendars could not be loaded: ${e && e.message ? e.message : e}.`;
    }
}

start();
