# SPDX-License-Identifier: GPL-3.0-or-later
# Install helpers shared by every program in the package.
#
# A program's CMakeLists installs its binary with install(TARGETS … RUNTIME
# DESTINATION ${CMAKE_INSTALL_BINDIR}) and its manual page with
# tarvik_install_man_page(). Together with the package settings in
# packaging/CMakeLists.txt, that is all a new program needs to keep the .deb
# free of lintian errors and warnings.
# Libraries go to the multiarch folder (lib/x86_64-linux-gnu) whatever the
# prefix, as Debian keeps them; GNUInstallDirs picks it for the prefix /usr only.
if(NOT DEFINED CMAKE_INSTALL_LIBDIR AND CMAKE_LIBRARY_ARCHITECTURE)
    set(CMAKE_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE} CACHE PATH "Object code libraries")
endif()
include(GNUInstallDirs)

# Directories the install creates (and so the package holds) are 0755 whatever
# the umask of the machine that builds it.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

find_program(TARVIK_GZIP gzip REQUIRED)

# tarvik_install_gzipped(<file> <destination> [TARGET <name>])
# Compresses <file> at build time with gzip -9n (no name or time stamp in the
# header, so the result depends on the content only) and installs <file>.gz
# into <destination>.
function(tarvik_install_gzipped source destination)
    cmake_parse_arguments(ARG "" "TARGET" "" ${ARGN})
    get_filename_component(source ${source} ABSOLUTE)
    get_filename_component(name ${source} NAME)
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/gz/${name})
    add_custom_command(
        OUTPUT ${copy}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
        COMMAND ${TARVIK_GZIP} -9nf ${copy}
        DEPENDS ${source}
        COMMENT "Compressing ${name}"
        VERBATIM)
    if(NOT ARG_TARGET)
        string(MAKE_C_IDENTIFIER "gz_${name}" ARG_TARGET)
    endif()
    add_custom_target(${ARG_TARGET} ALL DEPENDS ${copy}.gz)
    install(FILES ${copy}.gz DESTINATION ${destination})
endfunction()

# tarvik_install_man_page(<page>)
# Installs a manual page written in roff, such as tarvik.1, gzipped into the
# section its file name ends with (man/man1/tarvik.1.gz). Every program the
# package installs in bin/ needs one.
function(tarvik_install_man_page page)
    get_filename_component(name ${page} NAME)
    if(NOT name MATCHES "\\.([1-9])$")
        message(FATAL_ERROR "tarvik_install_man_page: ${page} does not end with a section number")
    endif()
    tarvik_install_gzipped(${page} ${CMAKE_INSTALL_MANDIR}/man${CMAKE_MATCH_1})
endfunction()

# The package's private library folder (/usr/lib/x86_64-linux-gnu/tarvik),
# for modules the program opens by path at run time and nothing else links:
# not a folder the dynamic linker searches, so the package needs no ldconfig. The build tree
# keeps them at the same place relative to app/ as the package does relative
# to bin/, so the program finds them in both by the same relative path.
set(TARVIK_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/tarvik)
set(TARVIK_PRIVATE_LIBDIR_IN_BUILD ${PROJECT_BINARY_DIR}/${TARVIK_PRIVATE_LIBDIR})
set(TARVIK_DEPTH_MODULE_NAME tarvik-depthwindow)
cmake_path(RELATIVE_PATH TARVIK_PRIVATE_LIBDIR BASE_DIRECTORY ${CMAKE_INSTALL_BINDIR}
           OUTPUT_VARIABLE TARVIK_DEPTH_MODULE_FROM_BINDIR)
set(TARVIK_DEPTH_MODULE_FROM_BINDIR
    ${TARVIK_DEPTH_MODULE_FROM_BINDIR}/${TARVIK_DEPTH_MODULE_NAME}${CMAKE_SHARED_MODULE_SUFFIX})
