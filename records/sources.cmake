# Dates as records give them: partial, qualified and ranged dates, and the
# GEDCOM date grammar (the engine's CMakeLists.txt).
set(VESK_RECORD_SOURCES gedcom_read.cpp gedcom_words.cpp gedcom_write.cpp qualified_read.cpp
    range_text.cpp ranges.cpp)
list(TRANSFORM VESK_RECORD_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/records/)
