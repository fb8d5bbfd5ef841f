#pragma once

#include "JobInfo.h"
#include "QuillfernMLModel.h"

#include <QJsonValue>
#include <QString>

#include <optional>

namespace QuillfernKit {

// One separation on the server: the body of a status reply and each element
// of an upload reply's list. The stem addresses are not checked here.
struct TarnwickInfoModel : JobInfo<QuillfernMLModel>
{
    std::optional<QString> output_vocal_audio;
    std::optional<QString> output_instrument_audio;

    static std::optional<TarnwickInfoModel> fromJson(const QJsonValue &value,
                                                     QString *error = nullptr);
};

} // namespace QuillfernKit
