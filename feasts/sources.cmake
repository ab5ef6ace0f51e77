# Easter, the feasts, Roman dates and the computus: their part of the library.
set(VESK_FEASTS_SOURCES computus.cpp coptic_holy_days.cpp easter.cpp fixed_table.cpp
                         hebrew_holy_days.cpp islamic_holy_days.cpp movable.cpp relative.cpp roman.cpp
                         text.cpp words.cpp)
list(TRANSFORM VESK_FEASTS_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/feasts/)
target_sources(vesk_objects PRIVATE ${VESK_FEASTS_SOURCES})
