# SPDX-License-Identifier: GPL-3.0-or-later
# Decides the defaults of the optional parts (the tests and the benchmarks) from what this machine
# has, so that a configure with only the build packages builds the game. A part that is asked for
# but cannot be built fails at its own find_package with the name of what is missing.

# Sets the option on by default when every one of the packages is found, and says which are
# missing when it is off for that reason.
function(tumsvaldis_optional_part option description install_hint)
    set(missing)
    foreach(package IN LISTS ARGN)
        find_package(${package} QUIET)
        if(NOT ${package}_FOUND)
            list(APPEND missing ${package})
        endif()
    endforeach()
    if(missing)
        set(default OFF)
    else()
        set(default ON)
    endif()
    option(${option} "${description}" ${default})
    if(NOT ${option} AND missing)
        list(JOIN missing ", " missing)
        message(STATUS "${description}: off, not found: ${missing} (${install_hint})")
    endif()
endfunction()

# The window tests and the start-up benchmark talk to an X server. The CHM library is no optional
# part: the help viewer is built with the windows.
set(window_test_packages)
set(window_bench_packages)
if(TUMSVALDIS_BUILD_WINDOWS)
    set(window_test_packages X11)
    set(window_bench_packages X11)
endif()

# BUILD_TESTING is CTest's own switch; declared here first, it takes this default.
tumsvaldis_optional_part(BUILD_TESTING "Tests" "googletest, libgtest-dev, libgmock-dev, libx11-dev"
    GTest ${window_test_packages})
tumsvaldis_optional_part(TUMSVALDIS_BUILD_BENCHMARKS "Benchmarks" "libbenchmark-dev, libx11-dev"
    benchmark ${window_bench_packages})
