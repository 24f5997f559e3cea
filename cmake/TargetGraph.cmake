# SPDX-License-Identifier: GPL-3.0-or-later
# Questions about the targets once every target of a folder is known.
#
#   tumsvaldis_targets_under(<folder> <result>)
#   tumsvaldis_links(<target> <looked-for> <pattern> <result>)

include_guard(GLOBAL)

# The targets of the folder and of all its subfolders.
function(tumsvaldis_targets_under folder result)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
        tumsvaldis_targets_under(${subfolder} more)
        list(APPEND targets ${more})
    endforeach()
    set(${result} ${targets} PARENT_SCOPE)
endfunction()

# Whether the target links a library whose name matches the pattern, directly or through the
# project's own libraries; the answer is kept in a global property named after what is looked for,
# as many targets share the same libraries.
function(tumsvaldis_links target looked_for pattern result)
    set(property tumsvaldis_links_${looked_for}_${target})
    get_property(known GLOBAL PROPERTY ${property} SET)
    if(NOT known)
        set(links FALSE)
        get_target_property(imported ${target} IMPORTED)
        if(NOT imported)
            get_target_property(direct ${target} LINK_LIBRARIES)
            get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
            foreach(item IN LISTS direct interface)
                if(item MATCHES "${pattern}")
                    set(links TRUE)
                    break()
                endif()
                if(TARGET "${item}")
                    tumsvaldis_links(${item} ${looked_for} "${pattern}" item_links)
                    if(item_links)
                        set(links TRUE)
                        break()
                    endif()
                endif()
            endforeach()
        endif()
        set_property(GLOBAL PROPERTY ${property} ${links})
    endif()
    get_property(links GLOBAL PROPERTY ${property})
    set(${result} ${links} PARENT_SCOPE)
endfunction()
