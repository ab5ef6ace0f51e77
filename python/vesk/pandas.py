"""The pandas accessor Series.vesk: vesk's functions on a Series, the result
indexed like it.

    >>> import pandas, vesk.pandas
    >>> s = pandas.Series([2451545, None, 2451547], dtype="Int64")
    >>> s.vesk.to_date("hebrew", errors="coerce")   # a DataFrame, <NA> where missing
"""

from __future__ import annotations

from typing import Any, Literal

import pandas

from vesk import _vesk

Errors = Literal["raise", "coerce"]


@pandas.api.extensions.register_series_accessor("vesk")
class VeskAccessor:
    """vesk's conversions of the Series' values; each gives a DataFrame (or a
    Series) indexed like the Series, with the status of every row."""

    def __init__(self, series: pandas.Series) -> None:
        self._series = series

    def to_date(self, calendar: Any, variant: Any = None, *, errors: Errors = "raise",
                threads: Any = None) -> pandas.DataFrame:
        """The dates of the day numbers (or datetime64 days) of the Series."""
        return _vesk.to_date(calendar, self._series, variant, errors=errors,
                             threads=threads).to_pandas()

    def jump(self, calendar: Any, unit: Any, count: int = 1, variant: Any = None, *,
             errors: Errors = "raise", threads: Any = None) -> pandas.DataFrame:
        """The day numbers count steps of unit away."""
        return _vesk.jump(calendar, self._series, unit, count, variant, errors=errors,
                          threads=threads).to_pandas()

    def parse(self, calendar: Any, variant: Any = None, count: Any = None, *,
              errors: Errors = "raise", threads: Any = None) -> pandas.DataFrame:
        """The days the Series' texts name, read as vesk-convert reads them."""
        return _vesk.parse(calendar, self._series, variant, count, errors=errors,
                           threads=threads).to_pandas()

    def weekday(self) -> pandas.Series:
        """0 Monday .. 6 Sunday, <NA> where a day is missing."""
        return _vesk.weekday(self._series)

    def to_datetime64(self) -> pandas.Series:
        """Day numbers as datetime64 (their proleptic Gregorian dates, which
        pandas holds for 1677-09-22 to 2262-04-11), NaT where missing."""
        columns = _vesk.to_day("jd", self._series, 0, 0, errors="coerce")
        return pandas.Series(columns.to_datetime64(), index=self._series.index)
