#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

namespace TarnwickPlatform {

// The secrets file used when no keyring answers: created with mode 0600 in a
// folder of mode 0700, replaced atomically on every write.
class SecretFile
{
public:
    // The file's bytes; empty when it does not exist; absent when it exists
    // but cannot be read.
    static std::optional<QByteArray> read(const QString &path);
    static bool write(const QString &path, const QByteArray &data);
};

} // namespace TarnwickPlatform
