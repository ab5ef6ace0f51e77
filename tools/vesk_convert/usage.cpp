#include <string>

#include "tools/vesk_convert/options.h"
#include "vesk/vesk.h"

namespace vesk::convert {

std::string_view usageText() {
    return R"(Usage: vesk-convert [OPTIONS] [INPUT...]
Converts days between the calendars of VESK.

An INPUT is a Julian Day Number, or with --from a date of that calendar in one
argument: "DAY MONTH YEAR [ERA]" (e.g. "23 Tebeth 5760", "15 March 44 BC",
"1 Muharram 1 AH"), "MONTH DAY, YEAR [ERA]", YEAR-MONTH-DAY (e.g. 2000-01-01,
-43-03-15) or DAY/MONTH/YEAR with the month's name (3/Apr/1582). A month is a
name (any case, common transliterations too, a unique prefix is enough) or the
number the screens show for it. Without an era, years are astronomical (0 is
the year before 1); Uighur years are the plain count. A date of a western
region may be double-dated ("10 February 1750/51") and carry O.S. or N.S.
A year or a month alone ("1750", "March 1750"), a qualified date ("c. 1200",
"about 1750", "1750?", "before 12 March 1750", "after 1750") and a range
("between 1750 and 1752", "1750-1752", "from 1750 to 1752") name their first
and last day. "-" reads standard input.
Without INPUT and --range, inputs are read from standard input, one a line;
blank lines and lines starting with # are skipped.

Options:
  --from CALENDAR         calendar of the inputs (default jd, the Day Number)
  --variant CALENDAR=N    variant N (or its key) of CALENDAR, for input and output
  --all-variants          show every variant of every calendar shown
  --calendars LIST        show only these calendars (keys or names, commas)
  --to CALENDAR           one calendar, one date a line (as --from reads it)
  --range FIRST LAST      convert every day from FIRST to LAST
  --step N                with --range: every Nth day
  --format FORMAT         text (default), json, csv, or a template of fields:
                          %d day, %m month number, %B month name, %Y year,
                          %y year of the era, %H and %h the same as the region
                          wrote it (western: 1750/51), %S O.S. or N.S.
                          (western), %E era, %A weekday, %J Julian Day
                          Number, %C calendar, %K variant key, %% a percent sign
  --csv-column N|NAME     convert column N (from 1) or NAME of the CSV file on
                          standard input, writing it back with columns added
  --no-header             with --csv-column: the file has no header row
  --no-month-numbers      text: leave out the bracketed month numbers
  --astronomical-years    text: years before an era as astronomical numbers
  --negative-years        text: show years before an era instead of "-"
  --language LANG         names of months and weekdays: en (default), fr, de,
                          la, it, es, nl, sv; he (Hebrew calendar), ar (Islamic)
  --style-marks           western, text and --to: O.S. or N.S. after the year
  --year-start legal|january
                          western input: a plain year is the region's legal
                          year, or the year from 1 January
  --feasts RECKONING      json, csv and %{...} template fields: the day's
                          feasts, Sunday name, Roman date and computus figures
                          (julian, gregorian or western/REGION)
  --year-table YEAR       the year's Easter, movable feasts and figures, by
                          --feasts RECKONING or the --from calendar
  --from gedcom           inputs are GEDCOM date values ("ABT 1750",
                          "@#DJULIAN@ 15 MAR 44 B.C."), their calendar from
                          the escape
  --from gedcom-file      a GEDCOM file on standard input, written back with
                          its DATE lines converted (with --gedcom) or with a
                          NOTE of the Gregorian date beside each other date
  --gedcom CALENDAR       write each result as a GEDCOM date of CALENDAR
                          (gregorian, julian, hebrew, french, western/REGION)
  --gedcom-version 5.5.1|7.0
                          the grammar --gedcom writes (default 5.5.1)
  --ranges                csv: the columns of the first and the last day of
                          each input (always with --from gedcom)
  -h, --help              show this help and exit
  -V, --version           show the version and exit

Calendars: gregorian, julian, hebrew, egyptian, byzantine, coptic, islamic,
persian, maliki, uighur, jd (the Day Number), and the Western calendar by
region, Julian up to the region's reform and Gregorian after it, shown only
where named: western/it, western/es, western/fr, western/gb, western/se,
western/ru, western/gr ... (see vesk-convert(1) for all of them).
Lines longer than 65536 bytes are refused. Exit status: 0 when every input
converted, 1 when any failed or reading or writing failed, 2 on a usage error.
)";
}

// The library's version: the program is part of it.
std::string versionText() {
    return "vesk-convert " + std::to_string(version_major) + "." + std::to_string(version_minor) +
           "." + std::to_string(version_patch) + "\n";
}

}  // namespace vesk::convert
