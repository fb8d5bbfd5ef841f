#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace iOS_MediaPicker {

// Where the import sheet hands over what the user picked. Implemented by
// QObjects; the sheet holds its delegate weakly. Main thread only.
class ImportFilesViewModelDelegate
{
public:
    virtual ~ImportFilesViewModelDelegate() = default;

    // Once per finished pick, with the picked files' local URLs.
    virtual void didImportFiles(const QList<QUrl> &urls) = 0;
    virtual void logAnalytics(const QString &event, const QString &key, const QString &value) = 0;
    // Whether the asset may be added to the pick.
    virtual bool onClickAsset(int assetCount) = 0;
};

} // namespace iOS_MediaPicker
