# Qt Quick tests of the preview's controls over the real mixer (silent) and player.
add_executable(result_preview_qml_tests
    PreviewQmlTestMain.cpp PreviewQmlFixture.cpp PreviewQmlFixture.h)
tarnwick_target_defaults(result_preview_qml_tests)
target_compile_definitions(result_preview_qml_tests PRIVATE
    QUICK_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/qml")
target_link_libraries(result_preview_qml_tests PRIVATE quillfern_result quillfern_resultplugin
    quillfern_ui quillfern_uiplugin tarnwick_testsupport Qt6::QuickTest Qt6::QuickControls2)
add_test(NAME result_preview_qml_tests COMMAND result_preview_qml_tests -platform offscreen)
# The picture needs a display: the same binary on Xvfb, for the video tests.
find_program(TARNWICK_XVFB_RUN xvfb-run)
if(TARNWICK_XVFB_RUN)
    add_test(NAME result_preview_video_qml_tests
        COMMAND ${TARNWICK_XVFB_RUN} -a -s "-screen 0 1280x800x24"
            $<TARGET_FILE:result_preview_qml_tests> -platform xcb
            -input ${CMAKE_CURRENT_SOURCE_DIR}/qml-video)
endif()
