#include "TarnwickInfoModel.h"

namespace QuillfernKit {

std::optional<TarnwickInfoModel> TarnwickInfoModel::fromJson(const QJsonValue &value,
                                                             QString *error)
{
    return decode<TarnwickInfoModel>(value, error, [](JsonReader &reader, TarnwickInfoModel &info) {
        info.output_vocal_audio = reader.optionalString(QStringLiteral("output_vocal_audio"));
        info.output_instrument_audio =
            reader.optionalString(QStringLiteral("output_instrument_audio"));
    });
}

} // namespace QuillfernKit
