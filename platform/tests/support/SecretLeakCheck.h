#pragma once

#include <QString>
#include <QStringList>

namespace TarnwickPlatformTest {

// Catches everything the process writes to standard output and standard
// error while it exists, and finds files that hold a given text, so tests
// can prove a secret went nowhere it should not.
class SecretLeakCheck
{
public:
    SecretLeakCheck();
    ~SecretLeakCheck();
    SecretLeakCheck(const SecretLeakCheck &) = delete;
    SecretLeakCheck &operator=(const SecretLeakCheck &) = delete;

    // Stops catching (once) and returns what was written.
    QString output();

    // Files under the folder (recursively) whose bytes contain the text,
    // leaving out the one file allowed to hold it.
    static QStringList filesContaining(const QString &folder, const QString &text,
                                       const QString &allowedFile = {});

private:
    int m_savedOut = -1;
    int m_savedErr = -1;
    QString m_path;
    QString m_output;
};

} // namespace TarnwickPlatformTest
