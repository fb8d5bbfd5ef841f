#include "UploadFileName.h"

namespace iOS_MediaPicker {

namespace {

constexpr qsizetype longestExtensionBytes = 32;

struct SplitName
{
    QString base;
    QString extension; // with its dot, or empty
};

SplitName split(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot == name.size() - 1 ||
        name.mid(dot).toUtf8().size() > longestExtensionBytes) {
        return {name, {}};
    }
    return {name.left(dot), name.mid(dot)};
}

// The longest prefix of text, whole code points only, within byteLimit.
QString cutToBytes(const QString &text, qsizetype byteLimit)
{
    qsizetype bytes = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const qsizetype step = text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        const qsizetype size = text.mid(end, step).toUtf8().size();
        if (bytes + size > byteLimit) {
            break;
        }
        bytes += size;
        end += step;
    }
    return text.left(end);
}

QString joined(const QString &base, const QString &suffix, const QString &extension)
{
    const qsizetype room =
        UploadFileName::maximumBytes - suffix.toUtf8().size() - extension.toUtf8().size();
    return cutToBytes(base, room) + suffix + extension;
}

} // namespace

QString UploadFileName::extension(const QString &safeName)
{
    return split(safeName).extension.mid(1).toLower();
}

QString UploadFileName::numbered(const QString &safeName, int n)
{
    if (n < 2) {
        return safeName;
    }
    const SplitName name = split(safeName);
    return joined(name.base, QStringLiteral(" (%1)").arg(n), name.extension);
}

} // namespace iOS_MediaPicker
