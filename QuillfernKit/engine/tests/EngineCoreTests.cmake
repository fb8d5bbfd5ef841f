# Tests of the setting codes, the model, the probe parsers, the argument lists and the facades.

tarnwick_add_gtest(engine_core_model_tests
    SOURCES MediaInfoModelTest.cpp EngineSamples.h
    LIBS quillfern_engine)

tarnwick_add_gtest(engine_core_translator_tests
    SOURCES TranslatorReadTest.cpp TranslatorWriteTest.cpp TextHelpersTest.cpp
    LIBS quillfern_engine)

tarnwick_add_gtest(engine_core_translator_encode_tests
    SOURCES TranslatorEncodeTest.cpp
    LIBS quillfern_engine)

tarnwick_add_gtest(engine_core_video_argument_tests
    SOURCES VideoArgumentsTest.cpp
    LIBS quillfern_engine)

tarnwick_add_gtest(engine_core_probe_tests
    SOURCES ProbeParsingTest.cpp ProbeFixtures.h ProbeRealFilesTest.cpp
    LIBS quillfern_engine)
target_compile_definitions(engine_core_probe_tests PRIVATE
    ENGINE_FIXTURES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")

tarnwick_add_gtest(engine_core_conversion_argument_tests
    SOURCES ConversionArgumentsTest.cpp
    LIBS quillfern_engine)

tarnwick_add_gtest(engine_core_facade_tests
    SOURCES FacadeTest.cpp FacadeGoldenTest.cpp FacadeMergeTest.cpp JobHosts.cpp JobHosts.h
            ProbeFixtures.h
    LIBS quillfern_engine)
target_compile_definitions(engine_core_facade_tests PRIVATE
    ENGINE_FIXTURES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
