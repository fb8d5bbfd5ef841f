# Tests of the separation result screen's manager, factory and review rule.
tarnwick_add_gtest(result_manager_tests QT
    SOURCES QuillfernManagerTest.cpp
    LIBS quillfern_result separation_testsupport tarnwick_platform_testsupport)
tarnwick_add_gtest(result_screen_factory_tests QT
    SOURCES QuillfernScreenFactoryTest.cpp
    LIBS quillfern_result)
# The mix exports' bridge to ffmpeg.
tarnwick_add_gtest(result_export_mixer_tests QT
    SOURCES QuillfernAudioMixerTest.cpp
    LIBS quillfern_result)
# Mix exports held against the live mixer's render.
tarnwick_add_gtest(result_export_mix_tests QT
    SOURCES ExportMixTest.cpp MixerTestStems.cpp MixerTestStems.h MixSignal.cpp MixSignal.h
    LIBS quillfern_result)
# Exports of a finished separation against the stand-in server.
tarnwick_add_gtest(result_export_tests QT
    SOURCES ExportOrchestrationTest.cpp
    LIBS quillfern_result separation_testsupport tarnwick_platform_testsupport)
# The rating of a finished result, against the stand-in server.
tarnwick_add_gtest(result_rating_tests QT
    SOURCES ResultRatingPresenterTest.cpp
    LIBS quillfern_result separation_testsupport tarnwick_platform_testsupport)
# The feedback ask sheet over the result, through its presenter.
add_executable(result_rating_qml_tests ${CMAKE_SOURCE_DIR}/QuillfernKit/ui/tests/QmlTestMain.cpp)
tarnwick_target_defaults(result_rating_qml_tests)
set_target_properties(result_rating_qml_tests PROPERTIES AUTOMOC ON)
target_compile_definitions(result_rating_qml_tests PRIVATE
    QUICK_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/rating_qml")
target_link_libraries(result_rating_qml_tests PRIVATE quillfern_result quillfern_resultplugin
    quillfern_ui quillfern_uiplugin tarnwick_testsupport Qt6::QuickTest Qt6::QuickControls2)
add_test(NAME result_rating_qml_tests COMMAND result_rating_qml_tests -platform offscreen)
