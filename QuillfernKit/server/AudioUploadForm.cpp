#include "AudioUploadForm.h"

#include <QFile>
#include <QHttpMultiPart>
#include <QRegularExpression>

namespace QuillfernKit {

namespace {

QHttpPart textPart(const char *name, const QString &value)
{
    QHttpPart part;
    part.setRawHeader("Content-Disposition", QByteArray("form-data; name=\"") + name + '"');
    part.setBody(value.toUtf8());
    return part;
}

} // namespace

QByteArray AudioUploadForm::safeFileName(const QString &name)
{
    QString safe;
    for (const QChar c : name) {
        const bool control = c.unicode() < 0x20 || c.unicode() == 0x7f ||
                             c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
                             c == QChar::ParagraphSeparator;
        if (!control && c != QLatin1Char('"') && c != QLatin1Char('\\')) {
            safe.append(c);
        }
    }
    return safe.isEmpty() ? QByteArray("audio") : safe.toUtf8();
}

QByteArray AudioUploadForm::contentType(const QString &format)
{
    static const QRegularExpression allowed(QStringLiteral("^[a-z0-9]{1,8}$"));
    const QString lower = format.toLower();
    if (!allowed.match(lower).hasMatch()) {
        return "application/octet-stream";
    }
    return "audio/" + lower.toLatin1();
}

QHttpMultiPart *AudioUploadForm::build(const AudioUploadModel &model, BundleField bundleField,
                                       QString *error)
{
    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    auto *file = new QFile(model.inputAudio.toLocalFile(), form);
    if (!model.inputAudio.isLocalFile() || !file->open(QIODevice::ReadOnly)) {
        if (error) {
            *error = QStringLiteral("Cannot read the file to upload: %1").arg(file->errorString());
        }
        delete form;
        return nullptr;
    }
    QHttpPart audio;
    audio.setRawHeader("Content-Disposition", "form-data; name=\"input_audio\"; filename=\"" +
                                                  safeFileName(model.originalFileName) + '"');
    audio.setRawHeader("Content-Type", contentType(model.originalFileFormat));
    audio.setBodyDevice(file);
    form->append(audio);
    form->append(textPart("platform", QString::number(model.platform)));
    form->append(textPart("is_recorded",
                          model.isRecorded ? QStringLiteral("true") : QStringLiteral("false")));
    form->append(textPart("original_file_format", model.originalFileFormat));
    form->append(
        textPart("original_file_size", AudioUploadModel::formatDouble(model.originalFileSize)));
    form->append(textPart("original_file_name", model.originalFileName));
    if (bundleField == BundleField::Include) {
        form->append(textPart("bundle_id", model.bundleID));
    }
    return form;
}

} // namespace QuillfernKit
