#include "Bundle.h"

namespace Tarnwick {

namespace {

std::optional<QString> nonEmpty(const char *text)
{
    const auto value = QString::fromUtf8(text);
    return value.isEmpty() ? std::nullopt : std::optional<QString>(value);
}

} // namespace

std::optional<QString> Bundle::appVersion()
{
    return nonEmpty(TARNWICK_APP_VERSION);
}

std::optional<QString> Bundle::buildNumber()
{
    return nonEmpty(TARNWICK_BUILD_NUMBER);
}

} // namespace Tarnwick
