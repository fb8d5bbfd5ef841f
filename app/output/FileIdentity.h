#pragma once

#include <QHash>
#include <QString>

namespace Tarnwick {

// One version of the file at a path: a file replaced under the same name has
// another size or modification time, so nothing made for the old one is
// taken for the new one.
struct FileIdentity
{
    QString path;
    qint64 size = -1;
    qint64 modifiedNs = 0;

    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

inline size_t qHash(const FileIdentity &identity, size_t seed = 0)
{
    return qHashMulti(seed, identity.path, identity.size, identity.modifiedNs);
}

} // namespace Tarnwick
