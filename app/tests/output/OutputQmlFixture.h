#pragma once

#include <QObject>
#include <QString>

// What the Output tab's QML tests need from outside QML: media files in the
// output folder and a look at the disk.
class OutputQmlFixture : public QObject
{
    Q_OBJECT

public:
    // The output folder, emptied (made when missing).
    Q_INVOKABLE QString resetOutputFolder() const;
    // A short video (name ending in .mp4) or tone (.mp3) in the output folder,
    // made modifiedSecondsAgo seconds old; returns its path.
    Q_INVOKABLE QString makeMedia(const QString &name, int modifiedSecondsAgo) const;
    Q_INVOKABLE bool exists(const QString &path) const;
};
