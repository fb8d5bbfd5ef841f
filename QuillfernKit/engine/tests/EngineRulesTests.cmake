# Tests of the engine's validators, limits, converter managers and stem-mix lists.

tarnwick_add_gtest(engine_rules_mix
    SOURCES EngineRulesMixTest.cpp EngineRulesMixRenderTest.cpp
    LIBS quillfern_engine)

tarnwick_add_gtest(engine_rules_audio
    SOURCES EngineRulesRecords.h EngineRulesAudioValidatorTest.cpp
        EngineRulesStreamValidatorTest.cpp EngineRulesAudioManagerTest.cpp
    LIBS quillfern_engine)

tarnwick_add_gtest(engine_rules_video
    SOURCES EngineRulesRecords.h EngineRulesVideoValidatorTest.cpp
    LIBS quillfern_engine)

tarnwick_add_gtest(engine_rules_limits
    SOURCES EngineRulesRecords.h EngineRulesLimitsTest.cpp
    LIBS quillfern_engine)

tarnwick_add_gtest(engine_rules_managers
    SOURCES EngineRulesRecords.h EngineRulesVideoManagerTest.cpp
    LIBS quillfern_engine)

tarnwick_add_gtest(engine_rules_probed
    SOURCES EngineRulesProbedRoadTest.cpp
    LIBS quillfern_engine)
