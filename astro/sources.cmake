# The astronomical calendars' part of the library (the engine's CMakeLists.txt): the
# conversions over the generated tables, and the extended-real computations
# (empty where the compiler has no 80-bit type) that the tables come from and
# that serve the years beyond them.
set(VESK_ASTRO_REFERENCE_SOURCES maliki_reference.cpp modern_equinox.cpp real.cpp
    uighur_reference.cpp uighur_year.cpp)
list(TRANSFORM VESK_ASTRO_REFERENCE_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/astro/)
set(VESK_ASTRO_SOURCES equinox_years.cpp maliki.cpp uighur.cpp tables/equinox_years.cpp
    tables/maliki_years.cpp tables/uighur_years.cpp)
list(TRANSFORM VESK_ASTRO_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/astro/)
list(APPEND VESK_ASTRO_SOURCES ${VESK_ASTRO_REFERENCE_SOURCES})
# The solar theory of the equinox tables: the generator's alone, since the
# conversions read those tables only.
set(VESK_ASTRO_EQUINOX_SOURCES equinox_delta_t.cpp equinox_rules.cpp equinox_sun.cpp
    equinox_terms.cpp)
list(TRANSFORM VESK_ASTRO_EQUINOX_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/astro/)
