#pragma once

#include "model/AudioFileInfoModel.h"
#include "model/AudioStreamInfoModel.h"
#include "model/SubtitleInfoModel.h"
#include "model/VideoFileInfoModel.h"

#include <nlohmann/json.hpp>

#include <vector>

// The media-information records as JSON, member by member, codes as numbers.
class RecordJson
{
public:
    using Json = nlohmann::ordered_json;

    static Json of(const AudioFileInfoModel &model);
    static Json of(const VideoFileInfoModel &model);
    static Json of(const std::vector<AudioStreamInfoModel> &streams);
    static Json of(const std::vector<SubtitleInfoModel> &subtitles);
};
