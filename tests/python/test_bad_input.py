"""Arguments of the wrong kind or value: TypeError or ValueError with a
message that says which argument, never a crash or a silent value."""

import numpy as np
import pytest

import vesk

DAY = 2451545


class Indexable:
    def __index__(self):
        return DAY


@pytest.mark.parametrize("calendar,error", [
    (None, TypeError), (1, TypeError), (1.5, TypeError), (b"gregorian", TypeError),
    (["gregorian"], TypeError), ("", ValueError), ("gregorain", ValueError),
    ("islamic/civil-17", ValueError), ("islamic/", ValueError), ("/civil-15", ValueError),
    ("gregorian\0", ValueError), ("\udcff", UnicodeEncodeError),
])
def test_bad_calendars(calendar, error):
    with pytest.raises(error, match="calendar|variant|encode"):
        vesk.to_date(calendar, DAY)
    with pytest.raises(error):
        vesk.to_day(calendar, 1, 1, 2000)
    with pytest.raises(error):
        vesk.month_names(calendar)


@pytest.mark.parametrize("calendar,variant,error", [
    ("islamic", 0, ValueError), ("islamic", 5, ValueError), ("islamic", -1, ValueError),
    ("islamic", 2**70, ValueError), ("islamic", "civil-17", ValueError),
    ("islamic", "julian/spanish-era", ValueError), ("islamic", "islamic", ValueError),
    ("islamic/civil-15", 1, ValueError), ("islamic/civil-15", "civil-16", ValueError),
    ("islamic", 1.0, TypeError), ("islamic", [1], TypeError), ("gregorian", 2, ValueError),
])
def test_bad_variants(calendar, variant, error):
    with pytest.raises(error, match="variant"):
        vesk.to_date(calendar, DAY, variant=variant)


# Columns with missing or fractional values are read per row now
# (test_inputs.py); scalars of other kinds, strings and bools are no days.
@pytest.mark.parametrize("day", [None, 1.0, 2451545.5, float("nan"), "2451545", b"2451545",
                                 1j, object(), {}, {"day": 1}, ["1"], np.array([True]),
                                 np.array(["1"]), np.float64(2451545), [True, False]])
def test_days_that_are_not_integers(day):
    with pytest.raises(TypeError, match="day"):
        vesk.to_date("gregorian", day)
    with pytest.raises(TypeError, match="day"):
        vesk.jump("gregorian", day, "day")
    with pytest.raises(TypeError, match="day"):
        vesk.convert_all(day)
    with pytest.raises(TypeError, match="day"):
        vesk.to_day("gregorian", day, 1, 2000)


@pytest.mark.parametrize("flag", [True, False])
def test_booleans_are_no_integers(flag):
    # bool is an int subclass: True would be day 1, month 1, variant 1.
    with pytest.raises(TypeError, match="day"):
        vesk.to_date("gregorian", flag)
    with pytest.raises(TypeError, match="day"):
        vesk.jump("gregorian", flag, "day")
    with pytest.raises(TypeError, match="day"):
        vesk.convert_all(flag)
    with pytest.raises(TypeError):
        vesk.to_day("gregorian", flag, 1, 2000)
    with pytest.raises(TypeError):
        vesk.to_day("gregorian", 1, flag, 2000)
    with pytest.raises(TypeError):
        vesk.to_day("jd", flag, 1, 1)
    with pytest.raises(TypeError, match="count"):
        vesk.jump("gregorian", DAY, "day", flag)
    with pytest.raises(TypeError, match="unit"):
        vesk.jump("gregorian", DAY, flag)
    with pytest.raises(TypeError, match="variant"):
        vesk.to_date("islamic", DAY, variant=flag)
    with pytest.raises(TypeError, match="day"):
        vesk.western_date("gb", flag)
    with pytest.raises(TypeError):
        vesk.weekday(flag)


@pytest.mark.parametrize("month", [None, 1.0, "1", ["1"]])
def test_months_and_years_that_are_not_integers(month):
    with pytest.raises(TypeError, match="month"):
        vesk.to_day("gregorian", 1, month, 2000)
    with pytest.raises(TypeError, match="year"):
        vesk.to_day("gregorian", 1, 1, month)


@pytest.mark.parametrize("day", [2**31, -2**31 - 1, 2**63, 2**64, 10**100, -10**100,
                                 np.uint64(2**64 - 1), np.int64(-2**63)])
def test_huge_days_are_refused_dates(day):
    with pytest.raises(vesk.DateError, match="outside the days"):
        vesk.to_date("gregorian", day)
    with pytest.raises(vesk.DateError):
        vesk.jump("gregorian", day, "day")
    with pytest.raises(vesk.DateError):
        vesk.convert_all(day)


def test_integers_of_every_kind_are_days():
    expected = vesk.to_date("gregorian", DAY)
    for day in [np.int32(DAY), np.uint32(DAY), np.int64(DAY), Indexable(), np.array(DAY)]:
        assert vesk.to_date("gregorian", day) == expected
    assert vesk.to_day("gregorian", np.int8(1), np.uint8(1), np.int16(2000)) == DAY


@pytest.mark.parametrize("unit,error", [(None, TypeError), (1.0, TypeError), ("fortnight", ValueError),
                                        (6, ValueError), (-1, ValueError), (2**80, ValueError)])
def test_bad_units(unit, error):
    with pytest.raises(error, match="unit"):
        vesk.jump("gregorian", DAY, unit)


@pytest.mark.parametrize("count,error", [(None, TypeError), (1.5, TypeError), ("1", TypeError),
                                         (1_000_001, ValueError), (-1_000_001, ValueError),
                                         (2**80, ValueError), ([1], TypeError)])
def test_bad_counts(count, error):
    with pytest.raises(error, match="count"):
        vesk.jump("gregorian", DAY, "day", count)


def test_units_by_member_number_and_name():
    week = vesk.jump("gregorian", DAY, vesk.Unit.WEEK)
    assert week == DAY + 7
    assert vesk.jump("gregorian", DAY, 1) == week
    assert vesk.jump("gregorian", DAY, "Week") == week
    assert vesk.jump("gregorian", DAY, "ten-years", -1) == vesk.jump("gregorian", DAY, "TEN_YEARS", -1)
    assert vesk.jump("gregorian", DAY, "day", 0) == DAY


def test_arrays_that_do_not_fit_together():
    with pytest.raises(ValueError):
        vesk.to_date("gregorian", [[1, 2], [3]])
    with pytest.raises(ValueError):
        vesk.to_day("gregorian", np.ones(3, int), np.ones(4, int), 2000)


def test_bad_convert_all_variants():
    with pytest.raises(TypeError, match="variants"):
        vesk.convert_all(DAY, variants="islamic/civil-15")
    with pytest.raises(TypeError, match="variants"):
        vesk.convert_all(DAY, variants=4)
    with pytest.raises(ValueError, match="twice"):
        vesk.convert_all(DAY, variants=["islamic/civil-15", "islamic/civil-16"])
    with pytest.raises(ValueError):
        vesk.convert_all(DAY, variants=["islamic/civil-15"], every_variant=True)
    with pytest.raises(TypeError):
        vesk.convert_all(DAY, variants=[None])


@pytest.mark.parametrize("call,error", [
    (lambda: vesk.month_name("gregorian", 13), ValueError),
    (lambda: vesk.month_name("gregorian", 0), ValueError),
    (lambda: vesk.month_name("jd", 1), ValueError),
    (lambda: vesk.month_name("gregorian", 1.0), TypeError),
    (lambda: vesk.month_length("gregorian", 13, 2000), ValueError),
    (lambda: vesk.is_leap_year("gregorian", 2**40), ValueError),
    (lambda: vesk.is_leap_year("gregorian", None), TypeError),
    (lambda: vesk.year_length("hebrew", "5760"), TypeError),
    (lambda: vesk.weekday_name(7), ValueError),
    (lambda: vesk.weekday_name(None), TypeError),
    (lambda: vesk.weekday(1.5), TypeError),
    (lambda: vesk.uighur_cycle(2**40, 1), ValueError),
    (lambda: vesk.uighur_cycle(1, 2**40), ValueError),
    (lambda: vesk.variants("nonesuch"), ValueError),
    (lambda: vesk.calendar_name(None), TypeError),
    (lambda: vesk.Date(), TypeError),
    (lambda: vesk.DateColumns(), TypeError),
    (lambda: vesk.to_date("gregorian"), TypeError),
    (lambda: vesk.to_date("gregorian", DAY, "civil", 1), TypeError),
    (lambda: vesk.to_date("gregorian", DAY, nonesuch=1), TypeError),
])
def test_bad_arguments_of_the_other_functions(call, error):
    with pytest.raises(error):
        call()
