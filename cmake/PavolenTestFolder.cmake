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
