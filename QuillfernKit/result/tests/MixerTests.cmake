# Tests of the live two-stem mixer, rendered offline.
tarnwick_add_gtest(result_mixer_tests QT
    SOURCES AudioMixerEngineTest.cpp AudioMixerTransportTest.cpp
            MixerTestStems.cpp MixerTestStems.h MixSignal.cpp MixSignal.h
            MessageCapture.cpp MessageCapture.h
    LIBS quillfern_result Qt6::Test)
# Counts the allocations of the render thread with its own allocation
# functions.
tarnwick_add_gtest(result_mixer_realtime_tests
    SOURCES RenderAllocationTest.cpp MixerTestStems.cpp MixerTestStems.h
    LIBS quillfern_result)
# The render thread and the control thread apart.
tarnwick_add_gtest(result_mixer_thread_tests
    SOURCES RenderThreadTest.cpp MixerTestStems.cpp MixerTestStems.h MixSignal.cpp MixSignal.h
    LIBS quillfern_result)
