#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

namespace TarnwickTest {

// Takes the place of the desktop's handler of one URL scheme while it
// lives, and records what the program asked to open.
class SettingsUrlRecorder : public QObject
{
    Q_OBJECT

public:
    explicit SettingsUrlRecorder(const QString &scheme);
    ~SettingsUrlRecorder() override;

    const QList<QUrl> &urls() const { return m_urls; }

public Q_SLOTS:
    void open(const QUrl &url) { m_urls << url; }

private:
    QString m_scheme;
    QList<QUrl> m_urls;
};

} // namespace TarnwickTest
