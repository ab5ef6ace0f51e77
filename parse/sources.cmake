# The reader of dates as people write them (vesk/parse.h), compiled into the
# calendar library.
set(VESK_PARSE_SOURCES
    ${PROJECT_SOURCE_DIR}/parse/added_input.cpp
    ${PROJECT_SOURCE_DIR}/parse/calendar_words.cpp
    ${PROJECT_SOURCE_DIR}/parse/input_parse.cpp
    ${PROJECT_SOURCE_DIR}/parse/language_names.cpp
    ${PROJECT_SOURCE_DIR}/parse/name_lookup.cpp
    ${PROJECT_SOURCE_DIR}/parse/public_parse.cpp
    ${PROJECT_SOURCE_DIR}/parse/text_keys.cpp
    ${PROJECT_SOURCE_DIR}/parse/western_input.cpp
    ${PROJECT_SOURCE_DIR}/parse/western_words.cpp)
