# flipride_library(<name> [DIR <folder>] [EXCLUDE <sub-folders...>] [UNITY] DEPS <targets...>)
# One static library per top-level folder (or DIR), made of every source below
# it except those under the EXCLUDE sub-folders (libraries of their own).
# UNITY compiles its sources in batches (flipride_unity).
function(flipride_library name)
  cmake_parse_arguments(ARG "UNITY" "DIR" "DEPS;EXCLUDE" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${name})
  endif()
  flipride_sources(sources ${CMAKE_SOURCE_DIR}/${ARG_DIR} ${ARG_EXCLUDE})
  if(NOT sources)
    message(FATAL_ERROR "${ARG_DIR}/ has no sources: a folder gets its library when its first code comes")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(ARG_UNITY)
    flipride_unity(${name})
  endif()
endfunction()

# flipride_unity(<target>): with FLIPRIDE_UNITY, the target's sources are
# compiled a few to a file, which parses the shared headers once per batch.
# Their file-local names (anonymous namespaces, statics) must then differ
# within the library. GCC takes a coroutine frame in a batch for one declared
# in a header and warns about its subobjects' linkage; in a batch file that
# warning has no ground.
function(flipride_unity target)
  if(NOT FLIPRIDE_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# flipride_sources(<out-var> <folder> [<sub-folders to leave out>...])
function(flipride_sources out folder)
  file(GLOB_RECURSE relative RELATIVE ${folder} CONFIGURE_DEPENDS ${folder}/*.cpp)
  foreach(sub ${ARGN})
    list(FILTER relative EXCLUDE REGEX "^${sub}/")
  endforeach()
  list(TRANSFORM relative PREPEND ${folder}/ OUTPUT_VARIABLE sources)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# flipride_tests(<library> [DIR <folder under tests/>] [EXCLUDE <sub-folders...>]
#                [SHARDS <n>]): one GoogleTest executable from tests/<library>/ (or
# tests/DIR). With SHARDS it runs as n CTest tests of one shard each (gtest's
# own sharding), so that a long program spreads over the cores; each shard has
# a data folder of its own.
function(flipride_tests name)
  cmake_parse_arguments(ARG "" "DIR;SHARDS" "EXCLUDE" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${name})
  endif()
  flipride_sources(sources ${CMAKE_SOURCE_DIR}/tests/${ARG_DIR} ${ARG_EXCLUDE})
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  target_include_directories(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name}_tests PRIVATE ${name} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name}_tests PRIVATE
    FLIPRIDE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  flipride_test_headers(${name}_tests)
  if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
    add_test(NAME ${name}_tests COMMAND ${name}_tests --gtest_brief=1)
    set_tests_properties(${name}_tests PROPERTIES TIMEOUT 1200
      ENVIRONMENT "GAME_DATA_DIR=${CMAKE_BINARY_DIR}/test-data/${name}")
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(index RANGE ${last})
    set(test ${name}_tests_shard${index})
    add_test(NAME ${test} COMMAND ${name}_tests --gtest_brief=1)
    set_tests_properties(${test} PROPERTIES TIMEOUT 1200
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index};GAME_DATA_DIR=${CMAKE_BINARY_DIR}/test-data/${test}")
  endforeach()
endfunction()

# flipride_test_headers(<target>): the test framework's headers precompiled
# once for the target instead of parsed again by every test file.
function(flipride_test_headers target)
  if(FLIPRIDE_PCH)
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
  endif()
endfunction()

# flipride_ccache_pch(): ccache caches a compile that uses a precompiled
# header only when it may ignore the header's defines and time macros, so a
# ccache launcher gets that leave on top of the sloppiness it is set up with.
macro(flipride_ccache_pch)
  foreach(lang C CXX)
    set(launcher "${CMAKE_${lang}_COMPILER_LAUNCHER}")
    if(launcher MATCHES "(^|/)ccache$")
      execute_process(COMMAND ${launcher} --get-config sloppiness
        OUTPUT_VARIABLE sloppiness OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      string(REPLACE " " "" sloppiness "${sloppiness},pch_defines,time_macros")
      string(REGEX REPLACE "^," "" sloppiness "${sloppiness}")
      set(CMAKE_${lang}_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=${sloppiness} ${launcher})
    endif()
  endforeach()
endmacro()

# flipride_test_costs(<test> <seconds> ...): how long each test takes, so that
# a parallel CTest run starts the longest first even before it has timings of
# its own. A test that is not defined (here, or in this configuration) is
# skipped.
function(flipride_test_costs)
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs test seconds)
    if(TEST ${test})
      set_tests_properties(${test} PROPERTIES COST ${seconds})
    endif()
  endwhile()
endfunction()
