# The historical Western calendar by region: its part of the library.
set(VESK_WESTERN_SOURCES conversions.cpp jumps.cpp messages.cpp regions.cpp)
list(TRANSFORM VESK_WESTERN_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/engine/western/)
