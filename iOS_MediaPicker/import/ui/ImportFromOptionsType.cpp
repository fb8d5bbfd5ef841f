#include "ImportFromOptionsType.h"

#include <utility>

namespace iOS_MediaPicker {

namespace {

struct OptionFacts
{
    const char *title;
    const char *icon;
    const char *analyticsValue;
    PresentedPicker picker;
};

// In the order of ImportFromOptionsType::Kind.
constexpr OptionFacts optionFacts[] = {
    {"Import from Photos", "photos", "PHOTOS", PresentedPicker::photos},
    {"Import from Files", "files", "FILES", PresentedPicker::document},
    {"Import from URL", "url", "URL", PresentedPicker::url},
    {"Import via WiFi", "wifi", "VIA_WIFI", PresentedPicker::wifi},
    {"Import from Music", "music", "MUSIC", PresentedPicker::audio},
    {"Import from Photos", "photos", "CUSTOM_PICKER", PresentedPicker::customPicker},
};

const OptionFacts &factsOf(ImportFromOptionsType::Kind kind)
{
    return optionFacts[static_cast<int>(kind)];
}

} // namespace

ImportFromOptionsType::ImportFromOptionsType(Kind kind, QList<MediaFormat> formats,
                                             QStringList fileExtensions)
    : m_kind(kind), m_formats(std::move(formats)), m_fileExtensions(std::move(fileExtensions))
{
}

ImportFromOptionsType ImportFromOptionsType::photos(QList<MediaFormat> formats)
{
    return ImportFromOptionsType(Kind::photos, std::move(formats), {});
}

ImportFromOptionsType ImportFromOptionsType::files(QList<MediaFormat> formats)
{
    return ImportFromOptionsType(Kind::files, std::move(formats), {});
}

ImportFromOptionsType ImportFromOptionsType::url(QStringList supportedFileFormats)
{
    return ImportFromOptionsType(Kind::url, {}, std::move(supportedFileFormats));
}

ImportFromOptionsType ImportFromOptionsType::viaWiFi(QStringList allowedTypes)
{
    return ImportFromOptionsType(Kind::viaWiFi, {}, std::move(allowedTypes));
}

ImportFromOptionsType ImportFromOptionsType::music()
{
    return ImportFromOptionsType(Kind::music, {}, {});
}

ImportFromOptionsType ImportFromOptionsType::customPicker()
{
    return ImportFromOptionsType(Kind::customPicker, {}, {});
}

QString ImportFromOptionsType::title() const
{
    return QString::fromLatin1(factsOf(m_kind).title);
}

QString ImportFromOptionsType::icon() const
{
    return QStringLiteral("qrc:/iOS_MediaPicker/Import/qml/icons/%1.svg")
        .arg(QLatin1String(factsOf(m_kind).icon));
}

QString ImportFromOptionsType::analyticsValue() const
{
    return QString::fromLatin1(factsOf(m_kind).analyticsValue);
}

PresentedPicker ImportFromOptionsType::presentedPicker() const
{
    return factsOf(m_kind).picker;
}

} // namespace iOS_MediaPicker
