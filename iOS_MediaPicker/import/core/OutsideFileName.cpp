#include "OutsideFileName.h"

#include <QDir>
#include <QFileInfo>

namespace iOS_MediaPicker {

namespace {

// Longer "extensions" are treated as part of the name.
constexpr qsizetype maximumExtensionBytes = 32;

} // namespace

QString OutsideFileName::sanitized(const QString &name)
{
    const qsizetype separator = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    const QString last = withoutControlCharacters(name.mid(separator + 1));
    const qsizetype dot = last.lastIndexOf(u'.');
    QString base = dot < 0 ? last : last.left(dot);
    QString extension = dot < 0 ? QString() : last.mid(dot + 1);
    if (extension.toUtf8().size() > maximumExtensionBytes) {
        base = last;
        extension.clear();
    }
    while (base.startsWith(u'.')) {
        base.remove(0, 1);
    }
    if (base.isEmpty()) {
        base = QStringLiteral("download");
    }
    const qsizetype extensionBytes = extension.isEmpty() ? 0 : extension.toUtf8().size() + 1;
    return joined(cutToBytes(base, maximumBytes - extensionBytes), extension);
}

QString OutsideFileName::numbered(const QString &safeName, int n)
{
    if (n < 2) {
        return safeName;
    }
    const qsizetype dot = safeName.lastIndexOf(u'.');
    const QString base = dot <= 0 ? safeName : safeName.left(dot);
    const QString extension = dot <= 0 ? QString() : safeName.mid(dot + 1);
    const QString suffix = QStringLiteral(" (%1)").arg(n);
    const qsizetype room = maximumBytes - suffix.toUtf8().size() -
                           (extension.isEmpty() ? 0 : extension.toUtf8().size() + 1);
    return joined(cutToBytes(base, room) + suffix, extension);
}

QString OutsideFileName::unusedPathIn(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    QString candidate = dir.filePath(name);
    for (int number = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink();
         ++number) {
        candidate = dir.filePath(numbered(name, number));
    }
    return candidate;
}

bool OutsideFileName::isDirectlyInside(const QString &folder, const QString &path)
{
    const QString cleanFolder = QDir::cleanPath(QDir(folder).absolutePath());
    const QFileInfo target(QDir::cleanPath(QDir(folder).absoluteFilePath(path)));
    return !target.fileName().isEmpty() && target.fileName() != QLatin1String("..") &&
           QDir::cleanPath(target.absolutePath()) == cleanFolder;
}

QString OutsideFileName::withoutControlCharacters(const QString &text)
{
    QString clean;
    clean.reserve(text.size());
    for (const QChar character : text) {
        if (character.category() != QChar::Other_Control) {
            clean.append(character);
        }
    }
    return clean;
}

QString OutsideFileName::cutToBytes(const QString &text, qsizetype bytes)
{
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= bytes) {
        return text;
    }
    qsizetype end = std::max<qsizetype>(bytes, 0);
    // Step back over continuation bytes so no character is split.
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) {
        --end;
    }
    utf8.truncate(end);
    return QString::fromUtf8(utf8);
}

QString OutsideFileName::joined(const QString &base, const QString &extension)
{
    return extension.isEmpty() ? base : base + u'.' + extension;
}

} // namespace iOS_MediaPicker
