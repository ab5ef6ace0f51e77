"""The calendars of the library only against python3-convertdate and
Python's own ISO weeks, day by day in both directions.

How convertdate's calendars meet the variants here:
- french_republican with method 'romme': the sextile years III, VII, XI as
  they were, then 16 and from XX years divisible by 4 except the centuries
  not divisible by 400. 'french/romme' is the arithmetic rule from year I
  (divisible by 4 except 100, 200, 300 of each 400, and 4000): four leap
  years before XX on both sides (4, 8, 12, 16 against 3, 7, 11, 16), so
  both open year XX on the same day, and the same years are sextile up to 3999;
  from 4000 on the 4000 rule, which convertdate lacks, parts them. Where the
  two disagree on a day, convertdate disagrees with itself: its to_jd and
  from_jd open the years 101 to 112 of each century after a common one
  (101, 201, 301, 501 ...) a day before its own leap() allows (year 100 is
  common there too); by first principles those years open a year of 365
  days after 1 Vendemiaire C, and those years are left out.
- armenian: the 365-day year from 11 July 552, months 1..12 and 13 the
  epagomenal days, as here; convertdate refuses days before the epoch.
- mayan: the long count from Julian Date 584282.5 (day 584283, the GMT
  correlation), for days from the epoch on.
- indian_civil: the Saka year from 22 March (21 in a leap year).
convertdate reads and gives Julian Dates, which begin at noon: the day
number n starts at n - 0.5.
"""

import datetime
import os

import numpy as np
from convertdate import armenian, french_republican, indian_civil, mayan

import vesk

# The sanitizers' run thins every sample, as it thins the full-range sweeps.
THIN = max(1, int(os.environ.get("VESK_SWEEP_STEP", "1")))
SPREAD = np.arange(0, vesk.LAST_DAY + 1, 61 * THIN)
ROMME_FIRST_COMMON_DAY = vesk.to_day("french/romme", 1, 1, 20)
ROMME_LAST_COMMON_DAY = vesk.to_day("french/romme", 1, 1, 4000) - 1


def agree(variant, days, theirs):
    columns = vesk.to_date(variant, days)
    assert columns.ok.all()
    wrong = [(int(day), (int(columns.day[i]), int(columns.month[i]), int(columns.year[i])),
              theirs(int(day)))
             for i, day in enumerate(days)
             if (columns.day[i], columns.month[i], columns.year[i]) != theirs(int(day))]
    assert wrong == [], wrong[:5]
    for day, d, m, y in list(zip(days, columns.day, columns.month, columns.year))[::7]:
        assert vesk.to_day(variant, int(d), int(m), int(y)) == day


def convertdate_misreads(year):
    return year % 100 in range(1, 13) and (year // 100) % 4 != 0


def test_romme_agrees_with_convertdate_from_year_20_to_3999():
    days = np.concatenate([
        np.arange(ROMME_FIRST_COMMON_DAY, ROMME_LAST_COMMON_DAY + 1, 17 * THIN),
        np.arange(ROMME_FIRST_COMMON_DAY, ROMME_FIRST_COMMON_DAY + 4 * 366),
    ])
    years = vesk.to_date("french/romme", days).year
    days = days[[not convertdate_misreads(int(y)) for y in years]]

    def theirs(day):
        y, m, d = french_republican.from_jd(day - 0.5, method="romme")
        return d, m, y

    agree("french/romme", days, theirs)
    for year in range(20, 4000, THIN):
        assert vesk.is_leap_year("french/romme", year) == french_republican.leap(year, "romme")


def test_romme_and_convertdate_part_only_where_their_rules_do():
    # Years I to XIX: the sextile years 4, 8, 12, 16 against 3, 7, 11, 16.
    for year in range(1, 20):
        assert vesk.is_leap_year("french/romme", year) == (year % 4 == 0), year
        assert french_republican.leap(year, method="romme") == (year in (3, 7, 11, 16)), year
    # Year 4000 is common here, sextile there.
    assert not vesk.is_leap_year("french/romme", 4000)
    assert french_republican.leap(4000, method="romme")


def test_armenian_agrees_with_convertdate():
    epoch = vesk.era_first_day("armenian")
    days = np.concatenate([SPREAD[SPREAD >= epoch], np.arange(epoch, epoch + 3 * 365)])

    def theirs(day):
        y, m, d = armenian.from_jd(day - 0.5)
        return d, m, y

    agree("armenian", days, theirs)


def test_the_long_count_agrees_with_convertdate():
    epoch = vesk.era_first_day("mayan/584283")
    assert epoch == 584283
    days = np.concatenate([SPREAD[SPREAD >= epoch], np.arange(epoch, epoch + 2 * 7200)])

    def theirs(day):
        b, k, t, u, n = mayan.from_jd(day - 0.5)
        return n + 1, u + 1, 400 * b + 20 * k + t

    agree("mayan/584283", days, theirs)
    # The other correlation is the same count two days later.
    first = vesk.to_date("mayan/584283", SPREAD[SPREAD >= epoch])
    second = vesk.to_date("mayan/584285", SPREAD[SPREAD >= epoch] + 2)
    assert (first.day == second.day).all() and (first.month == second.month).all()
    assert (first.year == second.year).all()


def test_indian_national_agrees_with_convertdate():
    def theirs(day):
        y, m, d = indian_civil.from_jd(day - 0.5)
        return d, m, y

    agree("indian-national", SPREAD[SPREAD >= 1721426], theirs)


def test_iso_weeks_agree_with_python():
    first, last = 1721426, 1721426 + datetime.date.max.toordinal() - 1
    days = np.concatenate([np.arange(first, last + 1, 13 * THIN), np.arange(2451545 - 4000, 2451545 + 4000)])

    def theirs(day):
        y, w, d = datetime.date.fromordinal(day - 1721425).isocalendar()
        return d, w, y

    agree("iso-week", days, theirs)
    for year in range(1, 10000, THIN):
        weeks = datetime.date(year, 12, 28).isocalendar()[1]
        assert vesk.is_leap_year("iso-week", year) == (weeks == 53), year
