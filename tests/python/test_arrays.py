"""The array forms against the scalar ones: the same dates, days and jumps,
a status per element where the scalar form raises, any integer dtype,
shape, stride and byte order, and the interpreter left free meanwhile."""

import subprocess
import sys
import threading
import time

import numpy as np
import pytest

import vesk
from conftest import SPREAD


def scalar_date(variant, day):
    try:
        date = vesk.to_date(variant, int(day))
        return (date.day, date.month, date.year, date.leap, date.hebrew_year_length or 0), 0
    except vesk.DateError as refused:
        return (0, 0, 0, False, 0), int(refused.status)


def test_dates_of_an_array_are_the_scalar_dates(variant):
    columns = vesk.to_date(variant, np.array(SPREAD))
    assert len(columns) == len(SPREAD) and columns.variant == variant
    lengths = columns.hebrew_year_length
    assert (lengths is not None) == variant.startswith("hebrew")
    for i, day in enumerate(SPREAD):
        fields, status = scalar_date(variant, day)
        # Refused elements are masked: filled with the scalar form's zeros here.
        got = (columns.day.filled(0)[i], columns.month.filled(0)[i], columns.year.filled(0)[i],
               columns.leap.filled(False)[i], 0 if lengths is None else lengths.filled(0)[i])
        assert got == fields and columns.status[i] == status, (variant, day)
        assert columns.ok[i] == (status == 0)


def date_grid(variant):
    positions = max(vesk.month_positions(variant), 1)
    days, months, years = np.meshgrid([0, 1, 5, 28, 29, 30, 31, 32],
                                      np.arange(0, positions + 2),
                                      [-5000, -1, 0, 1, 3, 4, 622, 1420, 2000, 5760, 22000],
                                      indexing="ij")
    return days.ravel(), months.ravel(), years.ravel()


def test_days_of_arrays_are_the_scalar_days(variant):
    days, months, years = date_grid(variant)
    columns = vesk.to_day(variant, days, months, years)
    for i in range(len(days)):
        try:
            expected, status = vesk.to_day(variant, days[i], months[i], years[i]), 0
        except vesk.DateError as refused:
            expected, status = -1, int(refused.status)
        assert (columns.day.filled(-1)[i], columns.status[i]) == (expected, status), (
            variant, days[i], months[i], years[i])
    assert (columns.ok == (columns.status == 0)).all()


@pytest.mark.parametrize("unit,count", [("day", 40), ("month", -3), ("year", 1), ("century", -1)])
def test_jumps_of_an_array_are_the_scalar_jumps(variant, unit, count):
    starts = np.array(SPREAD[::5])
    columns = vesk.jump(variant, starts, unit, count)
    for i, start in enumerate(starts):
        try:
            expected, status = vesk.jump(variant, int(start), unit, count), 0
        except vesk.DateError as refused:
            expected, status = -1, int(refused.status)
        assert (columns.day.filled(-1)[i], columns.status[i]) == (expected, status), (variant, start)


def test_convert_all_of_an_array():
    days = np.array([0, 347997, 2451545, vesk.LAST_DAY + 1])
    every = vesk.convert_all(days, variants=["coptic/augustus"])
    assert list(every) == vesk.calendars()
    for calendar, columns in every.items():
        single = vesk.to_date(columns.variant, days)
        assert (columns.day == single.day).all() and (columns.status == single.status).all()
    assert every["coptic"].variant == "coptic/augustus"
    assert list(every["hebrew"].ok) == [False, False, True, False]


def test_a_column_with_a_few_bad_days_converts_in_one_call():
    days = np.arange(2_000_000, 3_000_000, dtype=np.int64)
    bad = [10, 500_000, 999_999]
    days[bad] = [-1, 2**40, vesk.LAST_DAY + 1]
    columns = vesk.to_date("gregorian", days)
    assert list(np.flatnonzero(~columns.ok)) == bad
    assert (columns.status[bad] == vesk.Status.NOT_REPRESENTABLE).all()
    assert columns.month.mask[bad].all() and not columns.month.mask[columns.ok].any()
    # The masked rows are missing values: coerced, they stay refused.
    back = vesk.to_day("gregorian", columns.day, columns.month, columns.year, errors="coerce")
    assert list(np.flatnonzero(~back.ok)) == bad
    assert (back.status[bad] == vesk.Status.MISSING).all()
    assert (back.day[columns.ok] == days[columns.ok]).all()


@pytest.mark.parametrize("dtype", ["i1", "i2", "i4", "i8", "u1", "u2", "u4", "u8", ">i4", ">u8",
                                   "<i8"])
def test_every_integer_dtype_reads_the_same(dtype):
    values = [0, 1, 100, 127]
    expected = vesk.to_date("julian", np.array(values)).day
    assert (vesk.to_date("julian", np.array(values, dtype=dtype)).day == expected).all()


def test_values_beyond_the_dtype_of_the_library_are_refused_not_wrapped():
    days = np.array([2**64 - 1, 2**63, 2**32 + 2451545, 2451545], dtype=np.uint64)
    columns = vesk.to_date("gregorian", days)
    assert list(columns.ok) == [False, False, False, True]
    years = np.array([2**64 - 5, 2000], dtype=np.uint64)
    assert list(vesk.to_day("gregorian", 1, 1, years).ok) == [False, True]
    assert list(vesk.to_day("gregorian", 1, 1, np.array([-2**63, 2**31, 2000])).ok) == [
        False, False, True]


def test_shapes_strides_and_orders_are_kept():
    grid = np.arange(2451545, 2451545 + 24).reshape(4, 6)
    flat = vesk.to_date("persian", grid.ravel())
    for view in [grid, grid.T, np.asfortranarray(grid), grid[::2, ::3], grid[:, ::-1]]:
        columns = vesk.to_date("persian", view)
        assert columns.day.shape == view.shape
        expected = flat.day[(view - 2451545).ravel()].reshape(view.shape)
        assert (columns.day == expected).all()
    zero_d = vesk.to_date("persian", np.int64(2451545))
    assert isinstance(zero_d, vesk.Date)


@pytest.mark.parametrize("empty", [[], np.array([], dtype=np.int32), np.empty((0, 3), np.int64),
                                   np.array([], dtype=float)])
def test_empty_arrays_give_empty_columns(empty):
    columns = vesk.to_date("hebrew", empty)
    assert columns.day.shape == np.shape(empty) and len(columns) == 0
    assert vesk.to_day("hebrew", empty, empty, empty).day.shape == np.shape(empty)
    assert vesk.jump("hebrew", empty, "day").day.size == 0
    assert all(c.day.size == 0 for c in vesk.convert_all(empty).values())


def test_to_day_broadcasts_its_arguments():
    years = np.arange(1990, 2010)
    columns = vesk.to_day("gregorian", 1, 1, years)
    assert list(columns.day) == [vesk.to_day("gregorian", 1, 1, int(y)) for y in years]
    table = vesk.to_day("gregorian", np.arange(1, 32)[:, None], np.arange(1, 13)[None, :], 2001)
    assert table.day.shape == (31, 12)
    assert (~table.ok).sum() == 7  # 29-31 February, 31 of four 30-day months
    with pytest.raises(ValueError):
        vesk.to_day("gregorian", [1, 2, 3], [1, 2], 2000)


def test_as_dict_gives_the_columns_by_name():
    dates = vesk.to_date("hebrew", [2451545, 0]).as_dict()
    assert list(dates) == ["day", "month", "year", "leap", "hebrew_year_length", "status", "ok"]
    assert list(dates["status"]) == [0, vesk.Status.NOT_REPRESENTABLE]
    assert "hebrew_year_length" not in vesk.to_date("coptic", [0]).as_dict()
    assert list(vesk.to_day("coptic", [1], [1], [1]).as_dict()) == ["day", "status", "ok"]
    assert "refused=1" in repr(vesk.to_date("hebrew", [2451545, 0]))


def test_many_threads_get_the_results_of_one():
    days = np.arange(347998, 9_999_999, 997)
    expected = {c: vesk.to_date(c, days).day for c in vesk.calendars()}
    failures = []

    def work(calendar):
        for _ in range(5):
            if not (vesk.to_date(calendar, days).day == expected[calendar]).all():
                failures.append(calendar)

    threads = [threading.Thread(target=work, args=(c,)) for c in vesk.calendars()]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert failures == []


def test_the_interpreter_runs_on_while_an_array_converts():
    # With the lock held no other thread could run at all during the call:
    # the main thread's ticks inside its middle would be none, however long
    # the call. On a loaded machine a short call may pass unseen, so the
    # array grows until the call is long enough to be seen.
    def ticks_inside(size):
        days = np.arange(2_000_000, 2_000_000 + size)
        span = {}

        def convert():
            span["start"] = time.perf_counter()
            vesk.to_date("uighur", days)
            span["end"] = time.perf_counter()

        ticks = []
        worker = threading.Thread(target=convert)
        worker.start()
        while worker.is_alive():
            ticks.append(time.perf_counter())
            time.sleep(0.0005)
        worker.join()
        start, end = span["start"], span["end"]
        return [t for t in ticks if start + 0.1 * (end - start) < t < end - 0.1 * (end - start)]

    middle = []
    for size in (400_000, 1_600_000, 6_400_000):
        middle = ticks_inside(size)
        if middle:
            break
    assert middle, "no other thread ran during the conversion"


@pytest.mark.parametrize("dtype", ["i2", "i4", "i8", ">i4", "u4", "u8"])
def test_arrays_at_an_odd_address_are_read_as_any_other(dtype):
    days = np.arange(2451545, 2451545 + 1000).astype(dtype)
    odd = np.frombuffer(b"\0" + days.tobytes(), dtype=dtype, offset=1)
    assert not odd.flags.aligned
    assert (vesk.to_date("julian", odd).day == vesk.to_date("julian", days).day).all()
    assert (vesk.to_day("jd", odd, 0, 0).day == days.astype(np.int64)).all()


def test_a_daemon_thread_inside_an_array_call_at_exit():
    # The interpreter ends such a thread when it takes the lock back, by an
    # unwind that must pass every frame of the module.
    script = """
import threading, numpy as np, vesk
days = np.arange(0, 9_999_999, 3)
def work():
    while True:
        vesk.to_date("hebrew", days)
for _ in range(3):
    threading.Thread(target=work, daemon=True).start()
vesk.to_date("hebrew", days)
"""
    for _ in range(6):
        result = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True,
                                timeout=120)
        assert result.returncode == 0, result.stderr
        assert result.stderr == ""
