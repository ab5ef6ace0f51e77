# Runs the generator into OUT and fails unless every table it writes equals
# the checked-in one. Where the generator cannot compute (status 77) the
# message below marks the test skipped.
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${GENERATOR} ${OUT} RESULT_VARIABLE rc)
if(rc EQUAL 77)
  message(STATUS "no extended real here: skipped")
  return()
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the generator failed: ${rc}")
endif()
foreach(table equinox_years.cpp maliki_years.cpp uighur_years.cpp)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${TABLES}/${table} ${OUT}/${table}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "astro/tables/${table} differs from the generator's output "
                        "(${OUT}/${table}); regenerate with the target vesk_astro_tables")
  endif()
endforeach()
message(STATUS "the tables are as the generator writes them")
