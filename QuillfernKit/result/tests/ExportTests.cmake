# Qt Quick tests of the export options sheet and the export screen, the
# screen over a fake exporter.
add_executable(result_export_qml_tests
    ExportQmlTestMain.cpp FakeExporter.cpp FakeExporter.h)
tarnwick_target_defaults(result_export_qml_tests)
target_compile_definitions(result_export_qml_tests PRIVATE
    QUICK_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/export_qml")
target_link_libraries(result_export_qml_tests PRIVATE
    quillfern_result quillfern_resultplugin quillfern_separationplugin
    quillfern_ui quillfern_uiplugin tarnwick_testsupport Qt6::QuickTest Qt6::QuickControls2)
add_test(NAME result_export_qml_tests COMMAND result_export_qml_tests -platform offscreen)
