#include "URLEntryValidator.h"

#include "PickerTexts.h"

#include <QFileInfo>

namespace iOS_MediaPicker {

QUrl URLEntryValidator::parsed(const QString &text)
{
    return QUrl(text, QUrl::StrictMode);
}

bool URLEntryValidator::isValidURL(const QString &text)
{
    const QUrl url = parsed(text);
    if (text.isEmpty() || !url.isValid()) {
        return false;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        return false;
    }
    return !url.host().isEmpty() && !text.contains(u' ');
}

bool URLEntryValidator::isSupportedFileType(const QUrl &url,
                                            const ConfigurationModel &configuration)
{
    const QString extension = QFileInfo(url.path()).suffix().toLower();
    if (extension.isEmpty()) {
        return false;
    }
    const QStringList formats = configuration.supportedFileFormats().value_or(QStringList());
    for (const QString &format : formats) {
        if (format.toLower() == extension) {
            return true;
        }
    }
    return false;
}

QString URLEntryValidator::check(const QString &text, const ConfigurationModel &configuration)
{
    if (!isValidURL(text)) {
        return PickerTexts::invalidURLFormat();
    }
    if (!isSupportedFileType(parsed(text), configuration)) {
        return PickerTexts::unsupportedFileType();
    }
    return {};
}

} // namespace iOS_MediaPicker
