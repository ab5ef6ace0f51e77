"""The scalar functions against the library's own calls (the interface
probe) on a spread of days in every variant, and the ways of naming a
calendar and a variant."""

import pytest

import vesk
from conftest import SPREAD


def names_of(probe, variant):
    calendar, variant_name, *months = probe.ask([f"names {variant}"])[0].split("|")
    return calendar, variant_name, months


def test_to_date_gives_what_the_library_gives(probe, variant):
    answers = probe.ask([f"date {variant} {day}" for day in SPREAD])
    months = names_of(probe, variant)[2]
    for day, answer in zip(SPREAD, answers):
        status, d, m, y, leap, length = map(int, answer.split())
        if status != vesk.Status.VALID:
            with pytest.raises(vesk.DateError) as refused:
                vesk.to_date(variant, day)
            assert refused.value.status == status, (variant, day)
            assert refused.value.day_number == (day if -2**31 <= day < 2**31 else None)
            continue
        date = vesk.to_date(variant, day)
        assert tuple(date) == (d, m, y), (variant, day)
        assert (date.day, date.month, date.year, date.leap) == (d, m, y, bool(leap))
        assert date.variant == variant
        assert date.calendar == variant.split("/")[0]
        assert date.month_name == (months[m - 1] if m else "")
        hebrew = date.calendar == "hebrew"
        assert date.hebrew_year_length == (length if hebrew else None)
        assert (date.uighur_cycle is not None) == (date.calendar == "uighur")


def test_each_converted_day_comes_back(variant):
    for day in SPREAD:
        try:
            date = vesk.to_date(variant, day)
        except vesk.DateError:
            continue
        assert vesk.to_day(variant, date.day, date.month, date.year) == day, (variant, day)


def test_uighur_cycle_is_the_library_one(probe):
    days = [day for day in SPREAD[::7] if 0 <= day <= vesk.LAST_DAY]
    dates = [vesk.to_date("uighur/al-kashi", day) for day in days]
    answers = probe.ask([f"cycle {d} {date.year}" for d, date in zip(days, dates)])
    for date, answer in zip(dates, answers):
        c = date.uighur_cycle
        places = (c.cycle_year, c.yuan, c.day_cycle, c.day_stem, c.day_branch, c.animal,
                  c.year_stem, c.year_branch)
        assert places == tuple(map(int, answer.split()))
        assert c.animal_name and c.yuan_name and c.day_stem_name and c.year_branch_name
    assert vesk.uighur_cycle(2451545, 736) == vesk.to_date("uighur", 2451545).uighur_cycle


@pytest.mark.parametrize("unit", list(vesk.Unit))
@pytest.mark.parametrize("count", [1, -1, 13, -13])
def test_jump_gives_what_the_library_gives(probe, variant, unit, count):
    starts = [day for day in SPREAD[::40] if 347998 <= day <= vesk.LAST_DAY] + [
        0, 99, vesk.LAST_DAY - 50, vesk.LAST_DAY]
    starts = [day for day in starts if vesk.to_date("jd", day)]
    answers = probe.ask([f"jump {variant} {day} {int(unit)} {count}" for day in starts])
    for start, answer in zip(starts, answers):
        status, day, d, m, y = map(int, answer.split())
        try:
            vesk.to_date(variant, start)
        except vesk.DateError:
            continue
        if status == vesk.Status.VALID:
            assert vesk.jump(variant, start, unit, count) == day
            continue
        with pytest.raises(vesk.DateError) as refused:
            vesk.jump(variant, start, unit.name.lower(), count)
        assert refused.value.status == status
        assert refused.value.day_number == day
        assert refused.value.date == (d, m, y)


def test_names_are_the_library_names(probe, variant):
    calendar, variant_name, months = names_of(probe, variant)
    assert vesk.calendar_name(variant) == calendar
    assert vesk.variant_name(variant) == variant_name
    assert vesk.month_names(variant) == months
    assert [vesk.month_name(variant, m) for m in range(1, len(months) + 1)] == months
    assert vesk.month_positions(variant) == len(months)


def test_keys_name_each_variant_once():
    for calendar in vesk.calendars(extended=True):
        keys = vesk.variants(calendar)
        assert len(keys) == vesk.variant_count(calendar)
        assert [vesk.variant_key(calendar, n) for n in range(1, len(keys) + 1)] == keys
        if calendar == "western":  # a region must be named
            with pytest.raises(ValueError, match="region"):
                vesk.variant_key(calendar)
        else:
            assert keys[0] == vesk.variant_key(calendar)
        for key in keys:
            assert vesk.variant_key(key) == key
            assert key == calendar or key.startswith(calendar + "/")
    assert vesk.variants() == [key for c in vesk.calendars() for key in vesk.variants(c)]
    assert [c.value for c in vesk.Calendar] == vesk.calendars(extended=True)
    assert [v.value for v in vesk.Variant] == vesk.variants(extended=True)
    assert vesk.calendars()[:3] == ["gregorian", "julian", "hebrew"]
    assert vesk.calendars()[-1] == "jd"


def test_every_way_of_naming_a_variant_is_the_same():
    day = 2451545
    expected = vesk.to_date("islamic/civil-15", day)
    for calendar, variant in [
        ("islamic", 4),
        ("islamic", "civil-15"),
        ("islamic", "islamic/civil-15"),
        ("ISLAMIC/Civil-15", None),
        ("islamic", "CIVIL-15"),
        (vesk.Variant.ISLAMIC_CIVIL_15, None),
        (vesk.Calendar.ISLAMIC, vesk.Variant.ISLAMIC_CIVIL_15),
        ("islamic/civil-15", "civil-15"),
        ("islamic/civil-15", 4),
    ]:
        assert vesk.to_date(calendar, day, variant=variant) == expected, (calendar, variant)
    assert vesk.to_date("islamic", day) == vesk.to_date("islamic", day, variant=1)
    assert vesk.to_date("gregorian", day, variant="gregorian") == vesk.to_date("gregorian", day)
    assert vesk.to_date("julian", day, variant="anno-domini").variant == "julian/anno-domini"


def test_the_facts_of_a_year_agree_with_its_days(variant):
    if variant == "jd":
        return
    if not vesk.to_date(variant, [2451545]).ok[0]:
        pytest.skip("the variant's equinox table does not serve the year 2000 in this build")
    year = vesk.to_date(variant, 2451545).year
    first = vesk.to_day(variant, 1, 1, year)
    columns = vesk.to_date(variant, list(range(first, first + 400)))
    in_year = columns.year == year
    assert vesk.year_length(variant, year) == in_year.sum()
    for month in range(1, vesk.month_positions(variant) + 1):
        days = (in_year & (columns.month == month)).sum()
        assert vesk.month_length(variant, month, year) == days, (variant, month)
    assert vesk.is_leap_year(variant, year) == bool(columns.leap[0])


def test_convert_all_is_to_date_in_each_calendar():
    for day in [0, 347997, 2451545, vesk.LAST_DAY]:
        every = vesk.convert_all(day)
        assert list(every) == vesk.calendars()
        for calendar, date in every.items():
            try:
                assert date == vesk.to_date(calendar, day)
            except vesk.DateError:
                assert date is None
    chosen = vesk.convert_all(2451545, variants=["islamic/civil-15", vesk.Variant.JULIAN_SPANISH_ERA])
    assert chosen["islamic"] == vesk.to_date("islamic/civil-15", 2451545)
    assert chosen["julian"].variant == "julian/spanish-era"
    assert chosen["gregorian"].variant == "gregorian"
    all_variants = vesk.convert_all(2451545, every_variant=True)
    assert list(all_variants) == vesk.variants()
    assert all_variants["coptic/augustus"] == vesk.to_date("coptic/augustus", 2451545)


def test_a_date_is_a_small_record():
    date = vesk.to_date("hebrew", 2451545)
    day, month, year = date
    assert (day, month, year) == (23, 4, 5760)
    assert date == vesk.to_date("hebrew", 2451545)
    assert date != vesk.to_date("hebrew", 2451546)
    assert date != vesk.to_date("gregorian", 2451545)
    assert len({date, vesk.to_date("hebrew", 2451545)}) == 1
    assert "Tebeth" in repr(date) and "hebrew_year_length=385" in repr(date)
    assert vesk.to_date("gregorian", 2451545).hebrew_year_length is None
    jd = vesk.to_date("jd", 12345)
    assert tuple(jd) == (12345, 0, 0) and jd.month_name == "" and not jd.leap


def test_weekdays():
    assert vesk.weekday(2451545) == 5  # Saturday 1 January 2000
    assert vesk.weekday_name(vesk.weekday(2451545)) == "Saturday"
    assert vesk.weekday(0) == 0 and vesk.weekday(-1) == 6 and vesk.weekday(2**70) == 2**70 % 7



def spellings():
    """Keys, parts and near misses in several letter cases."""
    texts = {"", "/", "western", "western/", "islamic/", "/civil-15", "gregorian/", "jd/jd",
             "islamic/civil-15/", "islamic//civil-15", "gregorian/gregorian", "nonesuch",
             "gregorian/anno-domini", "Hebrew/Anno-Mundi", "jd/day-number", "anno-domini",
             "ANNO-MUNDI", "day-number"}
    for key in vesk.variants(extended=True):
        calendar, _, part = key.partition("/")
        texts |= {key, key.upper(), key.title(), key + "x", key[:-1], calendar, calendar.upper()}
        if part:
            texts |= {part, part.upper(), f"{calendar.title()}/{part.upper()}"}
    return sorted(texts)


def library_keys(probe, texts):
    return dict(zip(texts, probe.ask([f"key {text}" for text in texts])))


def module_key(calendar, variant=None):
    try:
        return vesk.variant_key(calendar, variant)
    except ValueError:
        return "?"


def test_a_calendar_argument_reads_as_the_library_reads_a_key(probe):
    # The western calendar alone is no key to either: its region is missing.
    for text, key in library_keys(probe, spellings()).items():
        assert module_key(text) == key, text


def test_a_variant_argument_is_a_full_key_of_the_calendar_or_its_part(probe):
    texts = spellings()
    calendars = vesk.calendars(extended=True)
    library = library_keys(probe, texts + [f"{c}/{t}" for c in calendars for t in texts])
    for calendar in calendars:
        several = vesk.variant_count(calendar) > 1
        for text in texts:
            key = library[text]
            # A calendar's key alone is no variant of a calendar of several.
            if key.partition("/")[0] == calendar and ("/" in text or not several):
                expected = key
            else:
                expected = "?" if "/" in text else library[f"{calendar}/{text}"]
            assert module_key(calendar, text) == expected, (calendar, text)


def test_a_unit_reads_as_the_library_reads_its_key_with_hyphens_for_underscores(probe):
    start = 5000000
    unit_of_step = {vesk.jump("jd", start, unit) - start: int(unit) for unit in vesk.Unit}
    texts = ["day", "Week", "MONTH", "ten_years", "ten-years", "Ten-Years", "TEN_YEARS",
             "century", "centuries", "ten__years", "-day", "day-", "fortnight", ""]
    answers = probe.ask([f"unit {text.replace('-', '_')}" for text in texts])
    for text, answer in zip(texts, answers):
        try:
            read = str(unit_of_step[vesk.jump("jd", start, text) - start])
        except ValueError:
            read = "?"
        assert read == answer, text
    with pytest.raises(ValueError, match="unit"):
        vesk.jump("jd", start, "ten years")
