"""pandas: frames with nullable columns indexed like the input, Series
aligned by their index, the Series.vesk accessor and datetime64 out."""

import numpy as np
import pandas
import pytest

import vesk
import vesk.pandas  # noqa: F401  (registers Series.vesk)


def test_to_pandas_has_nullable_columns_and_the_index():
    s = pandas.Series([2451545, None, 0], index=[10, 20, 30], dtype="Int64")
    frame = vesk.to_date("hebrew", s, errors="coerce").to_pandas()
    assert list(frame.index) == [10, 20, 30]
    assert list(frame.columns) == ["day", "month", "year", "month_name", "leap",
                                   "hebrew_year_length", "status", "ok"]
    assert str(frame["day"].dtype) == "Int64" and str(frame["leap"].dtype) == "boolean"
    assert str(frame["month_name"].dtype) == "category"
    assert frame.loc[10, "month_name"] == "Tebeth" and frame.loc[10, "year"] == 5760
    for label in (20, 30):
        assert frame.loc[[label], ["day", "month", "year", "month_name", "leap"]].isna().all(
            axis=None)
    assert list(frame["status"]) == [0, int(vesk.Status.MISSING),
                                     int(vesk.Status.NOT_REPRESENTABLE)]
    assert list(frame["ok"]) == [True, False, False]


def test_an_interval_over_a_refused_row_is_missing_not_a_number():
    # Once day -1 stood for a refused row and an interval came out as -2451605.
    days = vesk.to_day("gregorian", [1, 30], [1, 2], [2000, 2000]).to_pandas()["day"]
    assert pandas.isna((days - days.iloc[0]).iloc[1])


def test_series_in_another_order_are_aligned_by_their_index():
    index = ["a", "b", "c"]
    day = pandas.Series([1, 15, 31], index=index)
    month = pandas.Series([12, 1, 6], index=index).iloc[[2, 0, 1]]  # c, a, b
    year = pandas.Series([2000, 2001, 2002], index=index).sample(frac=1, random_state=3)
    columns = vesk.to_day("gregorian", day, month, year)
    # By label: a is 1/12/2000, b 15/1/2001, c 31/6/2002 (refused).
    expected = [vesk.to_day("gregorian", 1, 12, 2000), vesk.to_day("gregorian", 15, 1, 2001), None]
    assert columns.day.tolist() == expected and list(columns.index) == index
    with pytest.raises(ValueError, match="index"):
        vesk.to_day("gregorian", day, pandas.Series([1, 1, 1], index=["x", "y", "z"]), 2000)


def test_the_accessor():
    s = pandas.Series([2451545, pandas.NA], dtype="Int64", index=["x", "y"])
    frame = s.vesk.to_date("islamic/civil-15", errors="coerce")
    assert frame.loc["x", "month_name"] == "Ramadan" and pandas.isna(frame.loc["y", "day"])
    assert s.vesk.weekday().tolist() == [5, pandas.NA]
    assert list(s.vesk.jump("gregorian", "day", 1, errors="coerce")["day"].fillna(-9)) == [
        2451546, -9]
    stamps = s.vesk.to_datetime64()
    assert stamps.loc["x"] == pandas.Timestamp("2000-01-01") and pandas.isna(stamps.loc["y"])


def test_timestamps_in_and_datetime64_out():
    # pandas' nanosecond timestamps hold 1677-09-22 to 2262-04-11.
    stamps = pandas.Series(pandas.to_datetime(["1700-03-01", "2262-04-11", None]))
    days = vesk.to_date("jd", stamps, errors="coerce")
    assert days.day.tolist() == [vesk.to_day("gregorian", 1, 3, 1700),
                                 vesk.to_day("gregorian", 11, 4, 2262), None]
    back = vesk.to_day("jd", days.day, 0, 0, errors="coerce").to_datetime64()
    assert list(back[:2]) == list(stamps[:2].to_numpy().astype("datetime64[D]"))
    assert np.isnat(back[2])


def test_the_accessor_parses_a_column_of_texts():
    frame = pandas.DataFrame({"d": ["10 February 1750/51", None, "1 January 1753"]},
                             index=[7, 8, 9])
    days = frame["d"].vesk.parse("western/gb", errors="coerce")
    assert list(days.index) == [7, 8, 9]
    assert days.loc[7, "day"] == 2360651 and pandas.isna(days.loc[8, "day"])
    assert list(days["status"]) == [0, vesk.Status.MISSING, 0]
