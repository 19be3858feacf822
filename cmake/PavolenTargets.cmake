# Helpers that declare the project's libraries, programs, tests and fuzzers.

set(PAVOLEN_QT_PCH <QtCore> <QtGui> <QtWidgets>)

# The tests' own code is checked by AddressSanitizer only: the undefined-
# behaviour checks stay on every library the tests link, where they guard the
# product, and leave out the test functions, whose checks cost more than half
# of the test build's compile time. The test header shares the options.
function(_pavolen_test_code_options target)
  if(PAVOLEN_SANITIZE AND NOT PAVOLEN_FUZZ)
    target_compile_options(${target} PRIVATE -fno-sanitize=undefined)
  endif()
endfunction()

# Test programs are linked as plain (not position-independent) executables
# in the sanitizer build: their run-time relocations made up a quarter of
# each program's size, and the suite's programs most of the build folder.
function(_pavolen_test_link_options target)
  if(PAVOLEN_SANITIZE AND NOT PAVOLEN_FUZZ)
    target_link_options(${target} PRIVATE -no-pie)
  endif()
endfunction()

# One precompiled header for all libraries and one for all tests, built once
# and reused, instead of one per target.
function(_pavolen_pch_target name)
  if(TARGET ${name})
    return()
  endif()
  add_library(${name} OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch_stub.cpp)
  pavolen_warnings(${name})
  if(name STREQUAL "pavolen_test_pch")
    _pavolen_test_code_options(${name})
    target_link_libraries(${name} PRIVATE Qt5::Test Qt5::Widgets)
    target_compile_definitions(${name} PRIVATE PAVOLEN_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")
    target_precompile_headers(${name} PRIVATE ${PAVOLEN_QT_PCH} <QtTest>)
  else()
    target_link_libraries(${name} PRIVATE Qt5::Widgets)
    target_precompile_headers(${name} PRIVATE ${PAVOLEN_QT_PCH})
  endif()
endfunction()

# pavolen_library(NAME SOURCES ... [LIBS ...] [PUBLIC_INCLUDE dir] [NO_QT] [NO_PCH] [NO_UNITY])
# One static library per source folder. Its folder is on the include path of
# everything that links it.
function(pavolen_library name)
  cmake_parse_arguments(A "NO_QT;NO_PCH;NO_UNITY" "PUBLIC_INCLUDE" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  # A library's sources compile in batches of a few files each: the Qt
  # headers are parsed once per batch instead of once per file.
  if(PAVOLEN_UNITY AND NOT A_NO_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE 8)
  endif()
  if(A_PUBLIC_INCLUDE)
    target_include_directories(${name} PUBLIC ${A_PUBLIC_INCLUDE})
  else()
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  pavolen_warnings(${name})
  if(PAVOLEN_PCH AND NOT A_NO_QT AND NOT A_NO_PCH)
    _pavolen_pch_target(pavolen_lib_pch)
    target_precompile_headers(${name} REUSE_FROM pavolen_lib_pch)
  endif()
endfunction()

# pavolen_test(NAME SOURCES ... LIBS ... LABEL unit|gui|e2e [TIMEOUT s] [NO_PCH]
#              [SHARDS n])
# A QtTest executable registered with CTest. gui and e2e tests run on the
# offscreen platform unless they set QT_QPA_PLATFORM themselves. Every test
# runs in folders of its own and finds tests/support on its include path.
# SHARDS: a program too long for one test on a busy machine runs as n
# tests, NAME_1 .. NAME_n, each with every n-th of its functions
# (tests/support/testshard.h, which its main must use).
function(pavolen_test name)
  cmake_parse_arguments(A "NO_PCH" "LABEL;TIMEOUT;SHARDS" "SOURCES;LIBS;ENV" ${ARGN})
  if(NOT A_LABEL)
    set(A_LABEL unit)
  endif()
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test ${A_LIBS})
  _pavolen_test_code_options(${name})
  _pavolen_test_link_options(${name})
  if(PAVOLEN_TSAN)
    # Qt's locks and event hand-overs made visible to ThreadSanitizer.
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/tsan/qtsync.cpp)
    target_link_libraries(${name} PRIVATE ${CMAKE_DL_LIBS})
  endif()
  target_compile_definitions(${name} PRIVATE PAVOLEN_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")
  pavolen_warnings(${name})
  if(PAVOLEN_PCH AND NOT A_NO_PCH)
    _pavolen_pch_target(pavolen_test_pch)
    target_precompile_headers(${name} REUSE_FROM pavolen_test_pch)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  # Folders of its own for every run (tests/run_test.sh), and its own first
  # choice of a loopback block (tests/support/testnet.h).
  set(_tests ${name})
  if(A_SHARDS)
    set(_tests)
    foreach(_part RANGE 1 ${A_SHARDS})
      list(APPEND _tests ${name}_${_part})
    endforeach()
  endif()
  set(_part 0)
  foreach(_test IN LISTS _tests)
    math(EXPR _part "${_part} + 1")
    add_test(NAME ${_test} COMMAND ${CMAKE_SOURCE_DIR}/tests/run_test.sh $<TARGET_FILE:${name}>)
    get_property(_count GLOBAL PROPERTY PAVOLEN_TEST_COUNT)
    if(NOT _count)
      set(_count 0)
    endif()
    math(EXPR _block "10 + ${_count} % 241")
    math(EXPR _count "${_count} + 1")
    set_property(GLOBAL PROPERTY PAVOLEN_TEST_COUNT ${_count})
    set(_env "QT_QPA_PLATFORM=offscreen"
             "PAVOLEN_TEST_BLOCK=${_block}"
             "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_init_order=1"
             "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
             "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp"
             "TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/tsan.supp:second_deadlock_stack=1"
             ${A_ENV})
    if(A_SHARDS)
      list(APPEND _env "PAVOLEN_TEST_SHARD=${_part}/${A_SHARDS}")
    endif()
    set_tests_properties(${_test} PROPERTIES LABELS ${A_LABEL} TIMEOUT ${A_TIMEOUT} ENVIRONMENT "${_env}")
  endforeach()
endfunction()

# pavolen_fuzzer(NAME SOURCES ... LIBS ... CORPUS dir [DICT file] [INCLUDES dir ...] [ENV ...])
# A libFuzzer target (clang with PAVOLEN_FUZZ) whose seed corpus also runs as
# a plain test in every build, through a small driver that feeds each file.
# DICT: a libFuzzer dictionary of the words the input's format is made of.
# Every fuzzer is listed in <build>/fuzzers.txt (name, corpus and the
# dictionary when it has one) for scripts/fuzz.
function(pavolen_fuzzer name)
  cmake_parse_arguments(A "" "CORPUS;DICT" "SOURCES;LIBS;INCLUDES;ENV" ${ARGN})
  set(targets)
  if(PAVOLEN_FUZZ)
    add_executable(${name} ${A_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    list(APPEND targets ${name})
    if(A_DICT)
      set_property(GLOBAL APPEND PROPERTY PAVOLEN_FUZZERS "${name} ${A_CORPUS} ${A_DICT}")
    else()
      set_property(GLOBAL APPEND PROPERTY PAVOLEN_FUZZERS "${name} ${A_CORPUS}")
    endif()
  endif()
  set(seed ${name}_seeds)
  add_executable(${seed} ${A_SOURCES} ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus_driver.cpp)
  list(APPEND targets ${seed})
  foreach(t IN LISTS targets)
    target_link_libraries(${t} PRIVATE ${A_LIBS})
    target_include_directories(${t} PRIVATE ${CMAKE_SOURCE_DIR}/tests/fuzz ${A_INCLUDES})
    pavolen_warnings(${t})
  endforeach()
  add_test(NAME ${seed} COMMAND ${CMAKE_SOURCE_DIR}/tests/run_test.sh $<TARGET_FILE:${seed}> ${A_CORPUS})
  set(_env "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp" ${A_ENV})
  set_tests_properties(${seed} PROPERTIES LABELS unit TIMEOUT 300 ENVIRONMENT "${_env}")
endfunction()
