# Tests of the bar slider, the waveform control and the screens' small helpers.
tarnwick_add_gtest(result_control_tests QT
    SOURCES BarSliderModelTest.cpp ViewUtilitiesTest.cpp WaveformGeometryTest.cpp
    LIBS quillfern_result Qt6::Test)
tarnwick_add_gtest(result_waveform_item_tests QT
    SOURCES WaveformItemTest.cpp
    LIBS quillfern_result quillfern_resultplugin Qt6::Quick Qt6::Test)
