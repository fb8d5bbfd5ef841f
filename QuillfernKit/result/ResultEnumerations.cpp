#include "ResultEnumerations.h"

#include <algorithm>

namespace QuillfernKit {

namespace {

template <typename Enum, std::size_t N, typename Raw>
std::optional<Enum> caseWithRawValue(const std::array<Enum, N> &cases, const Raw &raw)
{
    const auto found = std::find_if(cases.begin(), cases.end(),
                                    [&raw](Enum value) { return rawValue(value) == raw; });
    if (found == cases.end()) {
        return std::nullopt;
    }
    return *found;
}

constexpr std::array allExportTypes = {ExportType::VOCAL, ExportType::MUSIC};

} // namespace

std::string_view rawValue(ExportMediaType type)
{
    return type == ExportMediaType::VIDEO ? "VIDEO" : "AUDIO";
}

std::optional<ExportMediaType> exportMediaTypeFromRawValue(std::string_view raw)
{
    return caseWithRawValue(allExportMediaTypes, raw);
}

std::string_view rawValue(ExportType type)
{
    return type == ExportType::VOCAL ? "VOCAL" : "MUSIC";
}

std::optional<ExportType> exportTypeFromRawValue(std::string_view raw)
{
    return caseWithRawValue(allExportTypes, raw);
}

int rawValue(TWK_PreviewMode mode)
{
    return static_cast<int>(mode);
}

std::optional<TWK_PreviewMode> twkPreviewModeFromRawValue(int raw)
{
    return caseWithRawValue(allTWKPreviewModes, raw);
}

int rawValue(PreviewMode mode)
{
    return static_cast<int>(mode);
}

std::optional<PreviewMode> previewModeFromRawValue(int raw)
{
    return caseWithRawValue(allPreviewModes, raw);
}

} // namespace QuillfernKit
