// The Python module vesk over the library's public interface.
#include <pybind11/pybind11.h>

#include <string>

#include "python/columns.h"
#include "python/conversions.h"
#include "python/feasts.h"
#include "python/gedcom.h"
#include "python/memory.h"
#include "python/names.h"
#include "python/parsing.h"
#include "python/records.h"
#include "python/refusal.h"
#include "python/threads.h"
#include "python/western.h"
#include "vesk/vesk.h"

namespace py = pybind11;

namespace {

constexpr const char* ModuleDoc = R"(Conversions between historical calendars.

Days are Julian Day Numbers from 0 to 9999999; every calendar converts a day
to a date and back: Gregorian, Julian, Hebrew, Egyptian, Byzantine, Coptic,
Islamic, Persian, Maliki, Uighur and the Day Number itself, each in one of
its variants (eras or reckonings, 27 in all).

Calendars and variants are named by stable keys -- 'gregorian', 'hebrew',
'islamic/civil-15', 'julian/spanish-era', 'jd' -- or by the members of
vesk.Calendar and vesk.Variant, which are those keys as str. A calendar key
alone means its first variant; variant= picks another by number, part or key:

    >>> import vesk
    >>> vesk.to_date('islamic', 2451545, variant='civil-15')
    vesk.Date(day=24, month=9, year=1420, month_name='Ramadan', leap=True, variant='islamic/civil-15')
    >>> day, month, year = vesk.to_date('hebrew', 2451545)
    >>> vesk.to_day('gregorian', 1, 1, 2000)
    2451545

Beside them (vesk.calendars(extended=True), vesk.variants(extended=True))
the library converts the Western calendar by region and eight more
calendars: 'french' ('french/equinox', 'french/romme'), 'solar-hijri'
('/astronomical', '/33-year', '/2820'), 'ethiopian' ('/amete-mihret',
'/amete-alem'), 'armenian', 'mayan' ('/584283', '/584285'),
'indian-national', 'bahai' ('/observed', '/western', '/tehran') and
'iso-week'. Their months: French 13 the sansculottides; Ethiopian 13 Pagume;
Armenian 13 Aweleac'; Bahai 19 Ayyam-i-Ha, 20 `Ala'; the Mayan long count's
year is the count of tuns from 13.0.0.0.0, its month the uinal + 1, its day
the kin + 1; an ISO week date's month is the week and its day the weekday
from Monday (1). The equinox variants convert the years of their tables (to
3999 of the Common Era) and refuse the others. The rules and sources are in
doc/calendars.md.

Dates: the month is its position in the calendar's year (Hebrew 1 Tishri ..
6 Adar, 7 Ve-Adar, 8 Nisan .. 13 Ellul; 13 is the month of extra days of the
Egyptian, Coptic, Persian and Maliki years and the Uighur leap month); the
year is astronomical (0 is the year before 1, -1 the year before that).

vesk.parse reads a written date ('23 Tebeth 5760', '10 February 1750/51')
as vesk-convert reads it.

A refused date raises vesk.DateError, a ValueError whose message is the
program's own sentence and whose status attribute is a vesk.Status:

    >>> vesk.to_day('gregorian', 29, 2, 1900)
    Traceback (most recent call last):
    vesk.DateError: Since this is not a leap year, the month February has only 28 days

Arrays: to_date, to_day, jump and convert_all also take columns -- numpy
arrays, lists, pandas Series, masked arrays; integers, nullable integers,
floats and objects with missing values; datetime64 as Gregorian days -- and
give columns (vesk.DateColumns, vesk.DayColumns) with a status per element,
so a column of a million days with a few bad ones converts in one call;
they work without the interpreter's lock, on vesk.get_threads() threads.
A refused element is masked, never a value that could be a date:

    >>> cols = vesk.to_date('coptic', numpy.arange(2451544, 2451547))
    >>> cols.day.tolist()
    [21, 22, 23]
    >>> vesk.to_date('hebrew', [347997, 2451545]).day.tolist()
    [None, 23]

cols.to_pandas() gives a DataFrame of nullable columns, <NA> where refused.

A missing input value raises ValueError naming its row; errors='coerce'
gives the row the status MISSING instead. Wrong types raise TypeError
(strings, bools), unknown keys and values ValueError.)";

}  // namespace

PYBIND11_MODULE(_vesk, m) {
    py::options options;
    options.disable_function_signatures();
    m.doc() = ModuleDoc;
    m.attr("__version__") = std::to_string(vesk::version_major) + "." +
                            std::to_string(vesk::version_minor) + "." +
                            std::to_string(vesk::version_patch);
    m.attr("FIRST_DAY") = vesk::first_day;
    m.attr("LAST_DAY") = vesk::last_day;
    vesk::python::register_enums(m);
    vesk::python::register_date_error(m);
    vesk::python::register_records(m);
    vesk::python::register_columns(m);
    vesk::python::register_conversions(m);
    vesk::python::register_names(m);
    vesk::python::register_western(m);
    vesk::python::register_feasts(m);
    vesk::python::register_gedcom(m);
    vesk::python::register_threads(m);
    vesk::python::register_column_memory(m);
    vesk::python::register_parsing(m);
    // The types are vesk's: their reprs and pickles name them there.
    for (const char* type : {"Date", "UighurCycle", "DateColumns", "DayColumns", "DateRange"})
        m.attr(type).attr("__module__") = "vesk";
}
