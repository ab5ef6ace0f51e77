"""Conversions between historical calendars (type hints of the vesk module)."""

import enum
from collections.abc import Iterable, Iterator, Sequence
from typing import Any, Literal, SupportsIndex, TypedDict, overload

import numpy
import numpy.typing

__version__: str
FIRST_DAY: int
LAST_DAY: int

class Calendar(enum.StrEnum):
    GREGORIAN = "gregorian"
    JULIAN = "julian"
    HEBREW = "hebrew"
    EGYPTIAN = "egyptian"
    BYZANTINE = "byzantine"
    COPTIC = "coptic"
    ISLAMIC = "islamic"
    PERSIAN = "persian"
    MALIKI = "maliki"
    UIGHUR = "uighur"
    JD = "jd"
    WESTERN = "western"
    FRENCH = "french"
    SOLAR_HIJRI = "solar-hijri"
    ETHIOPIAN = "ethiopian"
    ARMENIAN = "armenian"
    MAYAN = "mayan"
    INDIAN_NATIONAL = "indian-national"
    BAHAI = "bahai"
    ISO_WEEK = "iso-week"

class Variant(enum.StrEnum):
    GREGORIAN = "gregorian"
    JULIAN_ANNO_DOMINI = "julian/anno-domini"
    JULIAN_SPANISH_ERA = "julian/spanish-era"
    HEBREW = "hebrew"
    EGYPTIAN_NABONASSAR = "egyptian/nabonassar"
    EGYPTIAN_PHILIPPUS = "egyptian/philippus"
    EGYPTIAN_HADRIAN = "egyptian/hadrian"
    EGYPTIAN_ANTONINUS = "egyptian/antoninus"
    BYZANTINE_ALEXANDER_TISHRIN = "byzantine/alexander-tishrin"
    BYZANTINE_ALEXANDER_AYLUL = "byzantine/alexander-aylul"
    COPTIC_DIOCLETIAN = "coptic/diocletian"
    COPTIC_MARTYRS = "coptic/martyrs"
    COPTIC_AUGUSTUS = "coptic/augustus"
    COPTIC_PHILIPPUS = "coptic/philippus"
    ISLAMIC_ASTRONOMICAL_16 = "islamic/astronomical-16"
    ISLAMIC_ASTRONOMICAL_15 = "islamic/astronomical-15"
    ISLAMIC_CIVIL_16 = "islamic/civil-16"
    ISLAMIC_CIVIL_15 = "islamic/civil-15"
    PERSIAN_YAZDEGIRD_LATE = "persian/yazdegird-late"
    PERSIAN_YAZDEGIRD_EARLY = "persian/yazdegird-early"
    PERSIAN_MUTADID = "persian/mutadid"
    MALIKI_AL_TUSI = "maliki/al-tusi"
    MALIKI_AL_BAGHDADI = "maliki/al-baghdadi"
    MALIKI_ULUGH_BEG = "maliki/ulugh-beg"
    MALIKI_MODERN = "maliki/modern"
    UIGHUR_AL_TUSI = "uighur/al-tusi"
    UIGHUR_AL_KASHI = "uighur/al-kashi"
    JD = "jd"
    WESTERN_IT = "western/it"
    WESTERN_ES = "western/es"
    WESTERN_PT = "western/pt"
    WESTERN_PL = "western/pl"
    WESTERN_IT_FLORENCE = "western/it-florence"
    WESTERN_FR = "western/fr"
    WESTERN_NL_BRABANT = "western/nl-brabant"
    WESTERN_NL_HOLLAND = "western/nl-holland"
    WESTERN_DE_BAVARIA = "western/de-bavaria"
    WESTERN_AT_CARINTHIA = "western/at-carinthia"
    WESTERN_CZ = "western/cz"
    WESTERN_HU = "western/hu"
    WESTERN_FR_STRASBOURG = "western/fr-strasbourg"
    WESTERN_DE_PROTESTANT = "western/de-protestant"
    WESTERN_DK = "western/dk"
    WESTERN_NL_GELDERLAND = "western/nl-gelderland"
    WESTERN_NL_UTRECHT = "western/nl-utrecht"
    WESTERN_NL_FRIESLAND = "western/nl-friesland"
    WESTERN_CH_PROTESTANT = "western/ch-protestant"
    WESTERN_NL_DRENTHE = "western/nl-drenthe"
    WESTERN_GB = "western/gb"
    WESTERN_GB_SCT = "western/gb-sct"
    WESTERN_SE = "western/se"
    WESTERN_BG = "western/bg"
    WESTERN_RU = "western/ru"
    WESTERN_RO = "western/ro"
    WESTERN_GR = "western/gr"
    FRENCH_EQUINOX = "french/equinox"
    FRENCH_ROMME = "french/romme"
    SOLAR_HIJRI_ASTRONOMICAL = "solar-hijri/astronomical"
    SOLAR_HIJRI_33_YEAR = "solar-hijri/33-year"
    SOLAR_HIJRI_2820 = "solar-hijri/2820"
    ETHIOPIAN_AMETE_MIHRET = "ethiopian/amete-mihret"
    ETHIOPIAN_AMETE_ALEM = "ethiopian/amete-alem"
    ARMENIAN = "armenian"
    MAYAN_584283 = "mayan/584283"
    MAYAN_584285 = "mayan/584285"
    INDIAN_NATIONAL = "indian-national"
    BAHAI_OBSERVED = "bahai/observed"
    BAHAI_WESTERN = "bahai/western"
    BAHAI_TEHRAN = "bahai/tehran"
    ISO_WEEK = "iso-week"

class Status(enum.IntEnum):
    NOT_REPRESENTABLE = -1
    VALID = 0
    DAY_BEYOND_MONTH = 1
    NOT_LEAP_YEAR = 2
    TOO_EARLY = 4
    MONTH_ABSENT = 5
    HESHVAN_SHORT = 6
    KISLEV_SHORT = 7
    TOO_LATE = 8
    MONTH_OF_29_DAYS = 9
    NO_SUCH_DAY_EARLIER = 10
    SKIPPED_DAY = 11

class Unit(enum.IntEnum):
    DAY = 0
    WEEK = 1
    MONTH = 2
    YEAR = 3
    TEN_YEARS = 4
    CENTURY = 5

# A calendar: its key ("hebrew"), a variant key ("islamic/civil-15"), or a
# member of Calendar or Variant (which are those keys).
CalendarLike = str | Calendar | Variant
# A variant of the calendar: None (the calendar's first, or the one its key
# names), a number from 1, a part ("civil-15") or a full key.
VariantLike = None | int | str | Variant
UnitLike = Unit | int | Literal["day", "week", "month", "year", "ten_years", "century"]
Integer = int | SupportsIndex
IntegerArray = numpy.typing.ArrayLike

class DateError(ValueError):
    """A refused date or day; the message is the program's own sentence."""

    status: Status
    variant: str
    date: tuple[int, int, int] | None
    day_number: int | None

class UighurCycle:
    """The places of a Uighur date in the sixty-day and sixty-year cycles."""

    @property
    def cycle_year(self) -> int: ...
    @property
    def yuan(self) -> int: ...
    @property
    def day_cycle(self) -> int: ...
    @property
    def day_stem(self) -> int: ...
    @property
    def day_branch(self) -> int: ...
    @property
    def animal(self) -> int: ...
    @property
    def year_stem(self) -> int: ...
    @property
    def year_branch(self) -> int: ...
    @property
    def yuan_name(self) -> str: ...
    @property
    def day_stem_name(self) -> str: ...
    @property
    def day_branch_name(self) -> str: ...
    @property
    def animal_name(self) -> str: ...
    @property
    def year_stem_name(self) -> str: ...
    @property
    def year_branch_name(self) -> str: ...

class Date:
    """A day in one calendar; unpacks as (day, month, year)."""

    @property
    def day(self) -> int: ...
    @property
    def month(self) -> int: ...
    @property
    def year(self) -> int: ...
    @property
    def month_name(self) -> str: ...
    @property
    def leap(self) -> bool: ...
    @property
    def hebrew_year_length(self) -> int | None: ...
    @property
    def uighur_cycle(self) -> UighurCycle | None: ...
    @property
    def calendar(self) -> str: ...
    @property
    def variant(self) -> str: ...
    def __iter__(self) -> Iterator[int]: ...
    def __eq__(self, other: object) -> bool: ...
    def __hash__(self) -> int: ...

class DateColumns:
    """The dates of an array of days, with a status per element."""

    day: numpy.typing.NDArray[numpy.int32]
    month: numpy.typing.NDArray[numpy.int32]
    year: numpy.typing.NDArray[numpy.int32]
    leap: numpy.typing.NDArray[numpy.bool_]
    hebrew_year_length: numpy.typing.NDArray[numpy.int16] | None
    status: numpy.typing.NDArray[numpy.int16]
    ok: numpy.typing.NDArray[numpy.bool_]
    @property
    def variant(self) -> str: ...
    def __len__(self) -> int: ...
    def as_dict(self) -> dict[str, numpy.typing.NDArray[numpy.generic]]: ...

class DayColumns:
    """The day numbers of arrays of dates or of jumps; day is -1 where refused."""

    day: numpy.typing.NDArray[numpy.int32]
    status: numpy.typing.NDArray[numpy.int16]
    ok: numpy.typing.NDArray[numpy.bool_]
    @property
    def variant(self) -> str: ...
    def __len__(self) -> int: ...
    def as_dict(self) -> dict[str, numpy.typing.NDArray[numpy.generic]]: ...

@overload
def to_date(calendar: CalendarLike, day: Integer, variant: VariantLike = None) -> Date: ...
@overload
def to_date(calendar: CalendarLike, day: IntegerArray, variant: VariantLike = None) -> DateColumns: ...
@overload
def to_day(
    calendar: CalendarLike, day: Integer, month: Integer, year: Integer, variant: VariantLike = None
) -> int: ...
@overload
def to_day(
    calendar: CalendarLike,
    day: IntegerArray,
    month: IntegerArray,
    year: IntegerArray,
    variant: VariantLike = None,
) -> DayColumns: ...
@overload
def jump(
    calendar: CalendarLike, day: Integer, unit: UnitLike, count: int = 1, variant: VariantLike = None
) -> int: ...
@overload
def jump(
    calendar: CalendarLike,
    day: IntegerArray,
    unit: UnitLike,
    count: int = 1,
    variant: VariantLike = None,
) -> DayColumns: ...
@overload
def convert_all(
    day: Integer, variants: Iterable[str] | None = None, every_variant: bool = False
) -> dict[str, Date | None]: ...
@overload
def convert_all(
    day: IntegerArray, variants: Iterable[str] | None = None, every_variant: bool = False
) -> dict[str, DateColumns]: ...
def calendars(extended: bool = False) -> list[str]: ...
def variants(calendar: CalendarLike | None = None, extended: bool = False) -> list[str]: ...
def calendar_name(calendar: CalendarLike) -> str: ...
def variant_name(calendar: CalendarLike, variant: VariantLike = None) -> str: ...
def variant_key(calendar: CalendarLike, variant: VariantLike = None) -> str: ...
def variant_count(calendar: CalendarLike) -> int: ...
def month_positions(calendar: CalendarLike) -> int: ...
def month_name(calendar: CalendarLike, month: Integer, variant: VariantLike = None) -> str: ...
def month_names(calendar: CalendarLike, variant: VariantLike = None) -> list[str]: ...
def weekday(day: Integer) -> int: ...
def weekday_name(weekday: Integer) -> str: ...
def is_leap_year(calendar: CalendarLike, year: Integer, variant: VariantLike = None) -> bool: ...
def month_length(
    calendar: CalendarLike, month: Integer, year: Integer, variant: VariantLike = None
) -> int: ...
def year_length(calendar: CalendarLike, year: Integer, variant: VariantLike = None) -> int: ...
def era_first_day(calendar: CalendarLike, variant: VariantLike = None) -> int: ...
def uighur_cycle(day: Integer, year: Integer) -> UighurCycle: ...

class WesternDate(TypedDict):
    day: int
    month: int
    year: int
    historical_year: int
    double_dated: bool
    style: Literal["julian", "swedish", "gregorian"]
    variant: str

def western_date(region: str, day: Integer) -> WesternDate: ...
def western_day(
    region: str,
    day: Integer,
    month: Integer,
    year: Integer,
    count: Literal["january", "historical"] = "january",
) -> int: ...

# Dates as records give them: partial, qualified and ranged dates, GEDCOM.
class DateRange:
    @property
    def kind(self) -> Literal[
        "exact", "partial", "approximate", "calculated", "estimated", "before", "after",
        "between", "from_to", "from", "to", "interpreted", "phrase",
    ]: ...
    @property
    def first(self) -> int | None: ...
    @property
    def last(self) -> int | None: ...
    @property
    def calendar(self) -> str: ...
    @property
    def phrase(self) -> str | None: ...
    @property
    def precision(self) -> Literal["day", "month", "year", ""]: ...

class RangeColumns(TypedDict):
    first: numpy.ma.MaskedArray[Any, numpy.dtype[numpy.int32]]
    last: numpy.ma.MaskedArray[Any, numpy.dtype[numpy.int32]]
    ok: numpy.ndarray[Any, numpy.dtype[numpy.bool_]]
    status: numpy.ndarray[Any, numpy.dtype[numpy.int16]]
    kind: numpy.ndarray[Any, numpy.dtype[numpy.object_]]
    message: numpy.ndarray[Any, numpy.dtype[numpy.object_]]

@overload
def read_gedcom(text: str) -> DateRange: ...
@overload
def read_gedcom(text: Sequence[str | None] | numpy.ndarray[Any, Any]) -> RangeColumns: ...
@overload
def read_date_range(
    calendar: CalendarLike,
    text: str,
    variant: VariantLike = None,
    year_start: Literal["legal", "january"] | None = None,
) -> DateRange: ...
@overload
def read_date_range(
    calendar: CalendarLike,
    text: Sequence[str | None] | numpy.ndarray[Any, Any],
    variant: VariantLike = None,
    year_start: Literal["legal", "january"] | None = None,
) -> RangeColumns: ...
def gedcom_date(
    calendar: CalendarLike,
    day: Integer,
    variant: VariantLike = None,
    version: Literal["5.5.1", "7.0"] = "5.5.1",
) -> str: ...

# --- Easter, the feasts, Roman dates, the computus and the holy days ---------
# (python/feasts.cpp.) A reckoning is "julian", "gregorian" or
# "western/REGION"; an array of years gives an int64 array, -1 where no day.

from typing import Any

Reckoning = str
YearLike = Integer | IntegerArray

class FeastRef(TypedDict):
    name: str
    latin: str
    day: int

class DayFeasts(TypedDict):
    on: list[FeastRef]
    sunday: str | None
    sunday_latin: str | None
    previous: FeastRef
    next: FeastRef
    expressions: list[str]

class FixedFeastEntry(TypedDict):
    key: str
    name: str
    latin: str
    month: int
    day: int
    quarter_day: bool
    source: str

@overload
def easter(year: Integer, reckoning: Reckoning = "gregorian") -> int: ...
@overload
def easter(year: IntegerArray, reckoning: Reckoning = "gregorian") -> numpy.ndarray: ...
@overload
def movable_feast(feast: str, year: Integer, reckoning: Reckoning = "gregorian") -> int: ...
@overload
def movable_feast(
    feast: str, year: IntegerArray, reckoning: Reckoning = "gregorian"
) -> numpy.ndarray: ...
def feast_year(year: Integer, reckoning: Reckoning = "gregorian") -> dict[str, Any]: ...
def computus(year: YearLike) -> dict[str, Any]: ...
@overload
def indiction(
    day: Integer, style: Literal["greek", "bede", "roman", "january"] = "january"
) -> int: ...
@overload
def indiction(
    day: IntegerArray, style: Literal["greek", "bede", "roman", "january"] = "january"
) -> numpy.ndarray: ...
def roman_date(day: Integer, reckoning: Reckoning = "julian") -> str: ...
def parse_roman_date(
    text: str,
) -> tuple[Literal["kalends", "nones", "ides"], int, int, bool, str]: ...
def feast_day(expression: str, reckoning: Reckoning = "julian") -> int: ...
def day_feasts(day: Integer, reckoning: Reckoning = "julian") -> DayFeasts: ...
def fixed_feasts(name: str | None = None) -> list[FixedFeastEntry]: ...
def hebrew_holy_day(name: str, year: YearLike) -> Any: ...
def islamic_holy_day(name: str, year: YearLike, variant: VariantLike = None) -> Any: ...
def coptic_holy_day(name: str, year: YearLike) -> Any: ...
def ethiopian_holy_day(name: str, year: YearLike) -> Any: ...
