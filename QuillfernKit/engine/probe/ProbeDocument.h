#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

// ffprobe's JSON report (format and streams), decoded once with its keys in
// the order ffprobe printed them. Text that does not decode reads as a report
// without any stream or format entry.
class ProbeDocument
{
public:
    using Json = nlohmann::ordered_json;

    explicit ProbeDocument(const std::string &probeJson);

    // format.filename: the path ffprobe was given.
    std::optional<std::string> fileName() const;
    // A text member of the format section.
    std::optional<std::string> formatText(const std::string &key) const;
    // The first stream of a type ("audio", "video", "subtitle"), or null.
    const Json *firstStream(const std::string &codecType) const;
    // Every stream of a type, in order.
    std::vector<const Json *> streams(const std::string &codecType) const;
    // The first "duration" text of the report: the streams in order, then the format.
    std::optional<std::string> firstDurationText() const;
    // The value of the first member named key anywhere in the report.
    const Json *firstMember(const std::string &key) const;
    // The same, skipping members whose value is not a number.
    const Json *firstNumberMember(const std::string &key) const;

    // A text member of a stream (or any object), or nothing.
    static std::optional<std::string> text(const Json *object, const std::string &key);
    // A member of a stream written as ffprobe printed it: numbers as their
    // digits, texts with their quotes.
    static std::optional<std::string> printed(const Json *object, const std::string &key);

private:
    Json m_report;
};
