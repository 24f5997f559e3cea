# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's project setup turns moc and uic on for every target, so that each Qt-free library, program
# and test would get a scan of its sources, a generated file to compile and a build step that waits
# until everything it links is built. This turns both off again on every target that links no Qt
# library, directly or through the project's own libraries.
#
#   tumsvaldis_autogen_only_with_qt()
#
# Called once, at the end of the top CMakeLists.txt, when every target is known.

# The targets of the folder and of all its subfolders.
function(_tumsvaldis_targets_under folder result)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
        _tumsvaldis_targets_under(${subfolder} more)
        list(APPEND targets ${more})
    endforeach()
    set(${result} ${targets} PARENT_SCOPE)
endfunction()

# Whether the target links a Qt library, directly or through the project's own libraries; the
# answer is kept in a global property, as many targets share the same libraries.
function(_tumsvaldis_links_qt target result)
    get_property(known GLOBAL PROPERTY _tumsvaldis_links_qt_${target} SET)
    if(NOT known)
        set(links_qt FALSE)
        get_target_property(imported ${target} IMPORTED)
        if(NOT imported)
            get_target_property(direct ${target} LINK_LIBRARIES)
            get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
            foreach(item IN LISTS direct interface)
                if(item MATCHES "Qt6?::")
                    set(links_qt TRUE)
                    break()
                endif()
                if(TARGET "${item}")
                    _tumsvaldis_links_qt(${item} item_links_qt)
                    if(item_links_qt)
                        set(links_qt TRUE)
                        break()
                    endif()
                endif()
            endforeach()
        endif()
        set_property(GLOBAL PROPERTY _tumsvaldis_links_qt_${target} ${links_qt})
    endif()
    get_property(links_qt GLOBAL PROPERTY _tumsvaldis_links_qt_${target})
    set(${result} ${links_qt} PARENT_SCOPE)
endfunction()

function(tumsvaldis_autogen_only_with_qt)
    _tumsvaldis_targets_under(${PROJECT_SOURCE_DIR} targets)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            _tumsvaldis_links_qt(${target} links_qt)
            if(NOT links_qt)
                set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
            endif()
        endif()
    endforeach()
endfunction()
