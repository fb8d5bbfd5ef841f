#pragma once

#include "PlayerViewModel.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace QuillfernKit {

// The model of a demo card: a short sample with its length and the card's
// player, the card's texts and the file to preview. A feature's card
// derives from it and names its preview choices, in the order the card's
// picker shows them; a card without choices shows no picker.
class DemoCardViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Milliseconds; the end of the card's seek bar.
    Q_PROPERTY(double duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(QuillfernKit::PlayerViewModel *playerVM READ playerVM NOTIFY playerVMChanged)
    Q_PROPERTY(QStringList previewModeLabels READ previewModeLabels CONSTANT)
    // The position of the chosen preview among previewModeLabels; -1 when
    // the card has no choice.
    Q_PROPERTY(int selectedModeIndex READ selectedModeIndex WRITE setSelectedModeIndex NOTIFY
                   selectedModeChanged)

public:
    // A card with no sample: its player has no file and plays nothing.
    explicit DemoCardViewModel(QObject *parent = nullptr);

    double duration() const { return m_duration; }
    PlayerViewModel *playerVM() const { return m_playerVM; }

    // Readies the player for the item just loaded. The player itself turns
    // to finish at the end of every item, so nothing is registered here.
    Q_INVOKABLE virtual void preparePlayer();
    Q_INVOKABLE virtual QString getViewTitle() const;
    Q_INVOKABLE virtual QString getViewSubtitle() const;
    // The file the player gets for the chosen preview.
    Q_INVOKABLE virtual QUrl getPreviewURL() const;

    virtual QStringList previewModeLabels() const;
    virtual int selectedModeIndex() const;
    // Indices outside previewModeLabels are ignored.
    virtual void setSelectedModeIndex(int index);

Q_SIGNALS:
    void durationChanged();
    void playerVMChanged();
    void selectedModeChanged();

protected:
    void setDuration(double milliseconds);
    // Drops the current player for a new one holding the URL.
    void replacePlayer(const QUrl &url);
    // The file URL of a stem path; an absent or empty path prints the
    // message and gives the empty URL.
    static QUrl stemURL(const std::optional<QString> &path, const char *missingMessage);
    // The position of the mode among the modes, in the order the picker shows them.
    template <typename Mode, std::size_t Count>
    static int indexOfMode(const std::array<Mode, Count> &modes, Mode mode)
    {
        return static_cast<int>(std::find(modes.begin(), modes.end(), mode) - modes.begin());
    }
    // The mode at that position, or nothing outside the modes.
    template <typename Mode, std::size_t Count>
    static std::optional<Mode> modeAtIndex(const std::array<Mode, Count> &modes, int index)
    {
        if (index < 0 || index >= static_cast<int>(Count)) {
            return std::nullopt;
        }
        return modes[static_cast<std::size_t>(index)];
    }

private:
    double m_duration = 0;
    PlayerViewModel *m_playerVM;
};

} // namespace QuillfernKit
