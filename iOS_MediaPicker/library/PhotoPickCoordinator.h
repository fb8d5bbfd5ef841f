#pragma once

#include "LibraryPickCoordinator.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace iOS_MediaPicker {

class FileCopier;

// Copies the files of one pick side by side into the picked-files folder
// under the progress alert, and hands them back as videos when every copy
// has ended. Same-named files of one pick become "name (2).ext",
// "name (3).ext"; an earlier pick's file of the same name is replaced.
class PhotoPickCoordinator : public LibraryPickCoordinator
{
    Q_OBJECT

public:
    explicit PhotoPickCoordinator(QObject *parent = nullptr);
    ~PhotoPickCoordinator() override;

    // The names the copies of these files get, in the same order.
    static QStringList destinationNames(const QStringList &sources);

    void pick(const QStringList &sources) override;
    bool busy() const { return !m_copiers.empty(); }

protected:
    void stopWorkers() override;
    void releaseWorkers() override;
    void itemCounted() override;

private:
    void copyFinished(FileCopier *copier, bool ok, const QString &error);

    std::vector<std::unique_ptr<FileCopier>> m_copiers;
};

} // namespace iOS_MediaPicker
