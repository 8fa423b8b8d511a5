# Runs profgen into OUT and compares the result byte for byte with the shipped table SHIPPED.
execute_process(COMMAND ${PROFGEN} ${OUT} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "profgen failed: ${rc}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${SHIPPED} RESULT_VARIABLE diff)
if(NOT diff EQUAL 0)
  message(FATAL_ERROR "data/data/PROFIL differs from the generator's output: run profgen data/data/PROFIL")
endif()
