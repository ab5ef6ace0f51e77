"""Conversions between historical calendars (type hints of the vesk module)."""

import enum
from collections.abc import Iterable, Iterator
from typing import Any, Literal, Protocol, TypedDict, overload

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
    MISSING = -32768

class Unit(enum.IntEnum):
    DAY = 0
    WEEK = 1
    MONTH = 2
    YEAR = 3
    TEN_YEARS = 4
    CENTURY = 5

# A calendar: its key ("hebrew"), a variant key ("islamic/civil-15"), or a
# member of Calendar or Variant (which are those keys).
_CalendarLike = str | Calendar | Variant
# A variant of the calendar: None (the calendar's first, or the one its key
# names), a number from 1, a part ("civil-15") or a full key.
_VariantLike = None | int | str | Variant
_UnitLike = Unit | int | Literal["day", "week", "month", "year", "ten_years", "century"]
# Not SupportsIndex: numpy declares __index__ on arrays too.
_Integer = int | numpy.integer[Any]

class _Column(Protocol):
    """A numpy array, a masked array, a pandas Series: sized, and an array to numpy."""

    def __len__(self) -> int: ...
    def __array__(self) -> numpy.typing.NDArray[Any]: ...

# A column: a numpy array, a list, a pandas Series, a masked array.
_IntegerArray = _Column | list[Any] | tuple[Any, ...]
_Errors = Literal["raise", "coerce"]
_Threads = int | None

class DateError(ValueError):
    """A refused date or day; the message is the program's own sentence."""

    status: Status | None
    variant: str | None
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
    def day_number(self) -> int: ...
    @property
    def calendar(self) -> str: ...
    @property
    def variant(self) -> str: ...
    def __iter__(self) -> Iterator[int]: ...
    def __eq__(self, other: object) -> bool: ...
    def __hash__(self) -> int: ...

class DateColumns:
    """The dates of an array of days, with a status per element."""

    @property
    def day(self) -> numpy.ma.MaskedArray[Any, numpy.dtype[numpy.int32]]: ...
    @property
    def month(self) -> numpy.ma.MaskedArray[Any, numpy.dtype[numpy.int32]]: ...
    @property
    def year(self) -> numpy.ma.MaskedArray[Any, numpy.dtype[numpy.int32]]: ...
    @property
    def leap(self) -> numpy.ma.MaskedArray[Any, numpy.dtype[numpy.bool_]]: ...
    @property
    def hebrew_year_length(self) -> numpy.ma.MaskedArray[Any, numpy.dtype[numpy.int16]] | None: ...
    @property
    def status(self) -> numpy.typing.NDArray[numpy.int16]: ...
    @property
    def ok(self) -> numpy.typing.NDArray[numpy.bool_]: ...
    @property
    def variant(self) -> str: ...
    @property
    def index(self) -> Any: ...
    @property
    def shape(self) -> tuple[int, ...]: ...
    @property
    def size(self) -> int: ...
    def __len__(self) -> int: ...
    def as_dict(self) -> dict[str, numpy.typing.NDArray[Any]]: ...
    def to_pandas(self) -> Any: ...

class DayColumns:
    """The day numbers of arrays of dates or of jumps; day is masked where refused."""

    @property
    def day(self) -> numpy.ma.MaskedArray[Any, numpy.dtype[numpy.int32]]: ...
    def to_datetime64(self) -> numpy.typing.NDArray[numpy.datetime64]: ...
    @property
    def status(self) -> numpy.typing.NDArray[numpy.int16]: ...
    @property
    def ok(self) -> numpy.typing.NDArray[numpy.bool_]: ...
    @property
    def variant(self) -> str: ...
    @property
    def index(self) -> Any: ...
    @property
    def shape(self) -> tuple[int, ...]: ...
    @property
    def size(self) -> int: ...
    def __len__(self) -> int: ...
    def as_dict(self) -> dict[str, numpy.typing.NDArray[Any]]: ...
    def to_pandas(self) -> Any: ...

@overload
def to_date(calendar: _CalendarLike, day: _Integer, variant: _VariantLike = None) -> Date: ...
@overload
def to_date(
    calendar: _CalendarLike,
    day: _IntegerArray,
    variant: _VariantLike = None,
    *,
    errors: _Errors = "raise",
    threads: _Threads = None,
) -> DateColumns: ...
@overload
def to_day(
    calendar: _CalendarLike, day: _Integer, month: _Integer, year: _Integer, variant: _VariantLike = None
) -> int: ...
@overload
def to_day(
    calendar: _CalendarLike,
    day: _IntegerArray,
    month: _IntegerArray | _Integer,
    year: _IntegerArray | _Integer,
    variant: _VariantLike = None,
    *,
    errors: _Errors = "raise",
    threads: _Threads = None,
) -> DayColumns: ...
@overload
def to_day(
    calendar: _CalendarLike,
    day: _IntegerArray | _Integer,
    month: _IntegerArray,
    year: _IntegerArray | _Integer,
    variant: _VariantLike = None,
    *,
    errors: _Errors = "raise",
    threads: _Threads = None,
) -> DayColumns: ...
@overload
def to_day(
    calendar: _CalendarLike,
    day: _IntegerArray | _Integer,
    month: _IntegerArray | _Integer,
    year: _IntegerArray,
    variant: _VariantLike = None,
    *,
    errors: _Errors = "raise",
    threads: _Threads = None,
) -> DayColumns: ...
@overload
def jump(
    calendar: _CalendarLike, day: _Integer, unit: _UnitLike, count: int = 1, variant: _VariantLike = None
) -> int: ...
@overload
def jump(
    calendar: _CalendarLike,
    day: _IntegerArray,
    unit: _UnitLike,
    count: int = 1,
    variant: _VariantLike = None,
    *,
    errors: _Errors = "raise",
    threads: _Threads = None,
) -> DayColumns: ...
@overload
def convert_all(
    day: _Integer, variants: Iterable[str] | None = None, every_variant: bool = False
) -> dict[str, Date | None]: ...
@overload
def convert_all(
    day: _IntegerArray,
    variants: Iterable[str] | None = None,
    every_variant: bool = False,
    *,
    errors: _Errors = "raise",
    threads: _Threads = None,
) -> dict[str, DateColumns]: ...
def calendars(extended: bool = False) -> list[str]: ...
def variants(calendar: _CalendarLike | None = None, extended: bool = False) -> list[str]: ...
def calendar_name(calendar: _CalendarLike) -> str: ...
def variant_name(calendar: _CalendarLike, variant: _VariantLike = None) -> str: ...
def variant_key(calendar: _CalendarLike, variant: _VariantLike = None) -> str: ...
def variant_count(calendar: _CalendarLike) -> int: ...
def month_positions(calendar: _CalendarLike) -> int: ...
def month_name(calendar: _CalendarLike, month: _Integer, variant: _VariantLike = None) -> str: ...
def month_names(calendar: _CalendarLike, variant: _VariantLike = None) -> list[str]: ...
def weekday(day: _Integer) -> int: ...
def weekday_name(weekday: _Integer) -> str: ...
def is_leap_year(calendar: _CalendarLike, year: _Integer, variant: _VariantLike = None) -> bool: ...
def month_length(
    calendar: _CalendarLike, month: _Integer, year: _Integer, variant: _VariantLike = None
) -> int: ...
def year_length(calendar: _CalendarLike, year: _Integer, variant: _VariantLike = None) -> int: ...
def era_first_day(calendar: _CalendarLike, variant: _VariantLike = None) -> int: ...
def uighur_cycle(day: _Integer, year: _Integer) -> UighurCycle: ...
def set_threads(threads: int | None) -> None: ...
@overload
def parse(
    calendar: _CalendarLike,
    text: str,
    variant: _VariantLike = None,
    count: Literal["january", "historical"] | None = None,
    *,
    errors: _Errors = "raise",
    threads: _Threads = None,
) -> Date: ...
@overload
def parse(
    calendar: _CalendarLike,
    text: _Column | list[Any] | tuple[Any, ...],
    variant: _VariantLike = None,
    count: Literal["january", "historical"] | None = None,
    *,
    errors: _Errors = "raise",
    threads: _Threads = None,
) -> DayColumns: ...
def get_threads() -> int: ...
def set_column_memory(max_bytes: int | None) -> None: ...
def get_column_memory() -> int: ...

class _WesternDate(TypedDict):
    day: int
    month: int
    year: int
    historical_year: int
    double_dated: bool
    style: Literal["julian", "swedish", "gregorian"]
    variant: str

@overload
def western_date(region: str, day: _Integer) -> _WesternDate: ...
@overload
def western_date(
    region: str, day: _IntegerArray, *, errors: _Errors = "raise", threads: _Threads = None
) -> dict[str, Any]: ...
def western_day(
    region: str,
    day: _Integer,
    month: _Integer,
    year: _Integer,
    count: Literal["january", "historical"] | None = None,
) -> int: ...

# Dates as records give them: partial, qualified and ranged dates, GEDCOM.
class DateRange:
    """The days a date as records give it can name."""

    @property
    def kind(
        self,
    ) -> Literal[
        "exact",
        "partial",
        "approximate",
        "calculated",
        "estimated",
        "before",
        "after",
        "between",
        "from_to",
        "from",
        "to",
        "interpreted",
        "phrase",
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
    def __eq__(self, other: object) -> bool: ...
    def __hash__(self) -> int: ...

class _RangeColumns(TypedDict):
    first: numpy.ma.MaskedArray[Any, numpy.dtype[numpy.int32]]
    last: numpy.ma.MaskedArray[Any, numpy.dtype[numpy.int32]]
    ok: numpy.typing.NDArray[numpy.bool_]
    status: numpy.typing.NDArray[numpy.int16]
    kind: numpy.typing.NDArray[numpy.object_]
    message: numpy.typing.NDArray[numpy.object_]

# A column of texts: a list or tuple (None where missing), a numpy array, a Series.
_TextArray = _Column | list[str | None] | tuple[str | None, ...]

@overload
def read_gedcom(text: str) -> DateRange: ...
@overload
def read_gedcom(text: _TextArray) -> _RangeColumns: ...
@overload
def read_date_range(
    calendar: _CalendarLike,
    text: str,
    variant: _VariantLike = None,
    year_start: Literal["legal", "january"] | None = None,
) -> DateRange: ...
@overload
def read_date_range(
    calendar: _CalendarLike,
    text: _TextArray,
    variant: _VariantLike = None,
    year_start: Literal["legal", "january"] | None = None,
) -> _RangeColumns: ...
def gedcom_date(
    calendar: _CalendarLike,
    day: _Integer,
    variant: _VariantLike = None,
    version: Literal["5.5.1", "7.0"] = "5.5.1",
) -> str: ...

# --- Easter, the feasts, Roman dates, the computus and the holy days ---------
# A reckoning is "julian", "gregorian" or "western/REGION"; an array of years
# gives an int64 masked array, masked where there is no day.
_Reckoning = str
_DayArray = numpy.ma.MaskedArray[Any, numpy.dtype[numpy.int64]]
_IndictionStyle = Literal["greek", "bede", "roman", "january"]

class _FeastRef(TypedDict):
    name: str
    latin: str
    day: int

class _DayFeasts(TypedDict):
    on: list[_FeastRef]
    sunday: str | None
    sunday_latin: str | None
    previous: _FeastRef
    next: _FeastRef
    expressions: list[str]

class _FixedFeast(TypedDict):
    key: str
    name: str
    latin: str
    month: int
    day: int
    quarter_day: bool
    source: str

class _FeastYear(TypedDict):
    year: int
    reckoning: str
    septuagesima: int
    sexagesima: int
    quinquagesima: int
    ash_wednesday: int
    invocavit: int
    reminiscere: int
    oculi: int
    laetare: int
    judica: int
    palm_sunday: int
    maundy_thursday: int
    good_friday: int
    holy_saturday: int
    easter: int
    easter_monday: int
    quasimodo: int
    misericordia: int
    jubilate: int
    cantate: int
    rogate: int
    ascension: int
    exaudi: int
    pentecost: int
    whit_monday: int
    trinity: int
    corpus_christi: int
    advent_sunday: int
    sundays_after_epiphany: int
    sundays_after_trinity: int

class _Computus(TypedDict):
    year: int
    golden_number: int
    julian_epact: int
    gregorian_epact: int
    solar_cycle: int
    julian_letters: str
    gregorian_letters: str
    concurrent: int
    indiction: int
    auc: int
    olympiad: int
    olympiad_year: int

class _ComputusColumns(TypedDict):
    golden_number: numpy.typing.NDArray[numpy.int64]
    julian_epact: numpy.typing.NDArray[numpy.int64]
    gregorian_epact: numpy.typing.NDArray[numpy.int64]
    solar_cycle: numpy.typing.NDArray[numpy.int64]
    concurrent: numpy.typing.NDArray[numpy.int64]
    indiction: numpy.typing.NDArray[numpy.int64]
    auc: numpy.typing.NDArray[numpy.int64]

@overload
def easter(year: _Integer, reckoning: _Reckoning = "gregorian") -> int: ...
@overload
def easter(year: _IntegerArray, reckoning: _Reckoning = "gregorian") -> _DayArray: ...
@overload
def movable_feast(feast: str, year: _Integer, reckoning: _Reckoning = "gregorian") -> int: ...
@overload
def movable_feast(
    feast: str, year: _IntegerArray, reckoning: _Reckoning = "gregorian"
) -> _DayArray: ...
def feast_year(year: _Integer, reckoning: _Reckoning = "gregorian") -> _FeastYear: ...
@overload
def computus(year: _Integer) -> _Computus: ...
@overload
def computus(year: _IntegerArray) -> _ComputusColumns: ...
@overload
def indiction(day: _Integer, style: _IndictionStyle = "january") -> int: ...
@overload
def indiction(day: _IntegerArray, style: _IndictionStyle = "january") -> _DayArray: ...
def roman_date(day: _Integer, reckoning: _Reckoning = "julian") -> str: ...
def parse_roman_date(
    text: str,
) -> tuple[Literal["kalends", "nones", "ides"], int, int, bool, str]: ...
def feast_day(expression: str, reckoning: _Reckoning = "julian") -> int: ...
def day_feasts(day: _Integer, reckoning: _Reckoning = "julian") -> _DayFeasts: ...
def fixed_feasts(name: str | None = None) -> list[_FixedFeast]: ...
@overload
def hebrew_holy_day(name: str, year: _Integer) -> int: ...
@overload
def hebrew_holy_day(name: str, year: _IntegerArray) -> _DayArray: ...
@overload
def islamic_holy_day(name: str, year: _Integer, variant: _VariantLike = None) -> int: ...
@overload
def islamic_holy_day(
    name: str, year: _IntegerArray, variant: _VariantLike = None
) -> _DayArray: ...
@overload
def coptic_holy_day(name: str, year: _Integer) -> int: ...
@overload
def coptic_holy_day(name: str, year: _IntegerArray) -> _DayArray: ...
@overload
def ethiopian_holy_day(name: str, year: _Integer) -> int: ...
@overload
def ethiopian_holy_day(name: str, year: _IntegerArray) -> _DayArray: ...
