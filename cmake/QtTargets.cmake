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

include(TargetGraph)
include(SharedHeaders)

function(tumsvaldis_set_up_qt_targets)
    tumsvaldis_targets_under(${PROJECT_SOURCE_DIR} targets)
    tumsvaldis_add_shared_headers(tumsvaldis_qt_headers qt_headers
        LIBRARIES Qt6::Widgets
        HEADERS <QAccessible> <QApplication> <QEvent> <QKeyEvent> <QLabel> <QLineEdit> <QObject> <QPainter>
                <QPushButton> <QRadioButton> <QString> <QTimer> <QWidget>
                <functional> <memory> <string> <vector>)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            tumsvaldis_links(${target} qt "^Qt6?::" links_qt)
            tumsvaldis_links(${target} qt_widgets "^Qt6?::Widgets$" links_qt_widgets)
            if(NOT links_qt)
                set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
            elseif(links_qt_widgets AND qt_headers)
                target_precompile_headers(${target} REUSE_FROM ${qt_headers})
            endif()
        endif()
    endforeach()
endfunction()
