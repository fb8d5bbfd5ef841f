#include "FileViewModel.h"

#include "ConsoleLog.h"
#include "FileHelper.h"
#include "FileInfoVerifier.h"
#include "ThumbnailCache.h"
#include "ThumbnailImageProvider.h"

#include <QQmlEngine>
#include <QUuid>

#include <algorithm>
#include <functional>

namespace Tarnwick {

namespace {

constexpr int factsThreads = 2;

const QString notAvailable = QStringLiteral("N/A");

} // namespace

FileViewModel::FileViewModel(QObject *parent)
    : FileViewModel(FileViewModelServices::standard(), parent)
{
}

FileViewModel::FileViewModel(FileViewModelServices services, QObject *parent)
    : QObject(parent), m_services(std::move(services)),
      m_filePathManager(m_services.remover ? FilePathManager(m_services.remover)
                                           : FilePathManager()),
      m_factsQueue(factsThreads), m_thumbnailQueue(m_services.thumbnailThreads)
{
    m_listingPool.setMaxThreadCount(1);
}

FileViewModel::~FileViewModel()
{
    m_closing = true;
    m_listingPool.waitForDone();
}

QAbstractListModel *FileViewModel::fileList()
{
    return &m_list;
}

void FileViewModel::loadFiles()
{
    const std::optional<QString> folder = m_services.outputFolder();
    if (!folder) {
        return;
    }
    const quint64 load = ++m_loadCount;
    m_listingPool.start([this, load, folder = *folder, readTime = m_services.readModifiedTime] {
        FolderListing listing = OutputFolderLister::list(folder, readTime);
        QMetaObject::invokeMethod(
            this, [this, load, listing = std::move(listing)] { applyListing(load, listing); });
    });
}

void FileViewModel::applyListing(quint64 load, const FolderListing &listing)
{
    if (load != m_loadCount) {
        return;
    }
    if (listing.error) {
        QuillfernKit::ConsoleLog::line(QStringLiteral("Error fetching files: ") + *listing.error);
        setShowNoFile(true);
        Q_EMIT filesLoaded();
        return;
    }
    const bool topKnown = m_firstVisible >= 0 && m_firstVisible < m_list.count();
    const QString topPath = topKnown ? m_list.row(m_firstVisible).entry.path : QString();
    std::vector<FileListModel::Row> rows;
    rows.reserve(listing.entries.size());
    for (const FolderEntry &entry : listing.entries) {
        // Only a deletion made while this load was listing hides its entry: a
        // file made again under that name afterwards is listed.
        if (m_deletedDuringLoad.value(entry.path, 0) != load) {
            rows.push_back(rowFor(entry));
        }
    }
    m_deletedDuringLoad.clear();
    m_failedThumbnails.clear();
    m_list.reset(std::move(rows));
    setShowNoFile(m_list.count() == 0);
    if (const int top = m_list.rowOf(topPath); topKnown && top >= 0) {
        Q_EMIT topRowMoved(top);
    }
    scheduleVisibleWork();
    Q_EMIT filesLoaded();
}

FileListModel::Row FileViewModel::rowFor(const FolderEntry &entry) const
{
    static const QuillfernKit::FileInfoVerifier verifier;
    FileListModel::Row row;
    row.model = {QUuid::createUuid().toString(QUuid::WithoutBraces), entry.name,
                 QUrl::fromLocalFile(entry.path)};
    row.entry = entry;
    row.isVideo = entry.isRegularFile &&
                  verifier.isVideo(QuillfernKit::FileInfoVerifier::pathExtension(entry.name));
    row.durationText = m_durations.value(entry.identity(), notAvailable);
    row.sizeText =
        FileHelper::sizeText(entry.isRegularFile ? std::optional(entry.size) : std::nullopt);
    if (row.isVideo && m_services.thumbnails->find(entry.identity())) {
        row.thumbnailSource = ThumbnailImageProvider::source(entry.identity());
    }
    return row;
}

bool FileViewModel::deleteFiles(const QList<int> &rows)
{
    QList<int> positions = rows;
    std::sort(positions.begin(), positions.end(), std::greater<>());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    bool all = true;
    for (const int row : std::as_const(positions)) {
        if (row >= 0 && row < m_list.count() && !removeRow(row)) {
            all = false;
        }
    }
    if (m_list.count() == 0) {
        setShowNoFile(true);
    }
    scheduleVisibleWork();
    if (!all) {
        Q_EMIT deleteFailed();
    }
    return all;
}

bool FileViewModel::removeRow(int row)
{
    const QString path = m_list.row(row).entry.path;
    if (!m_filePathManager.removeFile(QUrl::fromLocalFile(path))) {
        return false;
    }
    m_list.removeRow(row);
    // A later export may reuse the name; it must not show this picture.
    m_services.thumbnails->remove(path);
    m_deletedDuringLoad.insert(path, m_loadCount);
    return true;
}

void FileViewModel::setVisibleRows(int first, int last)
{
    m_firstVisible = first;
    m_lastVisible = last;
    scheduleVisibleWork();
}

void FileViewModel::scheduleVisibleWork()
{
    std::vector<RowJobQueue::Job> facts;
    std::vector<RowJobQueue::Job> thumbnails;
    const int last = std::min(m_lastVisible, m_list.count() - 1);
    for (int row = std::max(m_firstVisible, 0); row <= last; ++row) {
        const FileListModel::Row &item = m_list.row(row);
        const FileIdentity identity = item.entry.identity();
        if (item.entry.isRegularFile && !m_durations.contains(identity)) {
            facts.push_back(factsJob(item.entry));
        }
        if (item.isVideo && item.thumbnailSource.isEmpty() &&
            !m_failedThumbnails.contains(identity)) {
            thumbnails.push_back(thumbnailJob(item.entry));
        }
    }
    m_factsQueue.setWanted(std::move(facts));
    m_thumbnailQueue.setWanted(std::move(thumbnails));
}

RowJobQueue::Job FileViewModel::factsJob(const FolderEntry &entry)
{
    return {entry.path, [this, identity = entry.identity(), duration = m_services.durationText] {
                const QString text = duration(identity.path);
                return std::function<void()>(
                    [this, identity, text] { storeDuration(identity, text); });
            }};
}

RowJobQueue::Job FileViewModel::thumbnailJob(const FolderEntry &entry)
{
    return {entry.path, [this, identity = entry.identity(), make = m_services.makeThumbnail] {
                const std::optional<QByteArray> png = make(identity.path, m_closing);
                return std::function<void()>(
                    [this, identity, png] { storeThumbnail(identity, png); });
            }};
}

int FileViewModel::rowShowing(const FileIdentity &identity) const
{
    const int row = m_list.rowOf(identity.path);
    return row >= 0 && m_list.row(row).entry.identity() == identity ? row : -1;
}

void FileViewModel::storeDuration(const FileIdentity &identity, const QString &text)
{
    const int row = rowShowing(identity);
    if (row < 0) {
        return;
    }
    m_durations.insert(identity, text);
    m_list.setDurationText(row, text);
}

void FileViewModel::storeThumbnail(const FileIdentity &identity,
                                   const std::optional<QByteArray> &png)
{
    const int row = rowShowing(identity);
    if (row < 0) {
        return;
    }
    if (!png) {
        m_failedThumbnails.insert(identity);
        return;
    }
    m_services.thumbnails->insert(identity, *png);
    m_list.setThumbnailSource(row, ThumbnailImageProvider::source(identity));
}

void FileViewModel::setShowNoFile(bool show)
{
    if (m_showNoFile != show) {
        m_showNoFile = show;
        Q_EMIT showNoFileChanged();
    }
}

void FileViewModel::installImageProvider(QQmlEngine *engine)
{
    engine->addImageProvider(QLatin1String(ThumbnailImageProvider::name),
                             new ThumbnailImageProvider(ThumbnailCache::shared()));
}

} // namespace Tarnwick
