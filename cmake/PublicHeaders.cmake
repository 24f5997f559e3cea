# SPDX-License-Identifier: GPL-3.0-or-later
# Gives a library an include folder of its own in the build tree, holding links to just its
# public headers under the path they have in the source tree ("storage/file_store.h"). A target
# sees a header only through a library it links, so an include against the layering fails to
# compile. Headers include each other by that whole path too, never by a bare name.
#
#   tumsvaldis_public_headers(<target> [FOLDER <subfolder>] [HEADERS <header>...])
#
# The headers lie in the current source folder, or in its subfolder; without HEADERS, every header
# there is public.
# A build folder configured before keeps the links it made then. The first call for a library in a
# run of the configure removes them all, so that a header no longer public, or moved, cannot be
# reached there either. Headers the configure writes there itself are files, not links, and stay.
function(_tumsvaldis_forget_earlier_links target root)
    get_property(made GLOBAL PROPERTY _tumsvaldis_public_headers_${target} SET)
    if(NOT made)
        file(GLOB_RECURSE entries LIST_DIRECTORIES false ${root}/*)
        foreach(entry IN LISTS entries)
            if(IS_SYMLINK ${entry})
                file(REMOVE ${entry})
            endif()
        endforeach()
        set_property(GLOBAL PROPERTY _tumsvaldis_public_headers_${target} TRUE)
    endif()
endfunction()

function(tumsvaldis_public_headers target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "HEADERS")
    set(source ${CMAKE_CURRENT_SOURCE_DIR})
    if(arg_FOLDER)
        set(source ${source}/${arg_FOLDER})
    endif()
    set(headers ${arg_HEADERS})
    if(NOT headers)
        file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*.h)
    endif()

    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${source})
    set(root ${CMAKE_BINARY_DIR}/public/${target})
    _tumsvaldis_forget_earlier_links(${target} ${root})
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header IN LISTS headers)
        file(CREATE_LINK ${source}/${header} ${root}/${folder}/${header} SYMBOLIC)
    endforeach()

    get_target_property(type ${target} TYPE)
    if(type STREQUAL INTERFACE_LIBRARY)
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
