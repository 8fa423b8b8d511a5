# Check of the reader inventory readers.txt (run as a CTest entry with cmake -P): every line names
# a reader, the source file that defines it and what feeds it outside input. The check fails when
# the source file is gone or no longer names the reader, when a line names a fuzz target that has
# no source in tests/fuzz or no seed corpus, a reader after "via" that the list does not hold, or
# when a line gives neither a target nor a reason, so that the list cannot silently rot as readers
# move or targets are renamed. Whether each target's corpus reaches its readers is checked by the
# entries fuzz_<name>_reaches_readers (reach_readers.py).
#   cmake -DSOURCE_DIR=<repository> -P check_readers.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
set(fuzz_dir ${SOURCE_DIR}/tests/fuzz)
file(STRINGS ${fuzz_dir}/readers.txt lines)

set(faults 0)
set(readers 0)
# Every reader listed, for the readers named after "via".
set(listed)
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_]*) +\\|")
    list(APPEND listed ${CMAKE_MATCH_1})
  endif()
endforeach()
set(covered 0)
set(pending 0)
set(outside 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^[ \t]*(#|$)")
    continue()
  endif()
  if(NOT line MATCHES "^([A-Za-z_][A-Za-z0-9_]*) +\\| +([^ |]+) +\\| +(.+)$")
    message(SEND_ERROR "readers.txt: not \"reader | source | target or reason\": ${line}")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  set(reader ${CMAKE_MATCH_1})
  set(source ${CMAKE_MATCH_2})
  set(feed ${CMAKE_MATCH_3})
  math(EXPR readers "${readers} + 1")

  # The reader still stands in its source file as a whole name.
  if(NOT EXISTS ${SOURCE_DIR}/${source})
    message(SEND_ERROR "readers.txt: ${reader}: ${source} does not exist")
    math(EXPR faults "${faults} + 1")
  else()
    file(READ ${SOURCE_DIR}/${source} text)
    if(NOT text MATCHES "(^|[^A-Za-z0-9_])${reader}[ \t]*\\(")
      message(SEND_ERROR "readers.txt: ${source} does not name ${reader}")
      math(EXPR faults "${faults} + 1")
    endif()
  endif()

  if(feed MATCHES "^(fuzz_[a-z0-9_]+)")
    # A target: its source and a corpus of at least one input.
    set(target ${CMAKE_MATCH_1})
    string(REGEX REPLACE "^fuzz_" "" corpus ${target})
    file(GLOB inputs ${fuzz_dir}/corpus/${corpus}/*)
    if(NOT EXISTS ${fuzz_dir}/${target}.cpp)
      message(SEND_ERROR "readers.txt: ${reader}: fuzz target ${target} does not exist (no tests/fuzz/${target}.cpp)")
      math(EXPR faults "${faults} + 1")
    elseif(NOT inputs)
      message(SEND_ERROR "readers.txt: ${reader}: fuzz target ${target} has no corpus in tests/fuzz/corpus/${corpus}")
      math(EXPR faults "${faults} + 1")
    endif()
    # A reader reached through another names a listed one.
    if(feed MATCHES "^[^(]* via ([A-Za-z_][A-Za-z0-9_]*)")
      if(NOT CMAKE_MATCH_1 IN_LIST listed)
        message(SEND_ERROR "readers.txt: ${reader}: ${CMAKE_MATCH_1} after \"via\" is no reader of the list")
        math(EXPR faults "${faults} + 1")
      endif()
    endif()
    math(EXPR covered "${covered} + 1")
  elseif(feed MATCHES "^pending: .+")
    # A target that another piece of work adds: named, not yet required to exist.
    math(EXPR pending "${pending} + 1")
  elseif(feed MATCHES "^not outside input: .+")
    math(EXPR outside "${outside} + 1")
  else()
    message(SEND_ERROR "readers.txt: ${reader}: neither a fuzz target, \"pending: <target>\" nor \"not outside input: <why>\"")
    math(EXPR faults "${faults} + 1")
  endif()
endforeach()

message(STATUS "readers: ${readers}, fed by a fuzz target: ${covered}, pending: ${pending}, "
               "not outside input: ${outside}")
if(faults GREATER 0)
  message(FATAL_ERROR "readers.txt: ${faults} faults")
endif()
