#include "JobReply.h"

namespace QuillfernKit {

void JobReply::read(JsonReader &reader)
{
    id = reader.requiredInt64(QStringLiteral("id"));
    input_audio = reader.requiredString(QStringLiteral("input_audio"));
    original_file_name = reader.requiredString(QStringLiteral("original_file_name"));
    duration = reader.requiredString(QStringLiteral("duration"));
    access_token = reader.optionalString(QStringLiteral("access_token"));
}

} // namespace QuillfernKit
