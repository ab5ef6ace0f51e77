"""The page's speed in headless Chromium: the first render (from the start of
the navigation to the rows on the page, the library compiled and run) and the
recomputed screen of one keystroke in the date field (read, convert, the
rows redrawn and laid out), with the page's size.

    python3 bench/web/bench_web.py SITE_DIR [LOADS] [KEYSTROKES]
"""

import os
import shutil
import statistics
import sys

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

SITE = os.path.abspath(sys.argv[1])
LOADS = int(sys.argv[2]) if len(sys.argv) > 2 else 30
KEYS = int(sys.argv[3]) if len(sys.argv) > 3 else 2000

options = webdriver.ChromeOptions()
options.binary_location = shutil.which("chromium")
for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
          "--window-size=1100,1400"):
    options.add_argument(a)
driver = webdriver.Chrome(service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"),
                          options=options)


def summary(name, values):
    values = sorted(values)
    p95 = values[min(len(values) - 1, int(len(values) * 0.95))]
    print(f"{name:40s} median {statistics.median(values):8.3f} ms   p95 {p95:8.3f} ms   "
          f"max {values[-1]:8.3f} ms   ({len(values)} runs)")


try:
    size = sum(os.path.getsize(os.path.join(SITE, f)) for f in ("index.html", "style.css", "vesk-wasm.js"))
    print(f"{'page and library':40s} {size} bytes ({size / 1e6:.3f} MB)")
    url = "file://" + os.path.join(SITE, "index.html") + "?day=2451545&cal=hebrew"
    first = []
    for _ in range(LOADS):
        driver.get(url)
        WebDriverWait(driver, 10).until(
            lambda d: d.execute_script("return performance.getEntriesByName('vesk-first-render').length"))
        first.append(driver.execute_script(
            "return performance.getEntriesByName('vesk-first-render')[0].startTime"))
    summary("first render (file://)", first)

    times = driver.execute_script("""
        const input = document.getElementById('date');
        const texts = ['1 Nisan 5784', '23 Tebeth 5760', '12 Tishri 5760', '30 Heshvan 5761', '1 Adar 5700'];
        const out = [];
        for (let i = 0; i < arguments[0]; ++i) {
            const t0 = performance.now();
            input.value = texts[i % texts.length];
            input.dispatchEvent(new Event('input'));
            void document.getElementById('rows').offsetHeight;  // the layout too
            out.push(performance.now() - t0);
        }
        return out;""", KEYS)
    summary("keystroke: read, rows, layout", times)
    walk = driver.execute_script("""
        const out = [];
        for (let i = 0; i < arguments[0]; ++i) {
            const t0 = performance.now();
            window.veskPage.walk(['day', 'month', 'year'][i % 3], i % 2 ? 1 : -1);
            void document.getElementById('rows').offsetHeight;
            out.push(performance.now() - t0);
        }
        return out;""", KEYS // 2)
    summary("walk by a unit: jump, rows, layout", walk)
finally:
    driver.quit()
