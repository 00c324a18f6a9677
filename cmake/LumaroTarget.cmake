# Common settings for every target of the project: C++20, strict warnings, and the source root on the
# include path so that headers are included as "engine/node.h", "state/player_state.h", ...
function(lumaro_target target)
    target_compile_features(${target} PUBLIC cxx_std_20)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(LUMARO_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        # GCC 12's optimiser reports libstdc++'s own string and variant code falsely once it is inlined at
        # -O2/-O3 (restrict, stringop-overread) and once the sanitizers' instrumentation meets -O2
        # (maybe-uninitialized); the unoptimised debug build keeps every warning.
        target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict -Wno-stringop-overread>)
        if(LUMARO_SANITIZE OR LUMARO_TSAN)
            target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
        endif()
    endif()
endfunction()

# A library of one subsystem. Its headers are reached through the source root; only the libraries it
# links are visible to it, so an include of a higher layer fails the build.
function(lumaro_library target)
    add_library(${target} STATIC ${ARGN})
    lumaro_target(${target})
    target_include_directories(${target} PUBLIC ${PROJECT_BINARY_DIR}/include_roots/${target})
    # Each library sees its own subsystem folder under its own name ("engine/...", "blackjack/...").
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/include_roots/${target})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" top ${rel})
    if(NOT EXISTS ${PROJECT_BINARY_DIR}/include_roots/${target}/${top})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${top} ${PROJECT_BINARY_DIR}/include_roots/${target}/${top} SYMBOLIC)
    endif()
endfunction()

# A GoogleTest program registered with CTest; its tests carry the program's name as their label, so that
# `ctest -L` runs the suites of chosen programs (scripts/test.sh ... core).
function(lumaro_test target)
    add_executable(${target} ${ARGN})
    lumaro_target(${target})
    target_link_libraries(${target} PRIVATE GTest::gtest_main GTest::gmock)
    if(LUMARO_SANITIZE)
        # The sanitizers check the game's code, which the test programs call: their own code, mostly
        # GoogleTest's macros, is built plain and unoptimised, which halves the sanitizer build.
        target_compile_options(${target} PRIVATE -O0 -fno-sanitize=all)
    endif()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "LUMARO_RESOURCES=${LUMARO_RESOURCES_DIR}" LABELS ${target})
endfunction()

# A test that starts programs of this build: in a build for another processor it starts them through the
# emulator (tests/support/built_program.h).
function(lumaro_runs_programs target)
    target_compile_definitions(${target} PRIVATE LUMARO_EMULATOR="${CMAKE_CROSSCOMPILING_EMULATOR}")
endfunction()
