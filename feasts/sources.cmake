# Easter, the feasts, Roman dates and the computus: their part of the library.
set(VESK_FEASTS_SOURCES computus.cpp easter.cpp fixed_table.cpp movable.cpp relative.cpp roman.cpp
                         text.cpp words.cpp)
list(TRANSFORM VESK_FEASTS_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/feasts/)
target_sources(vesk_objects PRIVATE ${VESK_FEASTS_SOURCES})
