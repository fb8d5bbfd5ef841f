#pragma once

#include "AlertViewController.h"
#include "CustomMediaPickerViewModel.h"
#include "TestEnvironment.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

// What the browser's Qt Quick tests need from C++: alerts, a library folder
// of real files, and custom pickers whose delegate calls are counted.
class BrowserQmlFixture : public QObject
{
    Q_OBJECT

public:
    // Answers onClickAsset and counts the three calls.
    class Delegate : public iOS_MediaPicker::MediaPickerDelegate
    {
    public:
        void getAssets(const iOS_MediaPicker::MediaItems &asset) override;
        void closeRequest() override { ++closeRequests; }
        bool onClickAsset(int assetCount) override;

        bool allow = true;
        int asks = 0;
        int lastAssetCount = -1;
        int deliveries = 0;
        int deliveredItems = 0;
        int closeRequests = 0;
    };

    Q_INVOKABLE QObject *newAlert();
    Q_INVOKABLE void setAlertProgress(QObject *alert, double fraction);
    Q_INVOKABLE void setAlertCounts(QObject *alert, int processed, int total);
    // A photo library configuration of videos, for one item or several.
    Q_INVOKABLE QVariant photoConfiguration(bool multiple) const;
    // A fresh folder with files "clip1.mp4"... (the first the newest).
    Q_INVOKABLE QString makeVideos(int count);
    // A music configuration, for one song or several.
    Q_INVOKABLE QVariant musicConfiguration(bool multiple) const;
    // A fresh folder with one untitled song "tune.wav" of these seconds.
    Q_INVOKABLE QString makeSong(double seconds);
    Q_INVOKABLE QString pickedFolder() const;
    // The names in the picked-files folder, hidden ones included.
    Q_INVOKABLE QStringList pickedFiles() const;
    Q_INVOKABLE QObject *newCustomPicker(const QString &folder, bool multiple);
    Q_INVOKABLE void setAllowed(bool allow) { m_delegate->allow = allow; }
    Q_INVOKABLE int asks() const { return m_delegate->asks; }
    Q_INVOKABLE int deliveries() const { return m_delegate->deliveries; }
    Q_INVOKABLE int deliveredItems() const { return m_delegate->deliveredItems; }
    Q_INVOKABLE int closeRequests() const { return m_delegate->closeRequests; }

private:
    std::shared_ptr<Delegate> m_delegate = std::make_shared<Delegate>();
    std::vector<std::unique_ptr<TarnwickTest::TempFolder>> m_folders;
};
