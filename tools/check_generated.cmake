# Runs a generator (TOOL with ARGS, a ;-list, writing into OUT) and compares each of FILES
# byte for byte with the shipped copy under SHIPPED.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${TOOL} ${ARGS} ${OUT} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${TOOL} failed: ${rc}")
endif()
foreach(name ${FILES})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${SHIPPED}/${name} RESULT_VARIABLE diff)
  if(NOT diff EQUAL 0)
    message(FATAL_ERROR "${SHIPPED}/${name} differs from what ${TOOL} writes: run it again into ${SHIPPED}")
  endif()
endforeach()
