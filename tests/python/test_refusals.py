"""Refused dates and days: vesk.DateError with the library's status and the
program's own sentence, and sentences of the module's own where the library
has none."""

import pytest

import vesk
from conftest import SPREAD
from test_arrays import date_grid


def test_refused_dates_carry_the_library_status_and_sentence(probe, variant):
    days, months, years = (list(map(int, column)) for column in date_grid(variant))
    answers = probe.ask([f"day {variant} {d} {m} {y}" for d, m, y in zip(days, months, years)])
    refused = 0
    for d, m, y, answer in zip(days, months, years, answers):
        head, sentence = answer.split(" | ")
        status, day = map(int, head.split())
        if status == vesk.Status.VALID:
            assert vesk.to_day(variant, d, m, y) == day
            continue
        refused += 1
        with pytest.raises(vesk.DateError) as error:
            vesk.to_day(variant, d, m, y)
        e = error.value
        assert (e.status, e.variant, e.date, e.day_number) == (status, variant, (d, m, y), None)
        assert isinstance(e.status, vesk.Status) and isinstance(e, ValueError)
        if sentence:
            assert str(e) == sentence, (variant, d, m, y)
        else:
            assert str(e).endswith(".") and len(str(e)) > 20, (variant, d, m, y, str(e))
    assert refused > 0 or variant == "jd"


@pytest.mark.parametrize("calendar,date,status,sentence", [
    ("gregorian", (29, 2, 1900), "NOT_LEAP_YEAR",
     "Since this is not a leap year, the month February has only 28 days"),
    ("gregorian", (31, 4, 2000), "DAY_BEYOND_MONTH", "The month April has only 30 days."),
    ("gregorian", (1, 1, -4713), "TOO_EARLY", "This date is too early."),
    ("gregorian", (1, 1, 22667), "TOO_LATE", "This date is too late."),
    ("hebrew", (30, 2, 5761), "HESHVAN_SHORT", "In this year the month Heshvan has only 29 days."),
    ("hebrew", (30, 3, 5761), "KISLEV_SHORT", "In this year the month Kislev has only 29 days."),
    ("hebrew", (1, 7, 5761), "MONTH_ABSENT",
     "Since this year is not a leap year, the month Ve-Adar does not occur."),
    ("uighur", (30, 2, 736), "MONTH_OF_29_DAYS", "In this year the month Ikindi has only 29 days."),
    ("coptic", (6, 13, 4), "NOT_LEAP_YEAR",
     "Since this is not a leap year, the month Nisa has only 5 days"),
    ("gregorian", (1, 13, 2000), "NOT_REPRESENTABLE",
     "The Gregorian calendar has no month 13; its months are 1 to 12."),
    ("gregorian", (0, 1, 2000), "NOT_REPRESENTABLE", "The day of the month must be 1 or more."),
    ("jd", (vesk.LAST_DAY + 1, 0, 0), "TOO_LATE", "This date is too late."),
])
def test_sentences_of_refused_dates(calendar, date, status, sentence):
    with pytest.raises(vesk.DateError, match="^" + sentence.replace(".", r"\.") + "$") as error:
        vesk.to_day(calendar, *date)
    assert error.value.status == vesk.Status[status]


@pytest.mark.parametrize("calendar,day,sentence", [
    ("gregorian", -1, "Day -1 is outside the days 0 to 9999999."),
    ("islamic", vesk.LAST_DAY + 1, "Day 10000000 is outside the days 0 to 9999999."),
    ("hebrew", 347997, "The Hebrew calendar does not reach day 347997."),
    ("gregorian", 2**80, f"Day {2**80} is outside the days 0 to 9999999."),
])
def test_refused_days(calendar, day, sentence):
    with pytest.raises(vesk.DateError) as error:
        vesk.to_date(calendar, day)
    assert str(error.value) == sentence
    assert error.value.status == vesk.Status.NOT_REPRESENTABLE
    assert error.value.day_number == (day if abs(day) < 2**31 else None)
    assert error.value.date is None


@pytest.mark.parametrize("part", [(2**31, 1, 2000), (1, -2**31 - 1, 2000), (1, 1, 10**30)])
def test_dates_beyond_32_bits_are_refused(part):
    with pytest.raises(vesk.DateError, match="beyond the range") as error:
        vesk.to_day("gregorian", *part)
    assert error.value.status == vesk.Status.NOT_REPRESENTABLE


@pytest.mark.parametrize("calendar,day,unit,count,status,last,sentence", [
    ("gregorian", vesk.LAST_DAY, "day", 1, "NOT_REPRESENTABLE", vesk.LAST_DAY,
     "The jump leaves the days 0 to 9999999."),
    ("gregorian", vesk.LAST_DAY - 3, "day", 5, "NOT_REPRESENTABLE", vesk.LAST_DAY,
     "The jump leaves the days 0 to 9999999."),
    ("gregorian", 2451940, "month", 1, "NOT_REPRESENTABLE", 2451940,  # 30 January 2001
     "The month after has no day 30."),
    ("gregorian", 2452000, "month", -1, "NO_SUCH_DAY_EARLIER", 2452000,  # 31 March 2001
     "The month before has no day 31."),
    ("gregorian", 2451604, "year", 1, "NOT_LEAP_YEAR", 2451604,  # 29 February 2000
     "Since this is not a leap year, the month February has only 28 days"),
    ("jd", 9999950, "month", 1, "TOO_LATE", 9999950, "This date is too late."),
])
def test_refused_jumps_name_the_last_day_reached(calendar, day, unit, count, status, last,
                                                 sentence):
    with pytest.raises(vesk.DateError) as error:
        vesk.jump(calendar, day, unit, count)
    e = error.value
    assert (e.status, e.day_number, str(e)) == (vesk.Status[status], last, sentence)
    assert e.date == tuple(vesk.to_date(calendar, last))


def test_a_refusal_is_a_value_error_with_its_status():
    try:
        vesk.to_day("islamic/civil-15", 30, 12, 16)
    except ValueError as e:
        assert type(e) is vesk.DateError
        assert e.status is vesk.Status.NOT_LEAP_YEAR and e.status == 2
        assert e.variant == "islamic/civil-15"
    else:
        pytest.fail("no refusal")
    assert vesk.DateError.__doc__.startswith("A date or day")
