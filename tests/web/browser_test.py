"""The page in headless Chromium, driven by Selenium through chromium-driver:
loading over http and from file://, typing dates in several calendars,
walking by every unit by buttons and keys, permalinks good and bad, the rows
of 1,000+ days and the copied formats against vesk-convert, saved days and
the total jump, keyboard use, the accessibility structure, narrow and zoomed
layouts and both colour schemes, with no console error or failed request.
Screenshots go to SHOT_DIR.

    python3 tests/web/browser_test.py SITE_DIR VESK_CONVERT SHOT_DIR

Where Chromium, its driver or Selenium is missing the test says SKIPPED and
exits 0."""

import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import threading
import traceback

SITE, CONVERT, SHOTS = (os.path.abspath(a) for a in sys.argv[1:4])
SAMPLE = int(os.environ.get("WEB_SAMPLE", "1200"))


def skip(why):
    print(f"SKIPPED: browser tests: {why}")
    sys.exit(0)


CHROMIUM = shutil.which("chromium") or shutil.which("chromium-browser")
DRIVER = shutil.which("chromedriver") or (
    "/usr/bin/chromedriver" if os.path.exists("/usr/bin/chromedriver") else None)
if not CHROMIUM or not DRIVER:
    skip("chromium or chromium-driver is not installed (scripts/packages.sh web)")
try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import Select, WebDriverWait
except ImportError:
    skip("python3-selenium is not installed (scripts/packages.sh web)")


def native(args, stdin=""):
    r = subprocess.run([CONVERT, *args], input=stdin.encode(), capture_output=True)
    return r.stdout.decode()


class Server:
    """The site on 127.0.0.1 at a free port, in this process."""

    def __init__(self):
        handler = functools.partial(Quiet, directory=SITE)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def browser():
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
              "--window-size=1100,1400", "--allow-file-access-from-files=false"):
        options.add_argument(a)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service(DRIVER), options=options)


class Checks:
    def __init__(self, driver, server):
        self.d = driver
        self.server = server
        self.failures = 0
        os.makedirs(SHOTS, exist_ok=True)
        # A failure's screenshot of an earlier run would read as this one's.
        for name in os.listdir(SHOTS):
            if name.startswith("fail-"):
                os.remove(os.path.join(SHOTS, name))

    def run(self, name, f):
        try:
            f()
            print(f"ok   {name}")
        except Exception as e:  # noqa: BLE001 - every failure is reported and counted
            self.failures += 1
            print(f"FAIL {name}: {e}")
            traceback.print_exc(limit=3)
            self.shot(f"fail-{name.split(':')[0].replace(' ', '-')}")
        self.console_clean(name)

    def shot(self, name):
        self.d.save_screenshot(os.path.join(SHOTS, f"{name}.png"))

    # --- the page ---
    def open(self, query="", base=None):
        self.d.get((base or self.server.url) + ("index.html" if base is None else "") + query)
        WebDriverWait(self.d, 10).until(
            lambda d: d.execute_script("return !!window.veskPage || !document.getElementById('loading') "
                                       "|| /could not/.test(document.getElementById('loading').textContent)"))

    def js(self, script, *args):
        return self.d.execute_script(script, *args)

    def rows(self):
        return self.js("return [...document.querySelectorAll('#rows .row')].map(b => b.dataset.text)")

    def day(self):
        return self.js("return window.veskPage.day")

    def text(self, id_):
        return self.d.find_element(By.ID, id_).text

    def shown(self):
        return self.js("return window.veskPage.shown()")

    def type_date(self, text):
        field = self.d.find_element(By.ID, "date")
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(Keys.DELETE)
        if text:
            field.send_keys(text)

    def key_of(self, text):
        return self.js("return window.veskPage.vesk.variantKey(arguments[0])", text)

    def choose(self, key):
        Select(self.d.find_element(By.ID, "calendar")).select_by_value(self.key_of(key))

    def expected_rows(self, day, shown):
        out = native(["--format", "text", "--calendars", ",".join(shown)], f"{day}\n")
        lines = out.rstrip("\n").split("\n")
        rows = [[lines[0]]]
        for line in lines[1:]:
            if line.startswith("   ") and len(rows) > 1:
                rows[-1].append(line)
            else:
                rows.append([line])
        return ["\n".join(r) for r in rows]

    def console_clean(self, name):
        bad = [e for e in self.d.get_log("browser") if e["level"] in ("SEVERE", "WARNING")]
        if bad:
            self.failures += 1
            print(f"FAIL {name}: console: {bad[:3]}")

    # --- the checks ---
    def loads(self):
        self.open("?day=2451545&cal=hebrew")
        assert self.js("return document.title").startswith("VESK")
        assert len(self.rows()) == len(self.shown()) + 1
        assert self.rows() == self.expected_rows(2451545, self.shown())
        assert self.d.find_element(By.ID, "date").get_attribute("value") == "23 Tebeth 5760"
        failed = self.js("return performance.getEntriesByType('resource')"
                         ".filter(e => e.responseStatus >= 400 || e.transferSize === 0 && e.decodedBodySize === 0)"
                         ".map(e => e.name)")
        assert failed == [], failed
        size = sum(os.path.getsize(os.path.join(SITE, f)) for f in ("index.html", "style.css", "vesk-wasm.js"))
        assert size <= 1_000_000, f"the page weighs {size} bytes"
        self.shot("light")

    def from_file(self):
        self.open("?day=2299161&cal=julian", base="file://" + os.path.join(SITE, "index.html"))
        assert self.d.find_element(By.ID, "date").get_attribute("value") == self.key_text("julian", 2299161)
        assert self.rows() == self.expected_rows(2299161, self.shown())

    def typing(self):
        self.open("?day=2451545&cal=gregorian")
        cases = [("gregorian", "15 March 44 BC"), ("julian", "3/Apr/1582"), ("hebrew", "1 Nisan 5784"),
                 ("islamic/civil-15", "1 Muharram 1 AH"), ("western/gb", "10 February 1750/51"),
                 ("coptic", "1 Tut 1700"), ("jd", "2000000")]
        for key, text in cases:
            self.choose(key)
            self.type_date(text)
            want = json.loads(native(["--from", key, "--format", "json"], text + "\n"))
            assert self.text("refusal") == "", (key, text, self.text("refusal"))
            assert self.day() == want["jd"], (key, text, self.day(), want["jd"])
            assert self.rows() == self.expected_rows(want["jd"], self.shown()), (key, text)
        # Pasted whole: typed one key at a time, a prefix may be a date of its own.
        before = self.rows()
        for key, text in [("gregorian", "30 February 2000"), ("hebrew", "30 Heshvan 5761"),
                          ("western/gb", "5 September 1752"), ("gregorian", "<img src=x onerror=alert(1)>"),
                          ("gregorian", "1 January 99999999999"), ("jd", "-7")]:
            self.choose(key)
            before = self.rows()
            self.js("const f = document.getElementById('date'); f.value = arguments[0];"
                    " f.dispatchEvent(new Event('input'))", text)
            want = json.loads(native(["--from", key, "--format", "json"], text + "\n"))
            said = self.text("refusal")
            assert said and want["error"][:20].lower() in said.lower(), (text, said, want["error"])
            assert self.rows() == before, "a refused date changed the rows"
        # An ambiguous Western year, then read by the count chosen.
        self.choose("western/gb")
        self.type_date("10 February 1750")
        assert "ambiguous" in self.text("refusal")
        Select(self.d.find_element(By.ID, "year-start")).select_by_value("january")
        january = int(native(["--from", "western/gb", "--year-start", "january", "--to", "jd"],
                             "10 February 1750\n"))
        assert self.text("refusal") == "" and self.day() == january, (self.text("refusal"), self.day())
        Select(self.d.find_element(By.ID, "year-start")).select_by_value("")
        self.type_date("")
        assert self.text("refusal") == "Type a date."
        self.shot("refusal")

    def walking(self):
        # Gregorian: each unit moves the date as the calendar says.
        steps = {"day": (0, 0, 1), "week": (0, 0, 7), "month": (0, 1, 0), "year": (1, 0, 0),
                 "ten_years": (10, 0, 0), "century": (100, 0, 0)}
        for unit, (dy, dm, dd) in steps.items():
            for sign in (1, -1):
                self.open("?day=2451560&cal=gregorian")  # 16 January 2000
                self.d.find_element(By.CSS_SELECTOR, f"#units [data-unit='{unit}'][data-sign='{sign}']").click()
                y, m, d = 2000 + sign * dy, 1 + sign * dm, 16
                if m == 0:
                    y, m = y - 1, 12
                want = 2451560 + sign * dd if dd else \
                    json.loads(native(["--from", "gregorian", "--format", "json"], f"{y}-{m:02d}-{d:02d}\n"))["jd"]
                assert self.day() == want, (unit, sign, self.day(), want)
                assert self.rows() == self.expected_rows(want, self.shown())
        # The keys of the result screen: a letter forward, Shift or Alt back.
        self.open("?day=2451545&cal=hebrew")
        body = self.d.find_element(By.TAG_NAME, "body")
        start = json.loads(native(["--format", "json", "--calendars", "hebrew"], "2451545\n"))["dates"][0]
        for letter in "dwmytc":
            body.send_keys(letter)
            body.send_keys(Keys.SHIFT, letter.upper())
            assert self.day() == 2451545, (letter, self.day())
        body.send_keys("m")
        got = json.loads(native(["--format", "json", "--calendars", "hebrew"], f"{self.day()}\n"))["dates"][0]
        assert got["day"] == start["day"] and got["monthName"] != start["monthName"], got
        body.send_keys(Keys.ALT, "m")
        assert self.day() == 2451545
        assert self.text("walk-status") == ""
        # A refused step says why and stays.
        self.open("?day=2451635&cal=gregorian")  # 31 March 2000: April lacks a 31st
        self.d.find_element(By.CSS_SELECTOR, "#units [data-unit='month'][data-sign='1']").click()
        assert self.day() == 2451635 and self.text("walk-status"), self.text("walk-status")
        self.open("?day=9999999&cal=jd")
        body = self.d.find_element(By.TAG_NAME, "body")
        body.send_keys("d")
        assert self.day() == 9999999 and self.text("walk-status")

    def saved_and_total(self):
        self.open("?day=2451545&cal=gregorian")
        body = self.d.find_element(By.TAG_NAME, "body")
        body.send_keys(Keys.F4)
        for _ in range(3):
            body.send_keys("w")
        assert self.text("total") == "+21 days", self.text("total")
        body.send_keys(Keys.F5)
        assert self.day() == 2451545
        assert self.text("total") == "0 days"
        self.d.find_element(By.ID, "reset").click()
        body.send_keys("y")
        assert self.text("total") == "+366 days", self.text("total")
        saved = self.d.find_elements(By.CSS_SELECTOR, "#saved-days button")
        assert len(saved) == 1 and "1 January 2000" in saved[0].text, [s.text for s in saved]
        saved[0].click()
        assert self.day() == 2451545
        # A saved day before the current calendar's first: shown by its Day Number.
        self.open("?day=100&cal=julian/anno-domini")
        body = self.d.find_element(By.TAG_NAME, "body")
        body.send_keys(Keys.F4)
        self.choose("jd")
        self.type_date("2451545")
        self.choose("hebrew")
        body = self.d.find_element(By.TAG_NAME, "body")
        body.send_keys(Keys.F5)
        assert self.day() == 100 and self.js("return window.veskPage.cal") == "jd"
        assert self.d.find_element(By.ID, "date").get_attribute("value") == "100"

    def permalinks(self):
        self.open("?day=2361222&cal=Western/GB")
        assert self.js("return window.veskPage.cal") == "western/gb"
        assert self.d.find_element(By.ID, "date").get_attribute("value") == "14 September 1752"
        href = self.d.find_element(By.ID, "permalink").get_attribute("href")
        assert href.endswith("?day=2361222&cal=western%2Fgb"), href
        self.d.find_element(By.CSS_SELECTOR, "#units [data-unit='day'][data-sign='-1']").click()
        href = self.d.find_element(By.ID, "permalink").get_attribute("href")
        self.d.get(href)
        WebDriverWait(self.d, 10).until(lambda d: d.execute_script("return !!window.veskPage"))
        assert self.day() == 2361221
        assert self.d.find_element(By.ID, "date").get_attribute("value") == "2 September 1752"
        for query, words in [("?day=abc&cal=nope", "not a Day Number"), ("?day=99999999", "not a Day Number"),
                             ("?day=-5", "not a Day Number"), ("?cal=%3Cscript%3Ealert(1)%3C/script%3E", "not one of"),
                             ("?day=100&cal=hebrew", "no date"), ("?day=&cal=", "not a Day Number"),
                             ("?day=1e3", "not a Day Number"), ("?day=%00", "not a Day Number")]:
            self.open(query)
            assert words in self.text("refusal"), (query, self.text("refusal"))
            assert len(self.rows()) == len(self.shown()) + 1, query

    def thousand_days(self):
        self.open("?day=2451545&cal=jd")
        step = 9_999_999 // SAMPLE
        days = [min(i * step + (i * 7919) % step, 9_999_999) for i in range(SAMPLE)] + [0, 9_999_999]
        got = self.js("""
            const input = document.getElementById('date');
            const out = [];
            for (const day of arguments[0]) {
                input.value = String(day);
                input.dispatchEvent(new Event('input'));
                out.push([...document.querySelectorAll('#rows .row')].map(b => b.dataset.text));
            }
            return out;""", days)
        shown = self.shown()
        out = native(["--format", "text", "--calendars", ",".join(shown)], "".join(f"{d}\n" for d in days))
        records = out.rstrip("\n").split("\n")
        want, current = [], None
        for line in records:
            if line == "":
                continue
            if not line.startswith(" "):
                current = [[line]]
                want.append(current)
            elif line.startswith("   ") and len(current) > 1:
                current[-1].append(line)
            else:
                current.append([line])
        want = [["\n".join(r) for r in rec] for rec in want]
        bad = [(days[i], g, w) for i, (g, w) in enumerate(zip(got, want)) if g != w]
        assert len(got) == len(days) and not bad, bad[:2]

    def copying(self):
        self.open("?day=2451545&cal=hebrew")
        shown = ",".join(self.shown())
        for fmt in ("text", "csv", "json"):
            self.d.find_element(By.CSS_SELECTOR, f"[data-format='{fmt}']").click()
            got = self.d.find_element(By.ID, "copy-out").get_attribute("value")
            feasts = [] if fmt == "text" else ["--feasts", "gregorian"]
            assert got == native(["--format", fmt, *feasts, "--calendars", shown], "2451545\n"), fmt
            assert self.text("copy-status"), fmt
        self.d.find_element(By.ID, "month-numbers").click()
        self.d.find_element(By.CSS_SELECTOR, "[data-format='text']").click()
        got = self.d.find_element(By.ID, "copy-out").get_attribute("value")
        assert got == native(["--format", "text", "--no-month-numbers", "--calendars", shown], "2451545\n")

    def feasts(self):
        self.open("?day=2451658&cal=gregorian")  # Easter Sunday 2000
        facts = lambda: dict(zip([e.text for e in self.d.find_elements(By.CSS_SELECTOR, "#feast-facts dt")],
                                 [e.text for e in self.d.find_elements(By.CSS_SELECTOR, "#feast-facts dd")]))
        want = json.loads(native(["--format", "json", "--feasts", "gregorian", "--calendars", "jd"], "2451658\n"))["feasts"]
        got = facts()
        assert got["Sunday"] == f"{want['sunday']} ({want['sundayLatin']})", got
        assert got["Roman date"] == want["roman"] and got["Golden number"] == str(want["goldenNumber"]), got
        assert got["Easter of 2000"] == "23 April 2000, Day 2451658", got
        assert got["Dominical letters"] == want["dominicalLetters"], got
        Select(self.d.find_element(By.ID, "reckoning")).select_by_value("julian")
        want = json.loads(native(["--format", "json", "--feasts", "julian", "--calendars", "jd"], "2451658\n"))["feasts"]
        got = facts()
        assert got["Easter of 2000"] == f"{self.key_text('julian/anno-domini', want['easter'])}, Day {want['easter']}", got
        assert got["Sunday"] == "not a named Sunday" if want["sunday"] is None else want["sunday"] in got["Sunday"], got
        # A Western region by the reckoning in force there, walking on.
        Select(self.d.find_element(By.ID, "reckoning")).select_by_value("western/gb")
        self.d.find_element(By.CSS_SELECTOR, "#units [data-unit='century'][data-sign='-1']").click()
        day = self.day()
        want = json.loads(native(["--format", "json", "--feasts", "western/gb", "--calendars", "jd"], f"{day}\n"))["feasts"]
        got = facts()
        assert got[f"Easter of {want['year']}"].endswith(f"Day {want['easter']}"), got
        assert got["Roman date"] == want["roman"], got
        self.d.find_element(By.ID, "feasts").screenshot(os.path.join(SHOTS, "feasts.png"))

    def key_text(self, key, day):
        return native(["--to", key], f"{day}\n").strip()

    def rows_select(self):
        self.open("?day=2451545&cal=gregorian")
        coptic = "#rows .row[data-key='coptic/diocletian']"
        self.d.find_element(By.CSS_SELECTOR, coptic).send_keys(Keys.ENTER)
        assert self.js("return window.veskPage.cal") == "coptic/diocletian"
        assert self.d.find_element(By.ID, "date").get_attribute("value") == \
            self.key_text("coptic/diocletian", 2451545)
        assert self.d.find_element(By.CSS_SELECTOR, coptic).get_attribute("aria-pressed") == "true"
        assert self.d.switch_to.active_element.get_attribute("data-key") == "coptic/diocletian", "focus lost"
        self.d.switch_to.active_element.send_keys(Keys.ARROW_DOWN)
        assert self.d.switch_to.active_element.get_attribute("data-key") == "islamic/astronomical-16"
        self.d.switch_to.active_element.send_keys(Keys.ARROW_UP, Keys.ARROW_UP)
        assert self.d.switch_to.active_element.get_attribute("data-key") == "byzantine/alexander-tishrin"
        self.open("?day=100&cal=gregorian")
        self.d.find_element(By.CSS_SELECTOR, "#rows .row[data-key='hebrew']").click()
        assert self.js("return window.veskPage.cal") == "gregorian" and self.text("walk-status")

    def field_reads_back(self):
        # Every calendar, variant and region: the date the page writes into
        # the field is read back as the same day.
        for day in (1000000, 1448638, 2299161, 2360651, 2361221, 2451545, 3000000):
            self.open(f"?day={day}&cal=jd")
            bad = self.js("""
                const page = window.veskPage, bad = [];
                for (const c of page.catalog.calendars) for (const v of c.variants) {
                    page.choose(v.key);
                    if (page.cal !== v.key) continue;
                    const text = document.getElementById('date').value;
                    const r = page.vesk.read(v.key, text);
                    if (!r.ok || r.day !== arguments[0]) bad.push([v.key, text, r.error]);
                }
                return bad;""", day)
            assert bad == [], (day, bad[:5])

    def keyboard(self):
        self.open("?day=2451545&cal=gregorian")
        seen = []
        body = self.d.find_element(By.TAG_NAME, "body")
        body.send_keys(Keys.TAB)
        for _ in range(120):
            el = self.d.switch_to.active_element
            ident = self.js("const e = arguments[0]; const d = e.dataset;"
                            " return e.id || d.key || (d.unit ? d.unit + d.sign : '') || d.format"
                            " || e.textContent.trim().slice(0, 20)", el)
            if seen and ident == seen[0]:
                break
            seen.append(ident)
            outline = self.js("return getComputedStyle(arguments[0]).outlineStyle", el)
            assert outline != "none", f"no visible focus on {ident}"
            el.send_keys(Keys.TAB)
        for want in ["calendar", "date", "month-numbers", "day1", "century-1", "save", "back", "reset",
                     "jd", "gregorian", "western/gb", "permalink", "text", "json", "copy-out"]:
            assert want in seen, f"{want} is not reached by Tab: {seen}"
        order = [seen.index(w) for w in ["calendar", "date", "jd", "day-1", "save", "year-start", "permalink", "copy-out"]]
        assert order == sorted(order), seen

    def accessibility(self):
        self.open("?day=2451545&cal=gregorian")
        unnamed = self.js("""
            const named = (e) => {
                if (e.getAttribute('aria-label')) return true;
                if (e.labels && e.labels.length) return true;
                return e.textContent.trim() !== '';
            };
            return [...document.querySelectorAll('button, input, select, textarea, a[href]')]
                .filter(e => !named(e)).map(e => e.outerHTML.slice(0, 80));""")
        assert unnamed == [], unnamed
        facts = self.js("""return {
            lang: document.documentElement.lang,
            h1: document.querySelectorAll('h1').length,
            main: document.querySelectorAll('main').length,
            status: [...document.querySelectorAll('[role=status]')].map(e => e.id),
            pressed: document.querySelectorAll('#rows .row[aria-pressed=true]').length,
            described: document.getElementById('date').getAttribute('aria-describedby'),
            groups: [...document.querySelectorAll('[role=group]')].map(e => e.getAttribute('aria-label')),
            headings: [...document.querySelectorAll('h1,h2,h3')].map(h => +h.tagName[1]),
            tabindex: document.querySelectorAll('[tabindex]').length,
        }""")
        assert facts["lang"] == "en" and facts["h1"] == 1 and facts["main"] == 1, facts
        assert {"refusal", "walk-status", "copy-status"} <= set(facts["status"]), facts
        assert facts["pressed"] == 1 and "refusal" in facts["described"], facts
        assert all(facts["groups"]) and len(facts["groups"]) >= 2, facts
        assert all(b - a <= 1 for a, b in zip(facts["headings"], facts["headings"][1:])), facts
        assert facts["tabindex"] == 0, "focus order is the document's"

    def layouts(self):
        for name, metrics in [("narrow-320", {"width": 320, "height": 900, "deviceScaleFactor": 1}),
                              ("zoom-200", {"width": 550, "height": 700, "deviceScaleFactor": 2})]:
            self.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {**metrics, "mobile": False})
            self.open("?day=2451545&cal=uighur")
            wide = self.js("return document.documentElement.scrollWidth - document.documentElement.clientWidth")
            assert wide <= 0, f"{name}: {wide} px wider than the window"
            self.shot(name)
        self.d.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def schemes(self):
        colours = {}
        for scheme in ("light", "dark"):
            self.d.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                   {"features": [{"name": "prefers-color-scheme", "value": scheme}]})
            self.open("?day=2451545&cal=hebrew")
            colours[scheme] = self.js("return getComputedStyle(document.body).backgroundColor")
            self.shot(scheme)
        self.d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
        assert colours["light"] != colours["dark"], colours


def main():
    server = Server()
    driver = browser()
    checks = Checks(driver, server)
    try:
        for name, f in [
            ("load over http: rows as vesk-convert, no failed request, within 1 MB", checks.loads),
            ("load from file://", checks.from_file),
            ("typed dates in several calendars, refusals under the field", checks.typing),
            ("walking by every unit, by buttons and by keys", checks.walking),
            ("saved days and the total jump", checks.saved_and_total),
            ("permalinks, good and bad", checks.permalinks),
            (f"rows of {SAMPLE} days against vesk-convert", checks.thousand_days),
            ("copy as text, CSV and JSON in vesk-convert's formats", checks.copying),
            ("the day's feasts and the year's computus by each reckoning", checks.feasts),
            ("a row makes its calendar the current one", checks.rows_select),
            ("the field's date reads back as the day in every calendar", checks.field_reads_back),
            ("keyboard only: every control by Tab, in order, focus visible", checks.keyboard),
            ("accessibility structure: names, roles, headings", checks.accessibility),
            ("320 px wide and 200 % zoom without sideways scrolling", checks.layouts),
            ("light and dark colour schemes", checks.schemes),
        ]:
            checks.run(name, f)
    finally:
        driver.quit()
        server.close()
    print(f"browser: {'all passed' if checks.failures == 0 else f'{checks.failures} failed'}; "
          f"screenshots in {SHOTS}")
    return 0 if checks.failures == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
