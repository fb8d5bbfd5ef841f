#pragma once

#include "ImportFilesViewModelDelegate.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// A host that records what the import sheet tells it.
class RecordingImportDelegate : public QObject, public iOS_MediaPicker::ImportFilesViewModelDelegate
{
    Q_OBJECT

public:
    void didImportFiles(const QList<QUrl> &urls) override { imports.append(urls); }
    void logAnalytics(const QString &event, const QString &key, const QString &value) override
    {
        analytics.append(event + QLatin1Char('|') + key + QLatin1Char('|') + value);
    }
    bool onClickAsset(int assetCount) override
    {
        askedCounts.append(assetCount);
        return answer;
    }

    QList<QList<QUrl>> imports;
    QStringList analytics;
    QList<int> askedCounts;
    bool answer = false;
};
