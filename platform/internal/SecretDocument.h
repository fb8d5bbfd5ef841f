#pragma once

#include <optional>

#include <QByteArray>
#include <QHash>
#include <QString>

namespace TarnwickPlatform {

// The secrets as the keyring entry and the fallback file hold them: a JSON
// object of names to values. The fallback file also says why it exists. A run
// that had read the keyring and then failed to write it wraps the object as
// {"origin": "failedKeyringWrite", "secrets": {...}}: the file holds that
// run's whole set, newer than the keyring's, and replaces the keyring's entry,
// removals included. A run that never reached the keyring writes the plain
// object, as earlier versions did: its values go under the keyring's.
struct SecretDocument
{
    QHash<QString, QString> values;
    bool replacesKeyring = false;

    // Absent when the bytes are not such a document.
    static std::optional<SecretDocument> parse(const QByteArray &data);
    QByteArray toJson() const;
};

} // namespace TarnwickPlatform
