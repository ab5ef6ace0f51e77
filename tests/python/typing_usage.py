"""Code as users write it, type-checked by mypy --strict against the stubs:
each assignment states the type the call must have."""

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
frame = columns.to_pandas()
western_year: int = vesk.western_date("gb", 2360651)["historical_year"]

# An array is never typed as a scalar.
not_a_date: vesk.DateColumns = vesk.to_date("hebrew", np.arange(3))
