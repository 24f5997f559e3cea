# SPDX-License-Identifier: GPL-3.0-or-later
# Headers compiled once and read by many targets.
#
# Reading large headers (Qt's, GoogleTest's) is most of what compiling a short source costs. With
# TUMSVALDIS_PRECOMPILED_HEADERS on, a library whose only work is to compile a set of headers is
# made, and the targets that include them reuse its compiled headers. Clang checks every
# definition of the command line against the header's, so it gets none.
#
#   tumsvaldis_add_shared_headers(<name> <result> LIBRARIES <library>... HEADERS <header>...)
#
# <result> is set to the library's name, or to nothing when no headers are shared.

include_guard(GLOBAL)

option(TUMSVALDIS_PRECOMPILED_HEADERS "Compile the Qt and GoogleTest headers once for the targets that include them (GCC)" OFF)

function(tumsvaldis_add_shared_headers name result)
    cmake_parse_arguments(PARSE_ARGV 2 shared "" "" "LIBRARIES;HEADERS")
    set(${result} "" PARENT_SCOPE)
    if(NOT TUMSVALDIS_PRECOMPILED_HEADERS OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        return()
    endif()
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// The shared precompiled headers of ${name} are made with this library.\n")
    add_library(${name} STATIC ${source})
    target_link_libraries(${name} PRIVATE ${shared_LIBRARIES})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
    target_precompile_headers(${name} PRIVATE ${shared_HEADERS})
    set(${result} ${name} PARENT_SCOPE)
endfunction()
