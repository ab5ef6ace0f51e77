# The historical Western calendar by region: its part of the library.
set(VESK_WESTERN_SOURCES)
list(TRANSFORM VESK_WESTERN_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/engine/western/)
