# The suite's version is set once, in project() of the top CMakeLists.txt.
# From it come the header whose text --version prints and the title line of
# every manual page; the package takes it too (cmake/package.cmake).

set(KVR3_PROGRAMS kvr3 kvr3data kvr3problem kvr3tf)

configure_file(${CMAKE_SOURCE_DIR}/cmake/kvr3_version.h.in
               ${CMAKE_BINARY_DIR}/generated/kvr3_version.h @ONLY)
foreach(program ${KVR3_PROGRAMS})
  target_include_directories(${program} PRIVATE ${CMAKE_BINARY_DIR}/generated)
endforeach()

# Manual pages: man/<program>.1 with @PROJECT_VERSION@ in its title line
# becomes build/man/<program>.1, compressed as installed pages are: gzip -9n
# keeps no file name or time stamp, so the same page gives the same bytes.
find_program(KVR3_GZIP gzip REQUIRED)
set(KVR3_MAN_PAGES)
foreach(program ${KVR3_PROGRAMS})
  set(page ${CMAKE_BINARY_DIR}/man/${program}.1)
  configure_file(${CMAKE_SOURCE_DIR}/man/${program}.1 ${page} @ONLY)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND sh -c "\"$0\" -9n < \"$1\" > \"$2\"" ${KVR3_GZIP} ${page} ${page}.gz
    DEPENDS ${page}
    COMMENT "Compressing manual page ${program}.1"
    VERBATIM)
  list(APPEND KVR3_MAN_PAGES ${page}.gz)
endforeach()
add_custom_target(manpages ALL DEPENDS ${KVR3_MAN_PAGES})
