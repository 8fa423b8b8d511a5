# Helpers shared by the folder CMakeLists files.

# project_library(<name> [DEPS <lib>...] [SYSTEM <lib>...])
# Builds every .cpp of the calling folder into the static library <name>.
function(project_library name)
  cmake_parse_arguments(PL "" "" "DEPS;SYSTEM" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    # DEPS name libraries of lower layers only (cmake/layers.txt): the libraries form no cycle, so
    # every program's link names each of them once, users before the libraries they use.
    target_link_libraries(${name} PUBLIC ${PL_DEPS} ${PL_SYSTEM})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${PL_DEPS} ${PL_SYSTEM})
  endif()
endfunction()

# The tests' scratch folders lie in the system's temporary folder, one folder per build folder
# (named after a hash of its path) and one below it per test program, not in the build folder: the
# positions the tests compute there have the desktop's path limits (a prefix of 260 characters, file
# fields of 260), which a scratch path inside a clone that lies deep would exceed.
if(DEFINED ENV{TMPDIR} AND IS_ABSOLUTE "$ENV{TMPDIR}")
  set(PROJECT_TEST_TEMP "$ENV{TMPDIR}")
else()
  set(PROJECT_TEST_TEMP "/tmp")
endif()
string(SHA1 build_hash "${CMAKE_BINARY_DIR}")
string(SUBSTRING "${build_hash}" 0 12 build_hash)
set(PROJECT_TEST_SCRATCH "${PROJECT_TEST_TEMP}/typverb-tests-${build_hash}")

# project_tests(<name> [DEPS <lib>...] [SHARDS <n>])
# Builds every .cpp of the calling tests folder into test_<name>, linked with
# library <name>, and registers it with CTest. Tests run with the tests folder's
# data/ directory in TEST_DATA_DIR and a scratch directory in TEST_TMP_DIR
# (PROJECT_TEST_SCRATCH/<name>, made when the test program starts). With SHARDS,
# the program is registered as n entries <name>_1 … <name>_n, each running every
# n-th test (GoogleTest's sharding) in a scratch directory of its own, so that a
# folder of long whole-program tests runs in parallel and each entry stays well
# inside the timeout on a machine of two cores.
function(project_tests name)
  cmake_parse_arguments(PT "" "SHARDS" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources} ${CMAKE_SOURCE_DIR}/tests/support/exit_guard.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/scratch_folder.cpp)
  target_link_libraries(test_${name} PRIVATE ${name} ${PT_DEPS} GTest::gtest GTest::gtest_main)
  # Tests read and write their pictures with cairo themselves; the programs reach it only
  # through the painter module.
  if(TARGET PkgConfig::CAIRO)
    target_link_libraries(test_${name} PRIVATE PkgConfig::CAIRO)
  endif()
  # Shared test support lives in tests/support: #include "support/oli_capture.h".
  target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  project_test_objects(test_${name})
  target_compile_definitions(test_${name} PRIVATE
    TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    PROJECT_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
  if(PT_SHARDS)
    math(EXPR last "${PT_SHARDS} - 1")
    foreach(index RANGE ${last})
      math(EXPR number "${index} + 1")
      add_test(NAME ${name}_${number} COMMAND test_${name})
      set_tests_properties(${name}_${number} PROPERTIES ENVIRONMENT
        "TEST_TMP_DIR=${PROJECT_TEST_SCRATCH}/${name}_${number};GTEST_TOTAL_SHARDS=${PT_SHARDS};GTEST_SHARD_INDEX=${index}")
    endforeach()
  else()
    add_test(NAME ${name} COMMAND test_${name})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "TEST_TMP_DIR=${PROJECT_TEST_SCRATCH}/${name}")
  endif()
  project_test_timeouts()
endfunction()

# project_test_objects(<target>)
# The test sources are the largest part of a fresh build: their framework's header is read once per
# program from a precompiled header, and they are compiled without optimisation (the code under
# test keeps the build's optimisation in its libraries; a test's own code only sets up and compares).
# They carry no debug information either (a failing test names its file and line itself); writing
# and linking it made up a good part of their cost. A sanitized build keeps it for its reports.
function(project_test_objects target)
  target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/test_pch.h)
  target_compile_options(${target} PRIVATE -O0)
  if(NOT SANITIZE)
    target_compile_options(${target} PRIVATE -g0)
  endif()
endfunction()

# project_test_timeouts()
# Gives every test of the calling folder that has none a timeout, so that a test which hangs fails
# the run instead of holding CI until its own limit. Call it after the folder's add_test lines.
set(PROJECT_TEST_TIMEOUT 300 CACHE STRING "Seconds one CTest entry may run")
function(project_test_timeouts)
  get_property(tests DIRECTORY PROPERTY TESTS)
  # A sanitized debug build runs the whole-program sessions several times slower.
  set(limit ${PROJECT_TEST_TIMEOUT})
  if(SANITIZE)
    math(EXPR limit "${PROJECT_TEST_TIMEOUT} * 4")
  endif()
  foreach(test IN LISTS tests)
    get_test_property(${test} TIMEOUT timeout)
    if(NOT timeout)
      set_tests_properties(${test} PROPERTIES TIMEOUT ${limit})
    endif()
  endforeach()
endfunction()
