# The separation result page through Qt Quick Test: its fixture runs the
# stand-in server and makes the screens' parts over a silent mixer.
add_executable(result_screen_qml_tests ScreenQmlTestMain.cpp ScreenFixture.cpp ScreenFixture.h)
tarnwick_target_defaults(result_screen_qml_tests)
target_compile_definitions(result_screen_qml_tests PRIVATE
    QUICK_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/screen_qml")
target_link_libraries(result_screen_qml_tests PRIVATE
    quillfern_result quillfern_resultplugin quillfern_separationplugin
    quillfern_ui quillfern_uiplugin separation_testsupport tarnwick_testsupport
    Qt6::QuickTest Qt6::QuickControls2)
add_test(NAME result_screen_qml_tests COMMAND result_screen_qml_tests -platform offscreen)
set_tests_properties(result_screen_qml_tests PROPERTIES TIMEOUT 300)

# The screen factory's preview loading and its delegate calls.
tarnwick_add_gtest(result_screen_preview_tests QT
    SOURCES ScreenFactoryPreviewTest.cpp
    LIBS quillfern_result)
