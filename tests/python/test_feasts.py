"""Easter, the feasts, Roman dates, the computus figures and the holy days
from Python: against dateutil's Easter and convertdate's holidays where they
are installed (skipped where not), arrays beside scalars, and the refusals."""
import datetime

import numpy
import pytest

import vesk

GREGORIAN_ORDINAL = 1721425  # the Julian Day Number of 1 January AD 1 less one


def gregorian_day(d: datetime.date) -> int:
    return d.toordinal() + GREGORIAN_ORDINAL


def test_easter_against_dateutil_every_year_it_holds():
    easter = pytest.importorskip("dateutil.easter")
    years = numpy.arange(1583, 4100)
    western = vesk.easter(years)
    orthodox = vesk.easter(years, "julian")
    for i, y in enumerate(years.tolist()):
        assert western[i] == gregorian_day(easter.easter(y, easter.EASTER_WESTERN)), y
        assert orthodox[i] == gregorian_day(easter.easter(y, easter.EASTER_ORTHODOX)), y
    # The Julian method as Julian dates, for every year dateutil computes.
    for y in range(1, 10000):
        d = easter.easter(y, easter.EASTER_JULIAN)
        assert vesk.to_day("julian", d.day, d.month, d.year) == vesk.easter(y, "julian"), y


def test_easter_against_convertdate():
    holidays = pytest.importorskip("convertdate.holidays")
    years = list(range(1583, 4100))
    western, orthodox = vesk.easter(years), vesk.easter(years, "julian")
    for i, y in enumerate(years):
        assert western[i] == gregorian_day(datetime.date(*holidays.easter(y))), y
        assert orthodox[i] == gregorian_day(datetime.date(*holidays.easter(y, "orthodox"))), y


def test_islamic_holy_days_against_convertdate():
    holidays = pytest.importorskip("convertdate.holidays")
    # convertdate's tabular calendar is the civil one with the leap year 16.
    kinds = {"ramadan": holidays.ramadan, "eid-al-fitr": holidays.eid_alfitr,
             "eid-al-adha": holidays.eid_aladha, "ashura": holidays.ashura}
    for year in range(1900, 2200):
        for name, holiday in kinds.items():
            day = gregorian_day(datetime.date(*holiday(year)))
            hijri = vesk.to_date("islamic", day, variant="civil-16").year
            assert vesk.islamic_holy_day(name, hijri, "civil-16") == day, (name, year)


def test_hebrew_holy_days_against_convertdate():
    holidays = pytest.importorskip("convertdate.holidays")
    kinds = {"pesach": holidays.passover, "rosh-hashanah": holidays.rosh_hashanah,
             "tisha-bav": holidays.tisha_bav, "yom-kippur": holidays.yom_kippur,
             "shavuot": holidays.shavuot}
    for year in range(1800, 2300):
        for name, holiday in kinds.items():
            day = gregorian_day(datetime.date(*holiday(year)))
            hebrew_year = vesk.to_date("hebrew", day).year
            assert vesk.hebrew_holy_day(name, hebrew_year) == day, (name, year)


def test_arrays_match_the_scalars():
    years = numpy.array([[1352, 1752], [2024, -9999]])
    for reckoning in ("julian", "gregorian", "western/gb"):
        days = vesk.easter(years, reckoning)
        assert days.shape == (2, 2) and days.dtype == numpy.int64
        assert days[1, 1] == -1
        for y, d in zip(years.ravel()[:3].tolist(), days.ravel()[:3].tolist()):
            assert d == vesk.easter(y, reckoning)
    whitsun = vesk.movable_feast("pentecost", [2024, 2025])
    assert whitsun.tolist() == [vesk.to_day("gregorian", 19, 5, 2024),
                                vesk.to_day("gregorian", 8, 6, 2025)]
    figures = vesk.computus(numpy.arange(1999, 2002))
    assert figures["golden_number"].tolist() == [5, 6, 7]
    assert figures["gregorian_epact"].tolist() == [vesk.computus(y)["gregorian_epact"]
                                                   for y in (1999, 2000, 2001)]
    assert vesk.hebrew_holy_day("purim", numpy.array([5784])).tolist() == [
        vesk.to_day("gregorian", 24, 3, 2024)]


def test_feasts_roman_dates_and_expressions():
    assert vesk.feast_day("the Monday after Michaelmas 1352") == vesk.to_day("julian", 1, 10, 1352)
    assert vesk.feast_day("Sunday after Michaelmas 2024", "gregorian") == vesk.to_day(
        "gregorian", 6, 10, 2024)
    day = vesk.to_day("julian", 30, 8, 1352)
    assert vesk.roman_date(day) == "a.d. III Kal. Sept."
    assert vesk.parse_roman_date("a.d. bis VI Kal. Mart. 1352") == ("kalends", 6, 3, True, "1352")
    table = vesk.feast_year(1752, "western/gb")
    assert table["reckoning"] == "julian"
    assert table["easter"] == vesk.to_day("julian", 29, 3, 1752)
    assert table["advent_sunday"] == vesk.to_day("gregorian", 3, 12, 1752)
    around = vesk.day_feasts(vesk.to_day("julian", 30, 9, 1352))
    assert around["sunday"] == "17th Sunday after Trinity"
    assert "the morrow of Michaelmas (St Michael and All Angels)" in around["expressions"]
    feasts = vesk.fixed_feasts()
    assert all(f["source"] for f in feasts)
    assert {f["key"] for f in feasts} >= {"michaelmas", "lady-day", "christmas", "lammas"}
    assert [f["key"] for f in vesk.fixed_feasts("festum sancti Michaelis")] == ["michaelmas"]
    assert vesk.coptic_holy_day("christmas", 1741) == vesk.to_day("gregorian", 7, 1, 2025)
    assert vesk.ethiopian_holy_day("christmas", 2017) == vesk.to_day("gregorian", 7, 1, 2025)
    assert vesk.ethiopian_holy_day("nayrouz", [2017]).tolist() == [vesk.to_day("gregorian", 11, 9, 2024)]
    assert vesk.indiction(vesk.to_day("julian", 1, 9, 1066), "greek") == 5
    days = numpy.array([vesk.to_day("julian", d, m, 1066) for d, m in ((31, 8), (1, 9), (24, 9))])
    assert vesk.indiction(days, "greek").tolist() == [4, 5, 5]
    assert vesk.indiction(days, "bede").tolist() == [4, 4, 5]


@pytest.mark.parametrize("call, error", [
    (lambda: vesk.easter(2024, "hebrew"), ValueError),
    (lambda: vesk.easter(2024, 7), TypeError),
    (lambda: vesk.easter(-9999), ValueError),
    (lambda: vesk.easter(2.5), TypeError),
    (lambda: vesk.movable_feast("michaelmas", 2024), ValueError),
    (lambda: vesk.feast_day("Michaelmas"), ValueError),
    (lambda: vesk.parse_roman_date("a.d. XX Kal. Sept."), ValueError),
    (lambda: vesk.roman_date(-1), ValueError),
    (lambda: vesk.hebrew_holy_day("christmas", 5784), ValueError),
    (lambda: vesk.islamic_holy_day("ramadan", 1445, "nonsense"), ValueError),
    (lambda: vesk.indiction(2460000, "spartan"), ValueError),
    (lambda: vesk.computus(2**40), ValueError),
    (lambda: vesk.fixed_feasts("Nothing"), ValueError),
])
def test_bad_arguments_are_refused(call, error):
    with pytest.raises(error):
        call()
