#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace TarnwickTest {

// Stands in for the desktop's default handler of file URLs while it lives:
// records what would have been opened.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    UrlRecorder();
    ~UrlRecorder() override;

    const QList<QUrl> &opened() const { return m_opened; }

public Q_SLOTS:
    void open(const QUrl &url) { m_opened.append(url); }

private:
    QList<QUrl> m_opened;
};

} // namespace TarnwickTest
