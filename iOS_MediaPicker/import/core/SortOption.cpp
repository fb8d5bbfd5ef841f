#include "SortOption.h"

#include "PickerTexts.h"

#include <nlohmann/json.hpp>

namespace iOS_MediaPicker {

const std::vector<SortOption> &SortOptions::allCases()
{
    static const std::vector<SortOption> cases = {SortOption::creationDate,
                                                  SortOption::modificationDate,
                                                  SortOption::duration, SortOption::fileSize};
    return cases;
}

QString SortOptions::rawValue(SortOption option)
{
    switch (option) {
    case SortOption::creationDate:
        return QStringLiteral("Creation Date");
    case SortOption::modificationDate:
        return QStringLiteral("Modification Date");
    case SortOption::duration:
        return QStringLiteral("Duration");
    case SortOption::fileSize:
        return QStringLiteral("File Size");
    }
    return {};
}

std::optional<SortOption> SortOptions::fromRawValue(const QString &rawValue)
{
    for (SortOption option : allCases()) {
        if (SortOptions::rawValue(option) == rawValue) {
            return option;
        }
    }
    return std::nullopt;
}

std::optional<SortDescriptor> SortOptions::sortDescriptor(SortOption option, bool ascending)
{
    switch (option) {
    case SortOption::creationDate:
        return SortDescriptor{QStringLiteral("creationDate"), ascending};
    case SortOption::modificationDate:
        return SortDescriptor{QStringLiteral("modificationDate"), ascending};
    case SortOption::duration:
        return SortDescriptor{QStringLiteral("duration"), ascending};
    case SortOption::fileSize:
        break;
    }
    return std::nullopt;
}

QString SortOptions::directionTitle(SortOption option, bool ascending)
{
    switch (option) {
    case SortOption::creationDate:
    case SortOption::modificationDate:
        return ascending ? PickerTexts::oldestToNewest() : PickerTexts::newestToOldest();
    case SortOption::duration:
        return ascending ? PickerTexts::shortestToLongest() : PickerTexts::longestToShortest();
    case SortOption::fileSize:
        break;
    }
    return ascending ? PickerTexts::smallestToLargest() : PickerTexts::largestToSmallest();
}

void to_json(nlohmann::json &json, SortOption option)
{
    json = SortOptions::rawValue(option).toStdString();
}

void from_json(const nlohmann::json &json, SortOption &option)
{
    const auto parsed = SortOptions::fromRawValue(QString::fromStdString(json.get<std::string>()));
    if (!parsed) {
        throw nlohmann::json::type_error::create(302, "not a sort option: " + json.dump(), &json);
    }
    option = *parsed;
}

} // namespace iOS_MediaPicker
