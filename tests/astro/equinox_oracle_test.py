"""The equinox tables against python3-convertdate, with a referee.

convertdate computes the same three reckonings by its own routes over PyMeeus
(the complete VSOP87D series): french_republican's default method is
'equinox', persian is the Iranian rule (true noon at 52.5 degrees east),
bahai is the Tehran sunset rule. Where it and the tables disagree, a referee
built here from first principles on PyMeeus decides: the equinox in TT,
Delta T by the Espenak-Meeus polynomials, apparent solar time from the
Greenwich apparent sidereal time less the sun's apparent right ascension,
and sunset at Tehran where the sun's centre is at -0 deg 50'. The referee
must agree with the tables in every year, save where its equinox lies within
a few seconds of the boundary.

Why convertdate differs, as the referee shows:
- french_republican counts the day from midnight at Greenwich in
  Terrestrial Time: no Paris meridian (9 min 21 s), no apparent time (7 1/2
  min in September) and no Delta T (hours, centuries ahead).
- persian reaches the apparent time by its own path; it gives the next day
  in years 1243 - 1276 (1864 - 1897), where the equinox came hours before
  noon (1271: 20 March 1892, 03:22 UT), so those are its faults.
- bahai compares the equinox in TT with a sunset in UT, so it drifts by
  Delta T ahead; it also pins 2059 to 20 March by hand.

  equinox_oracle_test.py DUMPER
Exit status 77: convertdate or PyMeeus is missing here.
"""

import math
import subprocess
import sys

try:
    from convertdate import bahai, french_republican, persian
    from pymeeus.Coordinates import (ecliptical2equatorial, nutation_longitude,
                                     true_obliquity)
    from pymeeus.Epoch import Epoch
    from pymeeus.Sun import Sun
except ImportError as missing:
    print(f"skipped: {missing}")
    sys.exit(77)

PARIS = 2 + 20 / 60 + 14 / 3600
IRAN = 52.5
TEHRAN_LAT = 35 + 41 / 60 + 46 / 3600
TEHRAN_LON = 51 + 25 / 60 + 23 / 3600
SUNSET = -50 / 60
NEAR = 10.0  # seconds: the referee's own error against the tables' theory
LAST_PYMEEUS_YEAR = 3000  # PyMeeus' equinoxes stop there


def delta_t_days(jde):
    y = 2000 + (jde - 2451545.0) / 365.2425
    year = math.floor(y)
    month = min(12, math.floor((y - year) * 12) + 1)
    return Epoch.tt2ut(year, month) / 86400


def sun(jde):
    e = Epoch(jde)
    lam, beta, _ = Sun.apparent_geocentric_position(e)
    eps = true_obliquity(e)
    alpha, dec = ecliptical2equatorial(lam, beta, eps)
    return float(alpha), float(dec), float(eps), float(nutation_longitude(e))


def hour_angle(ut, jde, longitude):
    """The true sun's local hour angle in degrees, (-180, 180]."""
    alpha, dec, eps, dpsi = sun(jde)
    gast = Epoch(ut).apparent_sidereal_time(eps, dpsi) * 360
    h = (gast + longitude - alpha) % 360
    return (h - 360 if h > 180 else h), dec


def local_apparent(jde, longitude):
    """Local apparent time as a Julian Date: whole numbers are true noon."""
    ut = jde - delta_t_days(jde)
    h, _ = hour_angle(ut, jde, longitude)
    local_mean = ut + longitude / 360
    noon = round(local_mean)
    value = noon + h / 360
    if value - local_mean > 0.5:
        value -= 1
    if local_mean - value > 0.5:
        value += 1
    return value


def equinox(year, season):
    return Sun.get_equinox_solstice(year, season).jde()


def referee_french(year):
    x = local_apparent(equinox(year + 1791, "autumn"), PARIS) + 0.5
    day = math.floor(x)
    return day, min(x - day, day + 1 - x) * 86400


def referee_solar_hijri(year):
    x = local_apparent(equinox(year + 621, "spring"), IRAN)
    return math.floor(x) + 1, abs(x - round(x)) * 86400


def tehran_sunset(day):
    """Sunset in UT (Julian Date) on Julian Day Number `day`."""
    t = day + 0.25 - TEHRAN_LON / 360
    phi = math.radians(TEHRAN_LAT)
    for _ in range(6):
        jde = t + delta_t_days(t)
        h, dec = hour_angle(t, jde, TEHRAN_LON)
        d = math.radians(dec)
        h0 = math.degrees(math.acos((math.sin(math.radians(SUNSET)) - math.sin(phi) * math.sin(d))
                                    / (math.cos(phi) * math.cos(d))))
        t += (h0 - h) / 360.98564736629
    return t


def referee_bahai(year):
    jde = equinox(year + 1843, "spring")
    ut = jde - delta_t_days(jde)
    civil = math.floor(ut + 0.5 + TEHRAN_LON / 360)
    sunset = tehran_sunset(civil)
    return (civil if ut <= sunset else civil + 1), abs(ut - sunset) * 86400


def jdn(jd):
    return math.floor(jd + 0.5)


RECKONINGS = {
    # name: (convertdate's first day of a year, referee, Gregorian year of year 1)
    "french": (lambda y: jdn(french_republican.to_jd(y, 1, 1)), referee_french, 1792),
    "solar-hijri": (lambda y: jdn(persian.to_jd(y, 1, 1)), referee_solar_hijri, 622),
    "bahai-tehran": (lambda y: jdn(bahai.to_jd(y, 1, 1)), referee_bahai, 1844),
}


def main():
    out = subprocess.run([sys.argv[1]], check=True, capture_output=True, text=True).stdout
    tables = {}
    for line in out.splitlines():
        name, year, day = line.split()
        tables.setdefault(name, {})[int(year)] = int(day)
    failures = []
    unsettled = []  # the referee's equinox within NEAR of the boundary
    for name, (oracle, referee, first) in RECKONINGS.items():
        table = tables[name]
        years = [y for y in table if y + first - 1 < LAST_PYMEEUS_YEAR]
        disagreements = 0
        for year in years:
            if oracle(year) == table[year]:
                continue
            disagreements += 1
            day, margin = referee(year)
            if day != table[year]:
                (failures if margin > NEAR else unsettled).append(
                    f"{name} {year}: table {table[year]}, convertdate {oracle(year)}, "
                    f"referee {day} ({margin:.1f} s from the boundary)")
        print(f"{name}: {len(years)} years, convertdate differs in {disagreements}")
    # The referee over every year of the French and Solar Hijri tables too,
    # not only where convertdate differs: it is cheap there.
    for name in ("french", "solar-hijri"):
        _, referee, first = RECKONINGS[name]
        for year, expected in tables[name].items():
            if year + first - 1 >= LAST_PYMEEUS_YEAR:
                continue
            day, margin = referee(year)
            if day != expected:
                (failures if margin > NEAR else unsettled).append(
                    f"{name} {year}: table {expected}, referee {day} "
                    f"({margin:.1f} s from the boundary)")
    for u in unsettled:
        print("too near to settle:", u)
    for f in failures:
        print("FAILED:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
