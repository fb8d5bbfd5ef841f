# Tests of the enumerations, input record, stem controls, media player and waveform.
tarnwick_add_gtest(result_vm_model_tests QT
    SOURCES ResultEnumerationsTest.cpp QuillfernFileInfoTest.cpp AudioMixControlsViewModelTest.cpp
    LIBS quillfern_result Qt6::Test)
tarnwick_add_gtest(result_vm_waveform_tests QT
    SOURCES WaveformTest.cpp MessageCapture.cpp MessageCapture.h
    LIBS quillfern_result)
tarnwick_add_gtest(result_vm_player_tests QT
    SOURCES PlayerViewModelTest.cpp MessageCapture.cpp MessageCapture.h
    LIBS quillfern_result tarnwick_runner Qt6::Test)
tarnwick_add_gtest(result_vm_qml_tests QT
    SOURCES WaveformQmlTest.cpp
    LIBS quillfern_result quillfern_resultplugin Qt6::Qml)
tarnwick_add_gtest(result_vm_mix_controls_tests QT
    SOURCES StemControlsMixTest.cpp
    LIBS quillfern_result)
tarnwick_add_gtest(result_player_seek_tests QT
    SOURCES PlayerSeekTest.cpp
    LIBS quillfern_result Qt6::Multimedia)
