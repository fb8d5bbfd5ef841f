#include "probe/ProbeFields.h"

#include "text/NumberText.h"

std::string ProbeFields::filePath(const ProbeDocument &report)
{
    return report.fileName().value_or("");
}

std::string ProbeFields::extension(const ProbeDocument &report)
{
    const std::string path = filePath(report);
    const auto dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(dot + 1);
}

double ProbeFields::fileSizeKilobytes(const ProbeDocument &report)
{
    const auto size = report.formatText("size");
    const auto bytes = size ? NumberText::readDouble(*size) : std::nullopt;
    return bytes ? *bytes / 1000.0 : 0.0;
}

double ProbeFields::milliseconds(const ProbeDocument::Json *stream, const std::string &key)
{
    const auto text = ProbeDocument::text(stream, key);
    const auto seconds = text ? NumberText::readDouble(*text) : std::nullopt;
    return seconds ? *seconds * 1000.0 : 0.0;
}

int ProbeFields::kilobits(const ProbeDocument::Json *stream, const std::string &key, int fallback)
{
    const auto text = ProbeDocument::text(stream, key);
    const auto bits = text ? NumberText::readInt(*text) : std::nullopt;
    return bits ? *bits / 1000 : fallback;
}
