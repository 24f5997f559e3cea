# SPDX-License-Identifier: GPL-3.0-or-later
# Finds libmspack (Debian's libmspack-dev), whose CHM decompressor reads compiled HTML help files.
# Defines MSPACK_FOUND and the imported target MSPACK::MSPACK.
find_path(MSPACK_INCLUDE_DIR mspack.h)
find_library(MSPACK_LIBRARY mspack)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(MSPACK REQUIRED_VARS MSPACK_LIBRARY MSPACK_INCLUDE_DIR)

if(MSPACK_FOUND AND NOT TARGET MSPACK::MSPACK)
    add_library(MSPACK::MSPACK UNKNOWN IMPORTED)
    set_target_properties(MSPACK::MSPACK PROPERTIES
        IMPORTED_LOCATION ${MSPACK_LIBRARY} INTERFACE_INCLUDE_DIRECTORIES ${MSPACK_INCLUDE_DIR})
endif()
mark_as_advanced(MSPACK_INCLUDE_DIR MSPACK_LIBRARY)
