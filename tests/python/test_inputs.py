"""Every kind of column a table holds, with and without missing values,
under both errors modes: the rows that have a value convert as integers do,
those without come back refused with the status MISSING (or
NOT_REPRESENTABLE for a value that is no whole number), and raise names the
first of them by position and index label."""

import datetime

import numpy as np
import pytest

import vesk

DAYS = [2451545, 2299160, 347998]
MISSING, NOT_WHOLE = int(vesk.Status.MISSING), int(vesk.Status.NOT_REPRESENTABLE)

try:
    import pandas
except ImportError:
    pandas = None


def kinds():
    """(name, column, expected statuses): None in expected means converted."""
    d = DAYS
    yield "int64", np.array(d), [0, 0, 0]
    yield "int16 in range", np.array([1, 2, 3], np.int16), [0, 0, 0]
    yield "list", list(d), [0, 0, 0]
    yield "list with None", [d[0], None, d[2]], [0, MISSING, 0]
    yield "float", np.array(d, float), [0, 0, 0]
    yield "float with NaN", np.array([d[0], np.nan, d[2]]), [0, MISSING, 0]
    yield "float not whole", np.array([d[0], 2451545.5, np.inf]), [0, NOT_WHOLE, NOT_WHOLE]
    yield "object", np.array([d[0], None, float("nan")], object), [0, MISSING, MISSING]
    yield "object not a number", np.array([d[0], "x", 1.25], object), [0, NOT_WHOLE, NOT_WHOLE]
    yield "object of bools", np.array([d[0], True], object), [0, NOT_WHOLE]
    yield "masked", np.ma.MaskedArray(d, mask=[False, True, False]), [0, MISSING, 0]
    yield "masked, no mask", np.ma.MaskedArray(d), [0, 0, 0]
    yield "read-only", np.array(d).copy().view(), [0, 0, 0]
    yield "non-contiguous", np.array([d[0], 0, d[1], 0, d[2]])[::2], [0, 0, 0]
    yield "empty float", np.array([], float), []
    yield "datetime64", np.array(["2000-01-01", "NaT"], "datetime64[D]"), [0, MISSING]
    yield "dates", [datetime.date(2000, 1, 1), None], [0, MISSING]
    if pandas is not None:
        yield "Int64 without NA", pandas.Series(d, dtype="Int64"), [0, 0, 0]
        yield "Int64 with NA", pandas.Series([d[0], None, d[2]], dtype="Int64"), [0, MISSING, 0]
        yield "Series float", pandas.Series([d[0], np.nan]), [0, MISSING]
        yield "Series object", pandas.Series([d[0], pandas.NA], dtype=object), [0, MISSING]
        yield "Timestamps", pandas.Series(pandas.to_datetime(["2000-01-01", None])), [0, MISSING]


KINDS = list(kinds())


def read_only(column):
    if isinstance(column, np.ndarray) and not isinstance(column, np.ma.MaskedArray):
        column = column.copy()
        column.setflags(write=False)
    return column


@pytest.mark.parametrize("name,column,expected", KINDS, ids=[k[0] for k in KINDS])
def test_each_kind_under_coerce(name, column, expected):
    column = read_only(column)
    columns = vesk.to_date("gregorian", column, errors="coerce")
    assert list(columns.status) == expected
    for i, status in enumerate(expected):
        assert columns.day.mask[i] == (status != 0)
    # The rows with values are the days an integer array gives.
    values = [int(v) for v, s in zip(np.ma.getdata(columns.day), expected) if s == 0]
    integers = vesk.to_date("gregorian", [
        d for d, s in zip(_as_days(column, expected), expected) if s == 0])
    assert values == list(np.ma.getdata(integers.day))


def _as_days(column, expected):
    out = []
    for i, s in enumerate(expected):
        if s:
            out.append(0)
            continue
        item = column.iloc[i] if pandas is not None and isinstance(column, pandas.Series) else (
            np.asarray(column, dtype=object)[i])
        if isinstance(item, (datetime.date, np.datetime64)) or (
                pandas is not None and isinstance(item, pandas.Timestamp)):
            out.append(2451545)  # every date here is 1 January 2000
        else:
            out.append(int(item))
    return out


@pytest.mark.parametrize("name,column,expected", KINDS, ids=[k[0] for k in KINDS])
def test_each_kind_under_raise(name, column, expected):
    column = read_only(column)
    if all(s == 0 for s in expected):
        assert (vesk.to_date("gregorian", column).status == 0).all()
        return
    first = next(i for i, s in enumerate(expected) if s)
    with pytest.raises(ValueError, match=f"day: row {first}"):
        vesk.to_date("gregorian", column)


def test_the_raised_row_is_named_by_its_index_label():
    if pandas is None:
        pytest.skip("pandas not installed")
    s = pandas.Series([2451545, None], index=["a", "b"], dtype="Int64")
    with pytest.raises(ValueError, match=r"row 1 \(index 'b'\) is missing"):
        vesk.to_date("hebrew", s)


@pytest.mark.parametrize("column", [np.array([True, False]), np.array(["2451545"]),
                                    np.array([1], "timedelta64[D]")])
def test_kinds_that_hold_no_days_raise_type_error_in_both_modes(column):
    for errors in ("raise", "coerce"):
        with pytest.raises(TypeError, match="day"):
            vesk.to_date("gregorian", column, errors=errors)


def test_errors_takes_raise_or_coerce():
    with pytest.raises(ValueError, match="errors"):
        vesk.to_date("gregorian", [1], errors="ignore")


def test_missing_dates_in_to_day_and_jumps():
    months = np.ma.MaskedArray([1, 1, 2], mask=[False, True, False])
    columns = vesk.to_day("gregorian", [1, 1, 30], months, 2000, errors="coerce")
    assert list(columns.status) == [0, MISSING, int(vesk.Status.DAY_BEYOND_MONTH)]
    assert columns.day.tolist() == [2451545, None, None]
    jumps = vesk.jump("gregorian", [2451545, None], "day", 1, errors="coerce")
    assert jumps.day.tolist() == [2451546, None] and list(jumps.status) == [0, MISSING]


def test_a_refused_row_is_masked_never_a_value():
    # Day 0 / -1 and month 0 were values once; year 0 is a real year.
    columns = vesk.to_date("hebrew", [0, 2451545])
    assert columns.day.tolist()[0] is None and columns.year.tolist()[0] is None
    assert vesk.to_day("gregorian", [29], [2], [1900]).day.tolist() == [None]
    names = vesk.month_name("hebrew", columns.month)
    assert list(names) == [None, "Tebeth"]


def test_a_date_scalar_is_its_gregorian_day():
    for day in (datetime.date(2000, 1, 1), np.datetime64("2000-01-01"),
                datetime.datetime(2000, 1, 1, 23, 59)):
        assert vesk.to_date("hebrew", day) == vesk.to_date("hebrew", 2451545)
    # The first and the last day of datetime.date.
    assert vesk.to_date("jd", datetime.date(1, 1, 1)).day == 1721426
    assert vesk.to_date("jd", datetime.date(9999, 12, 31)).day == 5373484


def test_element_wise_functions():
    days = np.ma.MaskedArray([2451545, 2451546, 0], mask=[False, False, True])
    assert vesk.weekday(days).tolist() == [5, 6, None]
    assert list(vesk.weekday_name([0, 6, 7])) == ["Monday", "Sunday", None]
    assert vesk.is_leap_year("gregorian", [1900, 2000, 2024]).tolist() == [False, True, True]
    assert vesk.is_leap_year("hebrew", [5784, 5785]).tolist() == [
        vesk.is_leap_year("hebrew", 5784), vesk.is_leap_year("hebrew", 5785)]
    lengths = vesk.month_length("gregorian", [2, 2, 13], [1900, 2000, 2000])
    assert lengths.tolist() == [28, 29, 0]
    assert vesk.month_length("hebrew", 7, [5784, 5785]).tolist() == [
        vesk.month_length("hebrew", 7, 5784), vesk.month_length("hebrew", 7, 5785)]


def test_len_of_a_result_is_its_first_axis():
    grid = vesk.to_date("gregorian", np.arange(12).reshape(3, 4))
    assert len(grid) == 3 and grid.size == 12 and grid.shape == (3, 4)
