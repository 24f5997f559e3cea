# SPDX-License-Identifier: GPL-3.0-or-later
# The languages the game speaks, by code: Latvian ("lv"), whose texts are the message catalogue's
# keys, first, then one for each translation po/<language>.po. Every language has its help pages in
# help/<language>/ and its sample crime catalogue, with any man pages, in data/<language>/; the
# programs, the launcher, the help files and the install rules all take their list from here, so a
# new language is those files and nothing else.
set(TUMSVALDIS_SOURCE_LANGUAGE lv)
file(GLOB translations CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
set(TUMSVALDIS_LANGUAGES ${TUMSVALDIS_SOURCE_LANGUAGE})
foreach(translation IN LISTS translations)
    get_filename_component(language ${translation} NAME_WE)
    list(APPEND TUMSVALDIS_LANGUAGES ${language})
endforeach()
foreach(language IN LISTS TUMSVALDIS_LANGUAGES)
    foreach(needed help/${language}/tv.hhp data/${language}/crime.dat)
        if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${needed})
            message(FATAL_ERROR "The language ${language} lacks its ${needed}")
        endif()
    endforeach()
endforeach()
