# Tests of the separation result screen's manager, factory and review rule.
tarnwick_add_gtest(result_manager_tests QT
    SOURCES QuillfernManagerTest.cpp
    LIBS quillfern_result separation_testsupport tarnwick_platform_testsupport)
tarnwick_add_gtest(result_screen_factory_tests QT
    SOURCES QuillfernScreenFactoryTest.cpp
    LIBS quillfern_result)
