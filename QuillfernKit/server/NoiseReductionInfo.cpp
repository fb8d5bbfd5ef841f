#include "NoiseReductionInfo.h"

namespace QuillfernKit {

std::optional<NoiseReductionInfo> NoiseReductionInfo::fromJson(const QJsonValue &value,
                                                               QString *error)
{
    return decode<NoiseReductionInfo>(
        value, error, [](JsonReader &reader, NoiseReductionInfo &info) {
            info.output_audio = reader.optionalString(QStringLiteral("output_audio"));
        });
}

} // namespace QuillfernKit
