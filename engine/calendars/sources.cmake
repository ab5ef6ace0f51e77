# The calendars of the library only: their part of the library.
set(VESK_CALENDARS_SOURCES armenian.cpp bahai.cpp date_text.cpp dispatch.cpp ethiopian.cpp french.cpp indian.cpp
    iso_week.cpp jumps.cpp mayan.cpp names.cpp refusals.cpp solar_hijri.cpp)
list(TRANSFORM VESK_CALENDARS_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/engine/calendars/)
