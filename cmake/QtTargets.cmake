# SPDX-License-Identifier: GPL-3.0-or-later
# What sets the targets that link Qt apart from the others.
#
# Qt's project setup turns moc and uic on for every target, so that each Qt-free library, program
# and test would get a scan of its sources, a generated file to compile and a build step that waits
# until everything it links is built. This turns both off again on every target that links no Qt
# library, directly or through the project's own libraries.
#
# Reading Qt's headers is most of what compiling a short source of the windows costs. With
# TUMSVALDIS_PRECOMPILED_HEADERS on, the Qt headers that most of those sources include are
# compiled once, and every target that links Qt Widgets reads them from there. They hold no header of Qt
# Test: its main function depends on definitions each test program makes for itself.
#
#   tumsvaldis_set_up_qt_targets()
#
# Called once, at the end of the top CMakeLists.txt, when every target is known.

option(TUMSVALDIS_PRECOMPILED_HEADERS "Compile the Qt headers once for every target that links Qt Widgets (GCC)" OFF)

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

# Whether the target links a library whose name matches the pattern, directly or through the
# project's own libraries; the answer is kept in a global property named after what is looked for,
# as many targets share the same libraries.
function(_tumsvaldis_links target looked_for pattern result)
    set(property _tumsvaldis_links_${looked_for}_${target})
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
                    _tumsvaldis_links(${item} ${looked_for} "${pattern}" item_links)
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

# The library whose only work is to compile the shared Qt headers; the other targets reuse them.
# Clang checks every definition of the command line against the header's, so it gets none.
function(_tumsvaldis_add_qt_headers_target result)
    set(${result} "" PARENT_SCOPE)
    if(NOT TUMSVALDIS_PRECOMPILED_HEADERS OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        return()
    endif()
    set(source ${PROJECT_BINARY_DIR}/qt_headers.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// The shared precompiled Qt headers are made with this library.\n")
    add_library(tumsvaldis_qt_headers STATIC ${source})
    target_link_libraries(tumsvaldis_qt_headers PRIVATE Qt6::Widgets)
    set_target_properties(tumsvaldis_qt_headers PROPERTIES AUTOMOC OFF AUTOUIC OFF)
    target_precompile_headers(tumsvaldis_qt_headers PRIVATE
        <QAccessible> <QApplication> <QEvent> <QKeyEvent> <QLabel> <QLineEdit> <QObject> <QPainter>
        <QPushButton> <QRadioButton> <QString> <QTimer> <QWidget>
        <functional> <memory> <string> <vector>)
    set(${result} tumsvaldis_qt_headers PARENT_SCOPE)
endfunction()

function(tumsvaldis_set_up_qt_targets)
    _tumsvaldis_targets_under(${PROJECT_SOURCE_DIR} targets)
    _tumsvaldis_add_qt_headers_target(qt_headers)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            _tumsvaldis_links(${target} qt "^Qt6?::" links_qt)
            _tumsvaldis_links(${target} qt_widgets "^Qt6?::Widgets$" links_qt_widgets)
            if(NOT links_qt)
                set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
            elseif(links_qt_widgets AND qt_headers)
                target_precompile_headers(${target} REUSE_FROM ${qt_headers})
            endif()
        endif()
    endforeach()
endfunction()
