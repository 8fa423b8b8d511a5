# The outcomes of reach_readers.py (run as the CTest entry fuzz_reach_readers_outcomes with cmake -P),
# on the probe target reach_probe.cpp with its inventory reach_probe_readers.txt: a corpus that reaches
# every reader passes (0); one that misses a reader of a build with line tables fails (1) naming it;
# a build without line tables passes where the run stops at the reader's entry, and is skipped (77)
# where it does not, as an inlined reader has none; a run where ptrace is refused and a libFuzzer
# build are skipped (77), never passed.
#   cmake -DGDB=<gdb> -DSOURCE_DIR=<repository> -DWORK=<scratch folder> -DLINES=<probe> -DBARE=<probe>
#         -DNO_PTRACE=<no_ptrace> [-DLIBFUZZER=<probe>] -P check_reach_outcomes.cmake
cmake_minimum_required(VERSION 3.20)
foreach(name GDB SOURCE_DIR WORK LINES BARE NO_PTRACE)
  if(NOT ${name})
    message(FATAL_ERROR "${name} is not set")
  endif()
endforeach()
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/entry_and_inline" "EI")
file(WRITE "${WORK}/entry" "E")
file(WRITE "${WORK}/neither" "-")

# Runs the check on PROGRAM over INPUT (started through WRAPPER when it is not empty) and sets
# code and said (its standard output) in the caller; gdb's notes on standard error are left out.
function(reach_check wrapper program input)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "READERS_SOURCE_DIR=${SOURCE_DIR}"
                          "READERS_INVENTORY=${SOURCE_DIR}/tests/fuzz/reach_probe_readers.txt"
                          ${wrapper} "${GDB}" -batch -nx -x "${SOURCE_DIR}/tests/fuzz/reach_readers.py"
                          --args "${program}" "${WORK}/${input}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_QUIET)
  set(code ${result} PARENT_SCOPE)
  set(said "${out}" PARENT_SCOPE)
endfunction()

set(faults 0)
# A case: its name, the expected code, a text the check must say, then the program and its input.
function(expect name expected text wrapper program input)
  reach_check("${wrapper}" "${program}" "${input}")
  string(FIND "${said}" "${text}" at)
  if(NOT code STREQUAL expected OR at EQUAL -1)
    message(SEND_ERROR "${name}: expected ${expected} and \"${text}\", got ${code}:\n${said}")
    math(EXPR faults "${faults} + 1")
    set(faults ${faults} PARENT_SCOPE)
  else()
    message(STATUS "${name}: ${code}")
  endif()
endfunction()

# Where this machine refuses tracing itself, no outcome can be shown.
reach_check("" "${LINES}" entry_and_inline)
if(code EQUAL 77 AND said MATCHES "cannot be (run under gdb|traced) here")
  message(STATUS "${said}reach_readers outcomes not checked: the probe cannot be traced here")
  return()
endif()

expect("line tables, every reader reached" 0 "fuzz_reach_probe_lines: 2 of 2 readers reached" "" "${LINES}" entry_and_inline)
expect("line tables, the inlined reader missed" 1
       "the corpus of fuzz_reach_probe_lines does not reach Read_Probe_Inline (tests/fuzz/reach_probe.cpp)"
       "" "${LINES}" entry)
expect("line tables, nothing reached" 1 "fuzz_reach_probe_lines: 0 of 2 readers reached" "" "${LINES}" neither)
expect("no line tables, stopped at the entry" 0 "fuzz_reach_probe_bare: 1 of 1 readers reached" "" "${BARE}" entry)
expect("no line tables, no stop" 77
       "fuzz_reach_probe_bare: not known whether the corpus reaches Read_Probe_Entry (tests/fuzz/reach_probe.cpp)"
       "" "${BARE}" neither)
execute_process(COMMAND "${NO_PTRACE}" "${CMAKE_COMMAND}" -E true RESULT_VARIABLE filter OUTPUT_QUIET ERROR_QUIET)
if(filter EQUAL 0)
  expect("ptrace refused" 77 "fuzz_reach_probe_lines: it cannot be run under gdb here" "${NO_PTRACE}" "${LINES}"
         entry_and_inline)
else()
  message(STATUS "ptrace refused: not shown (this machine sets no seccomp filter)")
endif()
if(LIBFUZZER)
  expect("libFuzzer build" 77 "fuzz_reach_probe_libfuzzer: a libFuzzer build" "" "${LIBFUZZER}" entry)
else()
  message(STATUS "libFuzzer build: not shown (no clang++ when the build was configured)")
endif()
if(faults GREATER 0)
  message(FATAL_ERROR "reach_readers.py: ${faults} outcomes wrong")
endif()
