#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <variant>

namespace QuillfernKit {

// What an export produces.
enum class ExportMediaType { VIDEO, AUDIO };
inline constexpr std::array allExportMediaTypes = {ExportMediaType::VIDEO, ExportMediaType::AUDIO};
std::string_view rawValue(ExportMediaType type);
std::optional<ExportMediaType> exportMediaTypeFromRawValue(std::string_view raw);

// Which single stem a basic export sheet offers.
enum class SingleTrackOption { vocals, instruments };
inline constexpr std::array allSingleTrackOptions = {SingleTrackOption::vocals,
                                                     SingleTrackOption::instruments};

// Which form of the export sheet is shown. Told apart by case only, so the
// alternatives have no equality of their own.
struct BasicExportSheet
{
    SingleTrackOption option;
};
struct AdvancedExportSheet
{
};
using ExportSheetType = std::variant<BasicExportSheet, AdvancedExportSheet>;

// A stem chosen for export on the result screen.
enum class ExportType { VOCAL, MUSIC };
std::string_view rawValue(ExportType type);
std::optional<ExportType> exportTypeFromRawValue(std::string_view raw);

// Kind of the separation input.
enum class MediaType { audio, video };

// The export choice made in the export sheet.
enum class QuillfernExportOptionType { VOCALS, INSTRUMENTS, BOTH, MIX };
inline constexpr std::array allQuillfernExportOptionTypes = {
    QuillfernExportOptionType::VOCALS, QuillfernExportOptionType::INSTRUMENTS,
    QuillfernExportOptionType::BOTH, QuillfernExportOptionType::MIX};

// Layout direction of a volume slider.
enum class Orientation { horizontal, vertical };

// The two forms of the result screen's custom slider, told apart by case only.
struct FaderSlider
{
    Orientation orientation;
};
struct SeekbarSlider
{
};
using SliderType = std::variant<FaderSlider, SeekbarSlider>;

// What the separation result and its demo card play.
enum class TWK_PreviewMode { original = 0, vocal = 1, music = 2 };
inline constexpr std::array allTWKPreviewModes = {TWK_PreviewMode::original, TWK_PreviewMode::vocal,
                                                  TWK_PreviewMode::music};
int rawValue(TWK_PreviewMode mode);
std::optional<TWK_PreviewMode> twkPreviewModeFromRawValue(int raw);

// What the noise-reduction result screen previews.
enum class PreviewMode { original = 0, nr_v3 = 2 };
inline constexpr std::array allPreviewModes = {PreviewMode::original, PreviewMode::nr_v3};
int rawValue(PreviewMode mode);
std::optional<PreviewMode> previewModeFromRawValue(int raw);

} // namespace QuillfernKit
