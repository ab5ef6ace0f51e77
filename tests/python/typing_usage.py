"""Code as users write it, type-checked by mypy --strict against the stubs:
each assignment states the type the call must have."""

from typing import Any

import numpy as np
import numpy.typing as npt

import vesk

date: vesk.Date = vesk.to_date("hebrew", 2451545)
day: int = vesk.to_day("gregorian", 1, 1, 2000)
jumped: int = vesk.jump("hebrew", 2451545, "month", 2)
columns: vesk.DateColumns = vesk.to_date("hebrew", np.arange(3), errors="coerce", threads=1)
from_list: vesk.DateColumns = vesk.to_date(vesk.Calendar.COPTIC, [2451545, None])
days: vesk.DayColumns = vesk.to_day("gregorian", np.arange(1, 4), 1, 2000)
years: vesk.DayColumns = vesk.to_day("gregorian", 1, 1, [1999, 2000])
jumps: vesk.DayColumns = vesk.jump("gregorian", np.arange(3), vesk.Unit.WEEK)
parsed: vesk.Date = vesk.parse("hebrew", "23 Tebeth 5760")
parsed_column: vesk.DayColumns = vesk.parse("gregorian", ["2000-01-01"])
every: dict[str, vesk.Date | None] = vesk.convert_all(2451545)
every_column: dict[str, vesk.DateColumns] = vesk.convert_all(np.arange(3))
status: npt.NDArray[np.int16] = columns.status
masked_day = columns.day
name: str = vesk.month_name("hebrew", 4)
leap: bool = vesk.is_leap_year("gregorian", 2000)
weekday: int = vesk.weekday(2451545)
threads: int = vesk.get_threads()
vesk.set_threads(None)
kept_bytes: int = vesk.get_column_memory()
vesk.set_column_memory(None)
frame = columns.to_pandas()
western_year: int = vesk.western_date("gb", 2360651)["historical_year"]

# An array is never typed as a scalar.
not_a_date: vesk.DateColumns = vesk.to_date("hebrew", np.arange(3))

# The feasts: an integer year gives a day, an array a masked int64 array.
easter_day: int = vesk.easter(2000)
easter_days: np.ma.MaskedArray[Any, np.dtype[np.int64]] = vesk.easter(np.arange(1990, 2000))
whitsun: int = vesk.movable_feast("whitsunday", 1352, "julian")
whitsuns: np.ma.MaskedArray[Any, np.dtype[np.int64]] = vesk.movable_feast("whitsunday", [1352])
advent: int = vesk.feast_year(2000)["advent_sunday"]
letters: str = vesk.computus(2000)["julian_letters"]
epacts: npt.NDArray[np.int64] = vesk.computus([2000, 2001])["gregorian_epact"]
indictions: np.ma.MaskedArray[Any, np.dtype[np.int64]] = vesk.indiction(np.arange(3), "bede")
roman: str = vesk.roman_date(2451545)
mark: str = vesk.parse_roman_date("prid. Id. Mart.")[0]
feast_day: int = vesk.feast_day("the Monday after Michaelmas 1352")
nearest: str = vesk.day_feasts(2451545)["next"]["name"]
quarter_day: bool = vesk.fixed_feasts("Michaelmas")[0]["quarter_day"]
pesach: int = vesk.hebrew_holy_day("pesach", 5760)
ramadan: np.ma.MaskedArray[Any, np.dtype[np.int64]] = vesk.islamic_holy_day(
    "ramadan", np.arange(1420, 1423), "civil-15")
nayrouz: int = vesk.coptic_holy_day("nayrouz", 1716)
timkat: np.ma.MaskedArray[Any, np.dtype[np.int64]] = vesk.ethiopian_holy_day("epiphany", [1992])

# Dates as records give them: one text a DateRange, a column of texts columns.
about: vesk.DateRange = vesk.read_gedcom("ABT 1750")
first: int | None = about.first
ranges_ok: npt.NDArray[np.bool_] = vesk.read_gedcom(["ABT 1750", None])["ok"]
range_last: np.ma.MaskedArray[Any, np.dtype[np.int32]] = vesk.read_date_range(
    "gregorian", np.array(["1750", "c. 1200"]))["last"]
written: str = vesk.gedcom_date("julian", 2451545, version="7.0")
