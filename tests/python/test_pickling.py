"""Every result type pickles and copies, and the functions themselves
pickle by name: a multiprocessing.Pool maps them and its workers send Dates
and columns back."""

import copy
import multiprocessing
import pickle

import numpy as np
import pytest

import vesk


def results():
    yield vesk.to_date("hebrew", 2451545)
    yield vesk.to_date("uighur", 2451545)
    yield vesk.to_date("uighur", 2451545).uighur_cycle
    yield vesk.to_date("jd", 0)
    yield vesk.to_date("hebrew", np.array([0, 2451545, 2451546]))
    yield vesk.to_date("coptic", np.arange(12).reshape(3, 4) + 2451545)
    yield vesk.to_day("islamic", [1, 31], [1, 1], [1420, 1420])
    yield vesk.jump("gregorian", [2451545, -5], "month", 1)
    yield vesk.Status.MISSING
    yield vesk.Variant.ISLAMIC_CIVIL_15
    yield vesk.read_gedcom("BET 1750 AND 1752")
    yield vesk.read_gedcom("INT 1750 (about then)")
    yield vesk.read_date_range("western/gb", "before 12 March 1750", year_start="legal")


def same(a, b):
    if isinstance(a, (vesk.DateColumns, vesk.DayColumns)):
        assert type(a) is type(b) and a.variant == b.variant and a.shape == b.shape
        for name in ("status", "ok"):
            assert (getattr(a, name) == getattr(b, name)).all()
        assert a.day.tolist() == b.day.tolist()
        if isinstance(a, vesk.DateColumns):
            assert a.month.tolist() == b.month.tolist() and a.year.tolist() == b.year.tolist()
            assert (a.hebrew_year_length is None) == (b.hebrew_year_length is None)
        return
    assert a == b and repr(a) == repr(b)


@pytest.mark.parametrize("result", list(results()), ids=repr)
def test_round_trips(result):
    for protocol in range(2, pickle.HIGHEST_PROTOCOL + 1):
        same(result, pickle.loads(pickle.dumps(result, protocol)))
    same(result, copy.copy(result))
    same(result, copy.deepcopy(result))


def test_a_refused_state_is_refused_not_trusted():
    with pytest.raises(ValueError):
        pickle.loads(pickle.dumps(vesk.to_date("gregorian", 2451545)).replace(
            b"gregorian", b"nonesuchx"))


def test_functions_pickle_by_name():
    for name in ("to_date", "to_day", "jump", "convert_all", "weekday", "month_name",
                 "western_date", "set_threads", "easter", "indiction", "computus",
                 "islamic_holy_day", "read_gedcom", "read_date_range", "gedcom_date"):
        function = getattr(vesk, name)
        assert pickle.loads(pickle.dumps(function)) is function


def hebrew_of(day):
    return vesk.to_date("hebrew", day)


def test_a_pool_maps_the_functions_and_returns_results():
    context = multiprocessing.get_context("spawn")
    with context.Pool(2) as pool:
        assert pool.map(vesk.weekday, range(2451545, 2451552)) == [5, 6, 0, 1, 2, 3, 4]
        dates = pool.map(hebrew_of, [2451545, 2451546])
        assert dates == [vesk.to_date("hebrew", 2451545), vesk.to_date("hebrew", 2451546)]
        chunks = pool.starmap(vesk.to_date, [("coptic", np.arange(5) + 2451545)] * 2)
        assert pool.map(vesk.easter, [2000, 2001]) == [vesk.easter(2000), vesk.easter(2001)]
        ranges = pool.map(vesk.read_gedcom, ["ABT 1750", "FROM 1750"])
        assert ranges == [vesk.read_gedcom("ABT 1750"), vesk.read_gedcom("FROM 1750")]
    assert all(c.day.tolist() == vesk.to_date("coptic", np.arange(5) + 2451545).day.tolist()
               for c in chunks)
