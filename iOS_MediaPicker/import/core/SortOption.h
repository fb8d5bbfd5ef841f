#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <vector>

namespace iOS_MediaPicker {

// The orders of the component's own browser. Stored and encoded as its raw
// value alone.
enum class SortOption { creationDate, modificationDate, duration, fileSize };

// A sort key with its direction.
struct SortDescriptor
{
    QString key;
    bool ascending = true;
    bool operator==(const SortDescriptor &) const = default;
};

class SortOptions
{
public:
    static const std::vector<SortOption> &allCases();
    static QString rawValue(SortOption option);
    // Exact, case-sensitive match of a raw value.
    static std::optional<SortOption> fromRawValue(const QString &rawValue);
    // None for the file size, which the browser orders itself.
    static std::optional<SortDescriptor> sortDescriptor(SortOption option, bool ascending);
    static QString directionTitle(SortOption option, bool ascending);
};

void to_json(nlohmann::json &json, SortOption option);
// Throws nlohmann::json::exception for any string outside the raw values.
void from_json(const nlohmann::json &json, SortOption &option);

} // namespace iOS_MediaPicker
