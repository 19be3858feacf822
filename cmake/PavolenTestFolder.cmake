# Registers every tst_*.cpp of the calling folder as its own test, linked to
# the libraries given. The file name decides the label: tst_gui_* -> gui,
# tst_e2e_* -> e2e, anything else -> unit. Test names are <prefix>_<file>.
function(pavolen_test_folder prefix)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(src IN LISTS tests)
    get_filename_component(base ${src} NAME_WE)
    string(REGEX REPLACE "^tst_" "" short ${base})
    set(label unit)
    if(short MATCHES "^gui_")
      set(label gui)
    elseif(short MATCHES "^e2e_")
      set(label e2e)
    endif()
    pavolen_test(${prefix}_${short} SOURCES ${src} LIBS ${ARGN} LABEL ${label})
  endforeach()
endfunction()

# Runs every test of the calling folder under a non-C locale (English texts,
# German dates and times), so a value written in the locale's own format
# instead of the device's fails a test. scripts/setup generates both locales.
function(pavolen_tests_under_locale)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(t IN LISTS tests)
    set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT "LANG=en_US.UTF-8" "LC_TIME=de_DE.UTF-8")
  endforeach()
endfunction()

# Adds a copy of each named test of the calling folder, <test>_ar_EG, that
# runs under the Arabic (Egypt) locale: its times and numbers shown in
# Arabic-Indic digits, so a value sent to a device, or read from one, in the
# locale's digits instead of ASCII fails it. scripts/setup generates the
# locale. The copy claims its own loopback block, so both run at once.
function(pavolen_tests_copy_under_arabic)
  foreach(t IN LISTS ARGN)
    if(NOT TEST ${t})
      continue()
    endif()
    get_test_property(${t} ENVIRONMENT env)
    get_test_property(${t} LABELS labels)
    get_test_property(${t} TIMEOUT timeout)
    get_property(count GLOBAL PROPERTY PAVOLEN_TEST_COUNT)
    math(EXPR block "10 + ${count} % 241")
    math(EXPR count "${count} + 1")
    set_property(GLOBAL PROPERTY PAVOLEN_TEST_COUNT ${count})
    list(FILTER env EXCLUDE REGEX "^(PAVOLEN_TEST_BLOCK|LANG|LANGUAGE|LC_[A-Z]+)=")
    list(APPEND env "PAVOLEN_TEST_BLOCK=${block}" "LANG=ar_EG.UTF-8" "LC_ALL=ar_EG.UTF-8")
    add_test(NAME ${t}_ar_EG COMMAND ${CMAKE_SOURCE_DIR}/tests/run_test.sh $<TARGET_FILE:${t}>)
    set_tests_properties(${t}_ar_EG PROPERTIES LABELS "${labels}" TIMEOUT ${timeout} ENVIRONMENT "${env}")
  endforeach()
endfunction()
