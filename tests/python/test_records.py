"""Dates as records give them: GEDCOM values, partial, qualified and ranged
dates, one at a time and as columns with missing values kept missing."""
import pickle

import numpy
import pytest

import vesk


@pytest.mark.parametrize("text, kind, first, last", [
    ("1750", "partial", 2360235, 2360599),
    ("ABT 1750", "approximate", 2360235, 2360599),
    ("BEF 1 JAN 1750", "before", None, 2360234),
    ("AFT 1750", "after", 2360600, None),
    ("BET 1750 AND 1752", "between", 2360235, 2361330),
    ("@#DJULIAN@ 15 MAR 44 B.C.", "exact", 1705426, 1705426),
    ("HEBREW 1 TSH 5784", "exact", 2460204, 2460204),
])
def test_gedcom_values_name_their_days(text, kind, first, last):
    r = vesk.read_gedcom(text)
    assert (r.kind, r.first, r.last) == (kind, first, last)
    assert pickle.loads(pickle.dumps(r)) == r


def test_a_phrase_is_kept_and_a_fault_says_what_to_write():
    phrase = vesk.read_gedcom("(in the great frost)")
    assert (phrase.kind, phrase.first, phrase.phrase) == ("phrase", None, "in the great frost")
    with pytest.raises(vesk.DateError, match="@#DHEBREW@") as e:
        vesk.read_gedcom("1 TSH 5784")
    assert e.value.status == vesk.Status.NOT_REPRESENTABLE
    with pytest.raises(TypeError):
        vesk.read_gedcom(1750)


def test_dates_as_people_write_them():
    assert vesk.read_date_range("gregorian", "c. 1200").kind == "approximate"
    gb = vesk.read_date_range("western/gb", "1750")
    assert (gb.first, gb.last) == (vesk.to_day("julian", 25, 3, 1750),
                                   vesk.to_day("julian", 24, 3, 1751))
    with pytest.raises(vesk.DateError, match="1750/51"):
        vesk.read_date_range("western/gb", "February 1750")
    assert vesk.read_date_range("western/gb", "February 1750", year_start="january").first == \
        vesk.to_day("julian", 1, 2, 1750)
    with pytest.raises(ValueError):
        vesk.read_date_range("western/gb", "1750", year_start="march")


def test_columns_keep_missing_and_refused_values_missing():
    texts = numpy.array([["ABT 1750", None], ["junk", "AFT 1750"]], dtype=object)
    c = vesk.read_gedcom(texts)
    assert c["first"].shape == (2, 2)
    assert c["ok"].tolist() == [[True, False], [False, True]]
    assert c["first"].mask.tolist() == [[False, True], [True, False]]
    assert c["last"].mask.tolist() == [[False, True], [True, True]], "after has no last day"
    assert c["first"][0, 0] == 2360235
    assert c["kind"].tolist() == [["approximate", None], [None, "after"]]
    assert c["message"][1, 0].startswith('"junk" is not a year')
    assert c["message"][0, 0] is None
    empty = vesk.read_date_range("hebrew", [])
    assert empty["first"].shape == (0,)


def test_gedcom_dates_written_read_back():
    for day in range(2300000, 2500000, 9973):
        for calendar in ["gregorian", "julian", "hebrew", "western/gb", "western/se"]:
            for version in ["5.5.1", "7.0"]:
                text = vesk.gedcom_date(calendar, day, version=version)
                r = vesk.read_gedcom(text)
                assert (r.first, r.last) == (day, day), (calendar, text)
    with pytest.raises(ValueError):
        vesk.gedcom_date("islamic", 2451545)
    with pytest.raises(ValueError):
        vesk.gedcom_date("gregorian", 2451545, version="6")
