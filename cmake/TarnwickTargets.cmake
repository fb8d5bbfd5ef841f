# Shared compile settings for every Tarnwick target.

function(tarnwick_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS)
    if(TARNWICK_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(TARNWICK_TSAN)
        # Qt's headers fence with std::atomic_thread_fence, which ThreadSanitizer
        # does not follow; GCC says so for every file that includes them.
        target_compile_options(${target} PRIVATE -fsanitize=thread -fno-omit-frame-pointer -Wno-tsan)
        target_link_options(${target} PRIVATE -fsanitize=thread)
    endif()
    if(TARNWICK_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()

# tarnwick_add_gtest(NAME [QT] SOURCES sources... LIBS libs...)
# A GoogleTest binary whose main isolates HOME, the XDG folders and the
# runtime folder, so no test touches the real user's files. With QT the main
# also creates the (offscreen) application object first.
function(tarnwick_add_gtest name)
    cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    tarnwick_target_defaults(${name})
    if(ARG_QT)
        set(main tarnwick_qt_gtest_main)
    else()
        set(main tarnwick_gtest_main)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} tarnwick_testsupport ${main})
    gtest_discover_tests(${name}
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()
