"""vesk.parse reads dates as vesk-convert does, through the library's reader:
the same day for the same text, one text or a column, refusals with the
reader's reason."""

import os
import pathlib
import re
import subprocess

import numpy as np
import pytest

import vesk

TEXTS = [
    ("hebrew", "23 Tebeth 5760"), ("gregorian", "15 March 44 BC"),
    ("gregorian", "March 15, 44 BC"), ("gregorian", "2000-01-01"), ("julian", "3/Apr/1582"),
    ("islamic", "1 Muharram 1 AH"), ("western/gb", "10 February 1750/51"),
    ("coptic", "1 Thout 1716"),
]


@pytest.mark.parametrize("calendar,text", TEXTS)
def test_the_day_of_a_text_is_the_converter_day(calendar, text):
    date = vesk.parse(calendar, text)
    assert vesk.to_date(date.variant, date.day_number) == date
    program = pathlib.Path(os.environ.get("VESK_CONVERT", "/nonexistent"))
    if not program.exists():
        pytest.skip("VESK_CONVERT names no vesk-convert")
    first = subprocess.run([str(program), "--from", calendar, text], capture_output=True,
                           text=True, check=True).stdout.splitlines()[0]
    assert int(re.search(r"Julian Day Number (\d+)", first).group(1)) == date.day_number


def test_a_column_is_the_texts_one_by_one():
    texts = [t for _, t in TEXTS if _ == "gregorian"] * 3
    columns = vesk.parse("gregorian", np.array(texts, dtype=object))
    assert columns.day.tolist() == [vesk.parse("gregorian", t).day_number for t in texts]


@pytest.mark.parametrize("text,status", [
    ("30 February 2000", vesk.Status.DAY_BEYOND_MONTH), ("nonsense", vesk.Status.NOT_REPRESENTABLE),
    ("", vesk.Status.NOT_REPRESENTABLE)])
def test_refused_texts(text, status):
    with pytest.raises(vesk.DateError) as refused:
        vesk.parse("gregorian", text)
    assert refused.value.status == status and str(refused.value)
    columns = vesk.parse("gregorian", [text, "2000-01-01"], errors="coerce")
    assert list(columns.status) == [status, 0] and columns.day.tolist() == [None, 2451545]


def test_missing_and_unreadable_rows():
    columns = vesk.parse("gregorian", ["2000-01-01", None, 5, float("nan")], errors="coerce")
    assert list(columns.status) == [0, vesk.Status.MISSING, vesk.Status.NOT_REPRESENTABLE,
                                    vesk.Status.MISSING]
    with pytest.raises(ValueError, match="row 1 is missing"):
        vesk.parse("gregorian", ["2000-01-01", None])
    with pytest.raises(ValueError, match="row 1, 'x'"):
        vesk.parse("gregorian", ["2000-01-01", "x"])
    # The first row without a day is named, whichever way it lacks one.
    with pytest.raises(ValueError, match="row 0, 'x'"):
        vesk.parse("gregorian", ["x", None])
    with pytest.raises(TypeError):
        vesk.parse("gregorian", 2451545)


def test_an_ambiguous_western_year_needs_its_count():
    with pytest.raises(vesk.DateError):
        vesk.parse("western/gb", "10 February 1750")
    january = vesk.parse("western/gb", "10 February 1750", count="january").day_number
    historical = vesk.parse("western/gb", "10 February 1750", count="historical").day_number
    assert historical - january == 365
