#pragma once

#include <tovi/Export.h>

#include <plix/OwnerPtr.h>
#include <plix/WeakPtr.h>

#include <QPoint>
#include <QPointer>

#include <functional>
#include <optional>
#include <string>

namespace tovi {

class ArrangementArea;
class Pallet;
class QtBulletin;

/// The central control of a notice card.
enum class BulletinType : int {
    Progress = 0,
    Text = 1,
};

/// A notice card: a 48-pixel row of a front icon, a line of text or a progress bar, and an
/// optional close mark, in a free pallet of its own near the top of the graphics canvas. It is
/// shown at once or faded in and out; a modal one masks the work bench's desktop while it is up.
/// The card never takes the keyboard.
///
/// Each show makes a new card; retiring a card (the next show, `close`, the end of a fade-out, or
/// the bulletin's end) stops its fade, destroys its window and unmasks. Text, icon, range, value
/// and close mark persist across cards.
class TOVI_EXPORT Bulletin {
public:
    Bulletin();
    virtual ~Bulletin();
    Bulletin(const Bulletin&) = delete;
    Bulletin& operator=(const Bulletin&) = delete;

    void show(BulletinType type, bool modal, bool showAsTop);
    void fadeIn(BulletinType type, unsigned int duration, bool modal);
    /// Fades the card out; it is retired when the fade ends.
    void fadeOut(unsigned int duration);
    void close();
    /// Changes the central control of the card that is up.
    void switchType(BulletinType type);

    void setText(const std::wstring& text);
    std::wstring text() const { return m_text; }
    /// An icon folder, such as ":/images/Announcement/Info".
    void setFrontIcon(const std::wstring& folder);
    std::wstring frontIconDir() const { return m_frontIconDir; }
    void setRange(unsigned int minimum, unsigned int maximum);
    unsigned int minimum() const { return m_minimum; }
    unsigned int maximum() const { return m_maximum; }
    void setValue(unsigned int value);
    unsigned int value() const { return m_value; }
    void setHasCloseButton(bool has) { m_hasCloseButton = has; }
    bool hasCloseButton() const { return m_hasCloseButton; }

    Pallet* pallet() const { return m_pallet.get(); }
    /// The card that is up (also while it fades out), or null.
    QtBulletin* card() const;
    bool isModal() const { return m_modal; }

    /// Where the next card opens instead of its own place near the canvas, and whether it opens
    /// transparent; for the next `show` only. A stack readies its cards so, so that none is ever
    /// painted elsewhere or opaque before it slides or fades in.
    void openNextCardAt(std::optional<QPoint> place, bool transparent);
    /// Where the last card was put on the screen when it opened. The window system may report a
    /// card that has just opened somewhere else for a while, so this is the place to go by.
    QPoint openedAt() const { return m_openedAt; }

    /// Gives every card that is up, of every bulletin, the colours and pictures of the current
    /// theme; the work bench calls it when the theme changes.
    static void restyleCards();

    /// Told, after the card was closed, that the user clicked its close mark. The listener may
    /// destroy the bulletin.
    void setCloseListener(std::function<void(Bulletin*)> listener) { m_closeListener = std::move(listener); }
    /// The close mark was clicked.
    void closeByUser();

private:
    void makeCard(BulletinType type, bool modal);
    void retire();
    void setModal(bool modal);
    void showAsTop(bool top);
    void noteWhereItOpened();

    plix::OwnerPtr<Pallet> m_pallet;
    QPointer<QtBulletin> m_card;
    std::wstring m_text;
    std::wstring m_frontIconDir;
    unsigned int m_minimum = 0;
    unsigned int m_maximum = 100;
    unsigned int m_value = 0;
    bool m_hasCloseButton = false;
    bool m_modal = false;
    bool m_startsTransparent = false;
    std::optional<QPoint> m_nextPlace;
    bool m_nextTransparent = false;
    QPoint m_openedAt;
    /// The root area of the desktop this bulletin masked; it may go first.
    plix::WeakPtr<ArrangementArea> m_maskedArea;
    std::function<void(Bulletin*)> m_closeListener;
};

}  // namespace tovi
