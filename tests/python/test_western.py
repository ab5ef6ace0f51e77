"""The Western calendar by region from Python: the reform edges, double
dating and refused days, as the library gives them."""
import pytest

import vesk


@pytest.mark.parametrize("region, last, first", [
    ("gb", (2, 9, 1752), (14, 9, 1752)),
    ("fr", (9, 12, 1582), (20, 12, 1582)),
    ("ru", (31, 1, 1918), (14, 2, 1918)),
    ("gr", (15, 2, 1923), (1, 3, 1923)),
    ("it", (4, 10, 1582), (15, 10, 1582)),
])
def test_the_reform_edges_follow_each_other(region, last, first):
    day = vesk.western_day(region, *last)
    assert vesk.western_day(region, *first) == day + 1
    assert vesk.western_date(region, day)["style"] == "julian"
    assert vesk.western_date(region, day + 1)["style"] == "gregorian"
    assert vesk.to_day("western/" + region, *first) == day + 1


def test_double_dating_in_britain():
    day = vesk.western_day("gb", 10, 2, 1750, count="historical")
    assert day == vesk.western_day("gb", 10, 2, 1751, count="january")
    # Without a count the year is ambiguous, as vesk-convert says.
    with pytest.raises(ValueError, match="count"):
        vesk.western_day("gb", 10, 2, 1751)
    date = vesk.western_date("gb", day)
    assert (date["year"], date["historical_year"], date["double_dated"]) == (1751, 1750, True)
    assert tuple(vesk.to_date("gregorian", day)) == (21, 2, 1751)


def test_a_skipped_day_is_refused_with_its_sentence():
    with pytest.raises(vesk.DateError) as refused:
        vesk.western_day("gb", 8, 9, 1752)
    assert refused.value.status == vesk.Status.SKIPPED_DAY
    assert "14 September 1752" in str(refused.value)


def test_sweden_has_its_thirtieth_of_february():
    day = vesk.western_day("se", 30, 2, 1712)
    assert vesk.western_date("se", day)["style"] == "swedish"
    assert tuple(vesk.to_date("gregorian", day)) == (11, 3, 1712)


@pytest.mark.parametrize("region", ["", "xx", "western", "western/", "gregorian"])
def test_unknown_regions_are_value_errors(region):
    with pytest.raises(ValueError):
        vesk.western_date(region, 2451545)


def test_a_region_reads_as_a_calendar_argument_does():
    # The library's parser and letter case, with or without the calendar's key.
    expected = vesk.western_date("gb", 2360651)
    for region in ["GB", "western/gb", "Western/GB", "WESTERN/gb", vesk.Variant.WESTERN_GB]:
        assert vesk.western_date(region, 2360651) == expected, region
        assert vesk.to_date(region if "/" in region else "western/" + region, 2360651).variant == "western/gb"
    for region in ["gb/x", "jd/day-number", "western/western/gb", "gb\0"]:
        with pytest.raises(ValueError, match="region"):
            vesk.western_date(region, 2360651)


def test_a_region_without_utf8_is_a_unicode_error():
    with pytest.raises(UnicodeEncodeError):
        vesk.western_date("\udcff", 2360651)
    with pytest.raises(UnicodeEncodeError):
        vesk.western_day("gb\udcff", 1, 1, 1700)


def test_the_western_calendar_alone_names_no_region():
    # As in vesk-convert: the reform's date is the region's, so none is assumed.
    for call in [lambda: vesk.to_date("western", 2451545), lambda: vesk.to_day("western", 1, 1, 2000),
                 lambda: vesk.jump("western", 2451545, "day"), lambda: vesk.variant_key("western"),
                 lambda: vesk.month_names("western"), lambda: vesk.to_date(vesk.Calendar.WESTERN, 2451545)]:
        with pytest.raises(ValueError, match="region"):
            call()
    assert vesk.to_date("western", 2451545, variant="gb") == vesk.to_date("western/gb", 2451545)
    assert vesk.variant_count("western") == len(vesk.variants("western"))
    assert vesk.calendar_name("western")


@pytest.mark.parametrize("bad", [None, 1.5, "2451545"])
def test_bad_days_are_type_errors(bad):
    with pytest.raises(TypeError):
        vesk.western_date("gb", bad)


def test_bad_counts_and_huge_years():
    with pytest.raises(ValueError):
        vesk.western_day("gb", 1, 1, 1700, count="legal")
    with pytest.raises(ValueError):
        vesk.western_day("gb", 1, 1, 2**40)


@pytest.mark.parametrize("region", ["gb", "se", "fr", "ru"])
def test_a_column_of_days_is_the_days_one_by_one(region):
    import numpy as np

    days = list(range(2299150, 2299170)) + list(range(2360600, 2362000, 37)) + [
        2380000, 2421000, 2440000]
    columns = vesk.western_date(region, np.array(days + [-1]))
    for i, day in enumerate(days):
        one = vesk.western_date(region, day)
        for key in ("day", "month", "year", "historical_year", "double_dated", "style"):
            assert columns[key][i] == one[key], (region, day, key)
    assert not columns["ok"][-1] and columns["historical_year"].mask[-1]
    assert columns["style"][-1] is None
