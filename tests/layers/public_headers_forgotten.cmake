# SPDX-License-Identifier: GPL-3.0-or-later
# A header taken off a library's public list, alone or with its folder, is no longer reachable
# from a build folder configured before, so an include against the layering fails there as in a
# fresh one.
#
#   cmake -DFIXTURE=<folder> -DBINARY=<scratch folder> -DCMAKE_DIR=<cmake folder> -P <this file>

function(configure_with headers subfolder)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -G Ninja -S ${FIXTURE} -B ${BINARY}
            -DTUMSVALDIS_CMAKE_DIR=${CMAKE_DIR} "-DPUBLIC_HEADERS=${headers}" -DPUBLIC_SUBFOLDER=${subfolder}
        OUTPUT_QUIET RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "configuring the fixture with ${headers}, ${subfolder} failed: ${result}")
    endif()
endfunction()

function(expect_reachable header expected)
    set(link ${BINARY}/public/fixture/${header})
    if(IS_SYMLINK ${link} OR EXISTS ${link})
        set(reachable TRUE)
    else()
        set(reachable FALSE)
    endif()
    if(NOT reachable STREQUAL expected)
        message(FATAL_ERROR "${header} reachable: ${reachable}, expected ${expected}")
    endif()
endfunction()

file(REMOVE_RECURSE ${BINARY})
configure_with("kept.h;dropped.h" ON)
expect_reachable(kept.h TRUE)
expect_reachable(dropped.h TRUE)
expect_reachable(sub/inner.h TRUE)
configure_with("kept.h" OFF)
expect_reachable(kept.h TRUE)
expect_reachable(dropped.h FALSE)
expect_reachable(sub/inner.h FALSE)
