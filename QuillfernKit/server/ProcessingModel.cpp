#include "ProcessingModel.h"

namespace QuillfernKit {

void ProcessingModel::read(JsonReader &reader)
{
    id = reader.requiredInt64(QStringLiteral("id"));
    title = reader.requiredString(QStringLiteral("title"));
    short_description = reader.requiredString(QStringLiteral("short_description"));
    is_beta = reader.requiredBool(QStringLiteral("is_beta"));
}

} // namespace QuillfernKit
