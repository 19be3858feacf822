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
