"""python3-convertdate as an independent oracle for the calendars it has.

How its calendars meet the variants here:
- gregorian, julian: proleptic, astronomical years (0 is 1 BC), as
  'gregorian' and 'julian/anno-domini'.
- islamic: the tabular calendar with epoch Julian Date 1948439.5, i.e.
  1 Muharram 1 = day 1948440 (the civil epoch, a Friday), and leap years
  (11y + 14) mod 30 < 11: 2, 5, 7, 10, 13, 16, 18, 21, 24, 26, 29 of the
  cycle, the scheme with 16. That is 'islamic/civil-16'; 'islamic/
  astronomical-16' is the same a day earlier (convertdate's date of the
  next day). The 15 schemes have no counterpart there.
- coptic: the era of Diocletian (the era of the Martyrs), epoch Julian Date
  1825029.5, 1 Thout 1 = day 1825030, leap years y mod 4 = 3: both
  'coptic/diocletian' and 'coptic/martyrs'; months Thout .. Mesori and the
  little month 13 in the same order as here.
- hebrew: months numbered from Nisan (1) to Adar (12) and Veadar (13);
  here from Tishri (1): convertdate month m is position m - 6 for Tishri ..
  Adar (7..12), 7 for Veadar and m + 7 for Nisan .. Elul (1..6).

convertdate reads and gives Julian Dates, which begin at noon: the day
number n starts at n - 0.5.
"""

import numpy as np
import pytest
from convertdate import coptic, gregorian, hebrew, islamic, julian

import vesk

SPREAD = np.arange(0, vesk.LAST_DAY + 1, 61)
HEBREW_SPREAD = np.concatenate([
    np.arange(347998, vesk.LAST_DAY + 1, 997),
    np.arange(2_400_000, 2_400_000 + 19 * 385 * 4),  # four whole cycles, every day
])

TO_HEBREW = {7: 1, 8: 2, 9: 3, 10: 4, 11: 5, 12: 6, 13: 7, 1: 8, 2: 9, 3: 10, 4: 11, 5: 12, 6: 13}
FROM_HEBREW = {here: there for there, here in TO_HEBREW.items()}

ORACLES = [
    # variant, convertdate module, day shift, month there -> month here
    ("gregorian", gregorian, 0, None),
    ("julian/anno-domini", julian, 0, None),
    ("islamic/civil-16", islamic, 0, None),
    ("islamic/astronomical-16", islamic, 1, None),
    ("coptic/diocletian", coptic, 0, None),
    ("coptic/martyrs", coptic, 0, None),
    ("hebrew", hebrew, 0, TO_HEBREW),
]


def their_date(module, day, shift, months):
    year, month, d = module.from_jd(int(day) + shift - 0.5)
    return d, months[month] if months else month, year


@pytest.mark.parametrize("variant,module,shift,months", ORACLES)
def test_dates_agree_with_convertdate(variant, module, shift, months):
    days = HEBREW_SPREAD if module is hebrew else SPREAD
    columns = vesk.to_date(variant, days)
    assert columns.ok.all()
    ours = np.stack([columns.day, columns.month, columns.year], axis=1)
    wrong = [(int(day), tuple(ours[i]), their_date(module, day, shift, months))
             for i, day in enumerate(days)
             if tuple(ours[i]) != their_date(module, day, shift, months)]
    assert wrong == [], wrong[:5]


@pytest.mark.parametrize("variant,module,shift,months", ORACLES)
def test_days_agree_with_convertdate(variant, module, shift, months):
    days = (HEBREW_SPREAD if module is hebrew else SPREAD)[::3]
    columns = vesk.to_date(variant, days)
    back = {v: k for k, v in months.items()} if months else None
    for day, d, m, y in zip(days, columns.day, columns.month, columns.year):
        there = module.to_jd(int(y), back[m] if back else int(m), int(d)) + 0.5 - shift
        assert there == day, (variant, day)


def test_hebrew_years_agree_with_convertdate():
    for year in range(1, 26000, 7):
        first = vesk.to_day("hebrew", 1, 1, year)
        days = vesk.to_day("hebrew", 1, 1, year + 1) - first
        assert days == hebrew.year_days(year), year
        assert vesk.to_date("hebrew", first).hebrew_year_length == days
        assert vesk.is_leap_year("hebrew", year) == hebrew.leap(year), year


def test_leap_years_agree_with_convertdate():
    for year in range(-4000, 20000, 3):
        assert vesk.is_leap_year("gregorian", year) == gregorian.isleap(year), year
        assert vesk.is_leap_year("julian", year) == julian.leap(year), year
        assert vesk.is_leap_year("islamic/civil-16", year) == islamic.leap(year), year
        assert vesk.is_leap_year("coptic", year) == coptic.is_leap(year), year


def test_the_scheme_of_15_differs_only_in_the_sixteenth_year():
    # Year 15 of the cycle is leap instead of 16: from 30 Dhu'l-hijja 15 to
    # the end of year 16 the 15 scheme is a day ahead of convertdate.
    columns = vesk.to_date("islamic/civil-15", SPREAD)
    for i, day in enumerate(SPREAD):
        ours = (columns.day[i], columns.month[i], columns.year[i])
        if ours == their_date(islamic, day, 0, None):
            continue
        cycle_year = (int(columns.year[i]) - 1) % 30 + 1
        assert cycle_year == 16 or ours[:2] == (30, 12) and cycle_year == 15, (day, ours)
