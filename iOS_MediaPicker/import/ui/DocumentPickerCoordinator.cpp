#include "DocumentPickerCoordinator.h"

#include "AlertViewController.h"
#include "DocumentAssetItem.h"
#include "FileCopier.h"
#include "OutsideFileName.h"
#include "PickerLog.h"
#include "Utilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

namespace iOS_MediaPicker {

namespace {

constexpr QFile::Permissions privateFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

QStringList patternsOfKind(const QString &prefix)
{
    QStringList patterns;
    for (const QMimeType &type : QMimeDatabase().allMimeTypes()) {
        if (type.name().startsWith(prefix)) {
            patterns += type.globPatterns();
        }
    }
    return patterns;
}

QString kindPrefix(UniformType type)
{
    switch (type) {
    case UniformType::image:
    case UniformType::livePhoto:
        return QStringLiteral("image/");
    case UniformType::video:
    case UniformType::movie:
        return QStringLiteral("video/");
    case UniformType::audio:
        return QStringLiteral("audio/");
    }
    return {};
}

} // namespace

DocumentPickerCoordinator::DocumentPickerCoordinator(QObject *parent)
    : DocumentPickerCoordinator(defaultFolder(), parent)
{
}

DocumentPickerCoordinator::DocumentPickerCoordinator(QString folder, QObject *parent)
    : QObject(parent), m_folder(std::move(folder)), m_alert(new AlertViewController(this))
{
    m_alert->setCancelCallback([this] { cancel(); });
}

DocumentPickerCoordinator::~DocumentPickerCoordinator()
{
    stopCopiers();
}

QString DocumentPickerCoordinator::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/picked_documents");
}

QList<UniformType>
DocumentPickerCoordinator::contentTypes(const std::optional<ConfigurationModel> &configuration)
{
    if (!configuration) {
        return {UniformType::movie, UniformType::video};
    }
    return configuration->contentTypes();
}

bool DocumentPickerCoordinator::allowsMultipleSelection(
    const std::optional<ConfigurationModel> &configuration)
{
    return configuration && configuration->selectionLimit() == SelectionLimit::infinity;
}

QStringList DocumentPickerCoordinator::nameFilters(const QList<UniformType> &types)
{
    QStringList prefixes;
    for (UniformType type : types) {
        if (!prefixes.contains(kindPrefix(type))) {
            prefixes.append(kindPrefix(type));
        }
    }
    QStringList patterns;
    for (const QString &prefix : prefixes) {
        patterns += patternsOfKind(prefix);
    }
    patterns.removeDuplicates();
    return {QStringLiteral("Media files (%1)").arg(patterns.join(QLatin1Char(' ')))};
}

QObject *DocumentPickerCoordinator::alertObject() const
{
    return m_alert;
}

void DocumentPickerCoordinator::pick(const QList<QUrl> &urls)
{
    abandonPick();
    clearDocuments();
    ++m_pick;
    m_copies = QList<Copy>(urls.size());
    m_namesOfPick.clear();
    const bool folderReady = prepareFolder();
    for (int index = 0; index < urls.size(); ++index) {
        if (folderReady) {
            startCopy(index, urls.at(index));
        } else {
            skip(urls.at(index));
            m_copies[index].done = true;
        }
    }
    Q_EMIT copyingChanged();
    updateAlert();
    if (m_copiers.isEmpty()) {
        finishPick();
    }
}

void DocumentPickerCoordinator::cancel()
{
    if (!copying()) {
        return;
    }
    abandonPick();
    Q_EMIT copyingChanged();
    Q_EMIT cancelled();
}

bool DocumentPickerCoordinator::prepareFolder()
{
    const QFileInfo info(m_folder);
    if (info.isSymLink() || !QDir().mkpath(m_folder) ||
        !QFile::setPermissions(m_folder, privateFolder)) {
        PickerLog::line(QStringLiteral("❌ Error copying file to temp directory: cannot prepare ") +
                        m_folder);
        return false;
    }
    return true;
}

void DocumentPickerCoordinator::startCopy(int index, const QUrl &url)
{
    const QFileInfo source(url.toLocalFile());
    QFile readable(source.filePath());
    if (!url.isLocalFile() || !source.isFile() || !readable.open(QIODevice::ReadOnly)) {
        PickerLog::line(QStringLiteral("❌ Failed to gain security access for URL: ") +
                        url.toString());
        skip(url);
        m_copies[index].done = true;
        return;
    }
    const QString destination = destinationFor(OutsideFileName::sanitized(source.fileName()));
    QFile previous(destination);
    if (previous.exists() && !previous.remove()) {
        PickerLog::line(QStringLiteral("❌ Error copying file to temp directory: ") +
                        previous.errorString());
        skip(url);
        m_copies[index].done = true;
        return;
    }
    m_copies[index].destination = destination;
    auto *copier = new FileCopier(source.absoluteFilePath(), destination);
    const int pickNumber = m_pick;
    connect(copier, &FileCopier::progressChanged, this, [this, pickNumber, index](double fraction) {
        if (pickNumber == m_pick) {
            m_copies[index].fraction = fraction;
            updateAlert();
        }
    });
    connect(copier, &FileCopier::finished, this,
            [this, pickNumber, index, url](bool ok, const QString &error) {
                if (pickNumber != m_pick) {
                    return;
                }
                if (!ok) {
                    PickerLog::line(QStringLiteral("❌ Error copying file to temp directory: ") +
                                    error);
                    skip(url);
                }
                copyFinished(index, ok);
            });
    m_copiers.append(copier);
    copier->start();
}

QString DocumentPickerCoordinator::destinationFor(const QString &name)
{
    QString unique = name;
    for (int number = 2; m_namesOfPick.contains(unique); ++number) {
        unique = OutsideFileName::numbered(name, number);
    }
    m_namesOfPick.insert(unique);
    return m_folder + QLatin1Char('/') + unique;
}

void DocumentPickerCoordinator::copyFinished(int index, bool ok)
{
    Copy &copy = m_copies[index];
    copy.done = true;
    copy.ok = ok;
    copy.fraction = 1;
    updateAlert();
    const bool allDone =
        std::all_of(m_copies.cbegin(), m_copies.cend(), [](const Copy &c) { return c.done; });
    if (allDone) {
        finishPick();
    }
}

void DocumentPickerCoordinator::updateAlert()
{
    const auto total = std::max<qsizetype>(m_copies.size(), 1);
    const auto done =
        std::count_if(m_copies.cbegin(), m_copies.cend(), [](const Copy &c) { return c.done; });
    double sum = 0;
    for (const Copy &copy : std::as_const(m_copies)) {
        sum += copy.done ? 1.0 : copy.fraction;
    }
    m_alert->setTotalVideos(static_cast<int>(total));
    m_alert->setProcessedVideos(static_cast<int>(std::min<qsizetype>(done + 1, total)));
    m_alert->updateProgress(sum / static_cast<double>(total));
}

void DocumentPickerCoordinator::finishPick()
{
    // Called from the last copier's signal: the copiers go once it returns.
    for (FileCopier *copier : std::exchange(m_copiers, {})) {
        copier->deleteLater();
    }
    QList<const DocumentAssetItem *> documents;
    for (const Copy &copy : std::as_const(m_copies)) {
        if (copy.ok) {
            auto *item = Utilities::Document::createDocumentItem(
                QUrl::fromLocalFile(copy.destination), this);
            m_documents.append(item);
            documents.append(item);
        }
    }
    m_copies.clear();
    Q_EMIT copyingChanged();
    Q_EMIT documentsPicked(documents);
}

void DocumentPickerCoordinator::abandonPick()
{
    stopCopiers();
    for (const Copy &copy : std::as_const(m_copies)) {
        if (!copy.destination.isEmpty()) {
            QFile::remove(copy.destination);
        }
    }
    m_copies.clear();
}

void DocumentPickerCoordinator::stopCopiers()
{
    qDeleteAll(std::exchange(m_copiers, {}));
}

void DocumentPickerCoordinator::clearDocuments()
{
    qDeleteAll(std::exchange(m_documents, {}));
}

void DocumentPickerCoordinator::skip(const QUrl &url)
{
    PickerLog::line(QStringLiteral("❌ Skipping file due to access issues: ") + url.toString());
}

} // namespace iOS_MediaPicker
