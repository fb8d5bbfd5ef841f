# The demo cards: their view models, the sample records and the card view,
# with the samples of both cards made at build time from our own sources and
# embedded in the module. The noise-reduction card's model and record build
# on the denoise input record, so the denoise module compiles them.
find_program(TARNWICK_ESPEAK_NG espeak-ng REQUIRED)
find_program(TARNWICK_FFMPEG ffmpeg REQUIRED)

set(demo_source_dir ${CMAKE_CURRENT_SOURCE_DIR}/demo)
set(demo_samples_dir ${CMAKE_CURRENT_BINARY_DIR}/demo_samples)
set(demo_sample_names twk_sample_file.mp3 twk_vocal_file.mp3 twk_music_file.mp3)
list(TRANSFORM demo_sample_names PREPEND ${demo_samples_dir}/ OUTPUT_VARIABLE demo_samples)

add_custom_command(
    OUTPUT ${demo_samples}
    COMMAND sh ${demo_source_dir}/samples/make-separation-samples.sh
        ${TARNWICK_ESPEAK_NG} ${TARNWICK_FFMPEG}
        ${demo_source_dir}/samples/speech.txt ${demo_samples_dir}
    DEPENDS ${demo_source_dir}/samples/make-separation-samples.sh
        ${demo_source_dir}/samples/speech.txt
    COMMENT "Making the separation demo samples"
    VERBATIM)

# The noise-reduction samples: a voice over white noise, and that sample
# through the stand-in server's filter.
set(nr_sample_names nr_sample_file.mp3 nr_ml_denoised_file.mp3)
list(TRANSFORM nr_sample_names PREPEND ${demo_samples_dir}/ OUTPUT_VARIABLE nr_samples)
add_custom_command(
    OUTPUT ${nr_samples}
    COMMAND sh ${demo_source_dir}/samples/make-noise-reduction-samples.sh
        ${TARNWICK_ESPEAK_NG} ${TARNWICK_FFMPEG}
        ${demo_source_dir}/samples/nr-speech.txt ${TARNWICK_DENOISE_FILTER} ${demo_samples_dir}
    DEPENDS ${demo_source_dir}/samples/make-noise-reduction-samples.sh
        ${demo_source_dir}/samples/nr-speech.txt
    COMMENT "Making the noise-reduction demo samples"
    VERBATIM)
list(APPEND demo_samples ${nr_samples})

foreach(sample IN LISTS demo_samples)
    get_filename_component(sample_name ${sample} NAME)
    set_source_files_properties(${sample} PROPERTIES QT_RESOURCE_ALIAS ${sample_name})
endforeach()
qt_add_resources(quillfern_result demo_samples
    PREFIX /QuillfernKit/Result/demo
    FILES ${demo_samples})

target_sources(quillfern_result PRIVATE
    demo/DemoCardViewModel.cpp demo/DemoCardViewModel.h
    demo/DemoFileInstaller.cpp demo/DemoFileInstaller.h
    demo/DemoFileProvider.cpp demo/DemoFileProvider.h
    demo/TWKDemoCardViewModel.cpp demo/TWKDemoCardViewModel.h)
target_include_directories(quillfern_result PUBLIC ${demo_source_dir})
qt_target_qml_sources(quillfern_result
    QML_FILES demo/qml/DemoCardView.qml
    RESOURCES demo/qml/icons/play.circle.svg demo/qml/icons/pause.circle.svg)

if(TARNWICK_BUILD_TESTS AND EXISTS ${demo_source_dir}/tests/CMakeLists.txt)
    add_subdirectory(demo/tests)
endif()

