# Compiler settings shared by every target: warnings, sanitizers, ccache.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # Precompiled headers need these for ccache to hit.
  set(_launcher ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_launcher})
endif()

set(PAVOLEN_WARNINGS -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
    -Wcast-align -Woverloaded-virtual -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  list(APPEND PAVOLEN_WARNINGS -Wshadow-uncaptured-local)
else()
  list(APPEND PAVOLEN_WARNINGS -Wshadow=local)
endif()

if(PAVOLEN_TSAN AND (PAVOLEN_SANITIZE OR PAVOLEN_FUZZ))
  message(FATAL_ERROR "PAVOLEN_TSAN cannot be combined with PAVOLEN_SANITIZE or PAVOLEN_FUZZ")
endif()
if(PAVOLEN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "PAVOLEN_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  # The fuzzers run with AddressSanitizer and UndefinedBehaviorSanitizer.
  set(PAVOLEN_SANITIZE ON)
  # Every library records coverage for libFuzzer, so that the search is
  # guided by the parsers' own branches, not only by the fuzz harness's.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(PAVOLEN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(PAVOLEN_TSAN)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "PAVOLEN_TSAN needs clang (CC=clang CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# Code that must not be built the same way under a sanitizer (functions the
# dynamic loader runs before the sanitizer's run-time is set up) asks for
# this, which GCC's undefined-behaviour checks name by no macro of their own.
if(PAVOLEN_SANITIZE OR PAVOLEN_TSAN OR CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
  add_compile_definitions(PAVOLEN_SANITIZED)
endif()

# Applies the project's warnings to one target.
function(pavolen_warnings target)
  target_compile_options(${target} PRIVATE ${PAVOLEN_WARNINGS})
endfunction()

# lld links the many test programs much faster than the default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" PAVOLEN_HAVE_LLD)
if(PAVOLEN_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()
