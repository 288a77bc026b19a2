# The Debian package. After the build, `cpack -G DEB` in the build folder
# makes kvr3_<version>_<arch>.deb: the four programs in /usr/bin, their
# compressed manual pages, and the copyright file and changelog in
# /usr/share/doc/kvr3. The version is the one set in project().

# Debian keeps a native package's changelog compressed, as changelog.gz.
set(KVR3_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${KVR3_CHANGELOG_GZ}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND sh -c "\"$0\" -9n < \"$1\" > \"$2\"" ${KVR3_GZIP} ${CMAKE_SOURCE_DIR}/packaging/changelog
          ${KVR3_CHANGELOG_GZ}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the changelog"
  VERBATIM)
add_custom_target(changelog ALL DEPENDS ${KVR3_CHANGELOG_GZ})
install(FILES packaging/copyright ${KVR3_CHANGELOG_GZ} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(KVR3_PACKAGE_MAINTAINER "Kovrenta III maintainers <kvr3@example.org>"
    CACHE STRING "Name and address in the package's Maintainer field")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kvr3)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "text-mode programs for practising school and college mathematics")
# The extended description: lines that start with a space are kept as they
# stand (the closing line end keeps the last line's space too).
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Kovrenta III is a suite of four programs for students and teachers who\n"
  "practise and check school and college mathematics in a terminal of at\n"
  "least 80 x 25 characters.\n"
  " - kvr3: twelve solver forms (base conversion, quadratic equations,\n"
  "   polynomial intersection, derivatives, lines, a trigonometric table,\n"
  "   linear systems by Cramer's rule, the chain rule, statistics and word\n"
  "   problems) that recompute their results as you type.\n"
  " - kvr3data: solves whole files of quadratic, linear and derivative\n"
  "   problems, one screen per problem, and pages through text files.\n"
  " - kvr3problem: prints practice sheets and a trigonometric table.\n"
  " - kvr3tf: checks that a data file holds only what kvr3data can read.\n")
set(CPACK_PACKAGE_CONTACT "${KVR3_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KVR3_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Depends is worked out from the shared libraries the programs link
# (dpkg-shlibdeps, from dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Installed programs carry no debugging symbols; folders are 0755 whatever
# the umask of the one who builds.
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)

# The package test: builds the package into a temporary folder, checks its
# contents with dpkg-deb and lintian, and runs it unpacked. Not in the
# sanitizer build, whose programs are not the ones that get packaged.
if(KVR3_TESTS AND NOT KVR3_SANITIZE)
  add_test(NAME package COMMAND ${CMAKE_SOURCE_DIR}/tests/package_test.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
  set_tests_properties(package PROPERTIES LABELS package)
endif()
