# The astronomical calendars' part of the library (engine/CMakeLists.txt).
set(VESK_ASTRO_SOURCES maliki.cpp modern_equinox.cpp real.cpp uighur.cpp uighur_year.cpp)
list(TRANSFORM VESK_ASTRO_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/astro/)
