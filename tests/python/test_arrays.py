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


# Three chunks of the conversion loops (1024 rows each) and a part: the
# first converts whole, the second has refused and missing rows, the last
# is short. Every way of handing the days over must give the same columns.
CHUNKED_DAYS = np.concatenate([
    np.arange(2451545, 2451545 + 1024),
    np.arange(2299000, 2299000 + 1024),
    np.arange(347900, 347900 + 700),
]).astype(np.int64)
REFUSED_ROWS = [1024, 1500, 2047]  # beyond 32 bits, after the last day, negative
MISSING_ROWS = [1100, 2600]


def chunked_inputs(repeat=1):
    days = CHUNKED_DAYS.copy()
    days[REFUSED_ROWS] = [2**40 + 2451545, vesk.LAST_DAY + 1, -5]
    given = np.ones(days.size, bool)
    given[MISSING_ROWS] = False
    days, given = np.tile(days, repeat), np.tile(given, repeat)
    in_range = np.where(np.abs(days) < 2**31, days, 0)
    return days, given, in_range


def chunked_forms(repeat=1):
    days, given, in_range = chunked_inputs(repeat)
    as_float = np.where(given, days, np.nan).astype(float)
    return {
        "int64": (days, None),
        "int32": (in_range.astype(np.int32), None),
        "big-endian int64": (days.astype(">i8"), None),
        "strided int64": (np.repeat(days, 2)[::2], None),
        "strided int32": (np.repeat(in_range.astype(np.int32), 2)[::2], None),
        "masked int32": (np.ma.masked_array(in_range.astype(np.int32), mask=~given), given),
        "masked int64": (np.ma.masked_array(days, mask=~given), given),
        "float with NaN": (as_float, given),
        "2-d int64": (days[:2700 * repeat].reshape(30 * repeat, 90), None),
    }


@pytest.mark.parametrize("variant", ["gregorian", "julian/anno-domini", "islamic/civil-16",
                                     "hebrew"])
@pytest.mark.parametrize("form", list(chunked_forms()))
def test_the_forms_of_a_column_of_days_convert_alike_across_chunks(variant, form):
    value, given = chunked_forms()[form]
    columns = vesk.to_date(variant, value, errors="coerce")
    flat = np.ma.getdata(value).astype(np.float64).ravel()
    given = np.ones(flat.size, bool) if given is None else given[:flat.size]
    lengths = columns.hebrew_year_length
    raw = [np.asarray(np.ma.getdata(c)).ravel() for c in (
        columns.day, columns.month, columns.year, columns.leap,
        lengths if lengths is not None else np.zeros(flat.size, np.int16))]
    status, ok = columns.status.ravel(), columns.ok.ravel()
    assert columns.status.shape == np.shape(value)
    for i in range(flat.size):
        fields, expected = scalar_date(variant, int(flat[i])) if given[i] else (
            (0, 0, 0, False, 0), int(vesk.Status.MISSING))
        # Refused rows hold zeros under their mask.
        got = tuple(c[i] for c in raw)
        assert (got, status[i], ok[i]) == (fields, expected, expected == 0), (form, i)
    assert (columns.day.mask.ravel() == ~ok).all()


def chunked_dates():
    days, given, _ = chunked_inputs()
    columns = vesk.to_date("gregorian", np.where(given, days, 2451545), errors="coerce")
    return [np.asarray(c.filled(1)).astype(np.int64)
            for c in (columns.day, columns.month, columns.year)]


@pytest.mark.parametrize("case", [
    "int64", "int32", "mixed widths", "a year beyond 32 bits", "a constant year beyond 32 bits",
    "a constant day", "masked int32", "big-endian"])
def test_the_forms_of_columns_of_dates_convert_alike_across_chunks(case):
    d, m, y = chunked_dates()
    y[[5, 1030, 2700]] = [2**33, -2**40, 2**31]  # beyond 32 bits in three chunks
    m[[6, 1031]] = [13, 0]  # no such month
    small_y = np.where(np.abs(y) < 2**31, y, 0)
    given = np.ones(d.size, bool)
    given[MISSING_ROWS] = False
    args, mask = {
        "int64": ((d, m, y), None),
        "int32": ((d.astype(np.int32), m.astype(np.int32), small_y.astype(np.int32)), None),
        "mixed widths": ((d.astype(np.int16), m.astype(np.int32), y), None),
        "a year beyond 32 bits": ((d.astype(np.int32), m.astype(np.int32), y), None),
        "a constant year beyond 32 bits": ((d, m, 2**40), None),
        "a constant day": ((1, m.astype(np.int32), small_y.astype(np.int32)), None),
        "masked int32": ((np.ma.masked_array(d.astype(np.int32), mask=~given),
                          m.astype(np.int32), small_y.astype(np.int32)), given),
        "big-endian": ((d.astype(">i8"), m, y.astype(">i8")), None),
    }[case]
    columns = vesk.to_day("gregorian", *args, errors="coerce")
    rows = np.broadcast_arrays(*[np.ma.getdata(a) for a in args])
    for i in range(columns.day.size):
        if mask is not None and not mask[i]:
            expected, status = 0, int(vesk.Status.MISSING)
        else:
            try:
                expected, status = vesk.to_day("gregorian", *(int(r[i]) for r in rows)), 0
            except vesk.DateError as refused:
                expected, status = 0, int(refused.status)
        assert (np.ma.getdata(columns.day)[i], columns.status[i], columns.ok[i]) == (
            expected, status, status == 0), (case, i)


POOL_BYTES = 256 << 20


@pytest.fixture
def column_memory():
    """Sets vesk.set_column_memory for one test and turns it off after."""
    yield vesk.set_column_memory
    vesk.set_column_memory(0)


def handler_name(array):
    core = np.core if np.__version__.startswith("1.") else np._core
    get = getattr(core.multiarray, "get_handler_name", None)
    if get is None:
        pytest.skip("numpy has no memory handlers")
    array = np.ma.getdata(array)
    while isinstance(array.base, np.ndarray):  # a view: its owner's handler
        array = array.base
    return get(array)


@pytest.mark.parametrize("limit", [0, POOL_BYTES])
def test_columns_of_calls_of_one_size_never_share_memory(column_memory, limit):
    # The columns of a call of many elements take blocks that earlier
    # columns freed: a block must serve one live column only.
    column_memory(limit)
    days = np.arange(1_000_000, dtype=np.int64) + 2_000_000
    first = vesk.to_date("gregorian", days)
    kept = vesk.to_date("gregorian", days + 1)
    del first
    again = vesk.to_date("gregorian", days + 2)
    arrays = [np.ma.getdata(c) for r in (kept, again) for c in (r.day, r.month, r.year, r.leap)]
    arrays += [kept.status, kept.ok, again.status, again.ok]
    for i, a in enumerate(arrays):
        for b in arrays[i + 1:]:
            assert not np.shares_memory(a, b)
    assert (kept.day == vesk.to_date("gregorian", days + 1).day).all()
    assert (again.year == vesk.to_date("gregorian", days + 2).year).all()


def test_column_memory_is_off_by_default_and_leaves_numpy_alone():
    out = subprocess.run([sys.executable, "-c", "import vesk; print(vesk.get_column_memory())"],
                         check=True, capture_output=True, text=True).stdout
    assert int(out) == 0
    days = np.arange(100_000, dtype=np.int64) + 2451545
    assert handler_name(vesk.to_date("gregorian", days).status) == "default_allocator"


@pytest.mark.parametrize("value,expected", [
    (0, 0), (None, 0), (1 << 20, 1 << 20), (np.int64(POOL_BYTES), POOL_BYTES),
    (2**70, 2**63 - 1),  # beyond any memory: no limit
])
def test_set_column_memory_takes_a_count_of_bytes(column_memory, value, expected):
    column_memory(value)
    assert vesk.get_column_memory() == expected


@pytest.mark.parametrize("value,error", [
    (-1, ValueError), (-(2**70), ValueError), (1.5, TypeError), ("1024", TypeError),
    (True, TypeError), (np.float64(4096), TypeError),
])
def test_set_column_memory_refuses_bad_values(column_memory, value, error):
    column_memory(1 << 20)
    with pytest.raises(error, match="max_bytes"):
        vesk.set_column_memory(value)
    assert vesk.get_column_memory() == 1 << 20


def all_columns(result):
    return [(np.asarray(np.ma.getdata(c)).copy(), np.ma.getmaskarray(c).copy())
            for c in (getattr(result, name, None) for name in
                      ("day", "month", "year", "leap", "hebrew_year_length", "status", "ok"))
            if c is not None]


def to_day_of_dates(value):
    dates = vesk.to_date("gregorian", value, errors="coerce")
    return vesk.to_day("gregorian", dates.day.filled(1), dates.month.filled(1),
                       dates.year.filled(1), errors="coerce")


# Large enough that every column comes from the pool while it is on.
POOLED_CALLS = {
    "to_date gregorian": lambda v: vesk.to_date("gregorian", v, errors="coerce"),
    "to_date hebrew": lambda v: vesk.to_date("hebrew", v, errors="coerce"),
    "jump julian months": lambda v: vesk.jump("julian", v, "month", -3, errors="coerce"),
    "to_day of the dates": to_day_of_dates,
}


@pytest.mark.parametrize("call", list(POOLED_CALLS))
@pytest.mark.parametrize("form", list(chunked_forms()))
def test_columns_are_alike_with_the_column_memory_on_and_off(column_memory, call, form):
    value, _ = chunked_forms(repeat=20)[form]
    convert = POOLED_CALLS[call]
    off = convert(value)
    assert handler_name(off.status) == "default_allocator"
    column_memory(POOL_BYTES)
    for _ in range(3):  # the later calls take the blocks the earlier freed
        on = convert(value)
        assert handler_name(on.status) == "vesk_output_columns"
        for (a, a_mask), (b, b_mask) in zip(all_columns(off), all_columns(on), strict=True):
            assert a.dtype == b.dtype and a.shape == b.shape, (form, call)
            assert (a == b).all() and (a_mask == b_mask).all(), (form, call)


def test_columns_made_while_on_are_freed_after_turning_it_down_or_off(column_memory):
    days = np.arange(1_000_000, dtype=np.int64) + 2_000_000
    expected = vesk.to_date("hebrew", days + 1).year.tolist()
    column_memory(POOL_BYTES)
    held = [vesk.to_date("hebrew", days + k) for k in range(3)]
    column_memory(1 << 20)  # below one column: every block kept goes
    del held[0]
    column_memory(0)
    assert handler_name(held[0].day) == "vesk_output_columns"
    assert handler_name(vesk.to_date("hebrew", days).day) == "default_allocator"
    del held[1]
    assert held[0].year.tolist() == expected  # days + 1
    del held
    column_memory(POOL_BYTES)
    assert vesk.to_date("hebrew", days + 1).year.tolist() == expected


def test_columns_made_while_on_may_outlive_the_module_at_exit():
    script = (
        "import numpy as np, vesk\n"
        "vesk.set_column_memory(1 << 28)\n"
        "kept = [vesk.to_date('gregorian', np.arange(200_000) + 2451545 + k) for k in range(4)]\n"
        "del kept[0]\n"
        "vesk.set_column_memory(0)\n"
        "print(kept[-1].day[0])\n")
    out = subprocess.run([sys.executable, "-c", script], check=True, capture_output=True,
                         text=True, timeout=120).stdout
    assert out.split() == ["4"]
