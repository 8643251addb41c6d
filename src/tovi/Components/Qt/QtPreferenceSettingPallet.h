#pragma once

#include <tovi/Base/Items/Qt/QtToolbar.h>

#include <QPointer>
#include <QWidget>

class QKeyEvent;

namespace tovi {

class PreferenceSettingPallet;

/// The content of the preference-setting pallet: its toolbar's view in one column, with the
/// theme thumbnails' buttons in one exclusive group. Made without parent; the pallet's shell
/// owns it once shown. While it is shown, Escape pressed in another window of the application
/// closes the pallet as its close mark does: the pallet stays up over the window that the user
/// clicked, and Escape there is meant for it. A popup or a modal board keeps its own Escape.
/// The arrow keys pressed in the pallet choose the next or the previous theme, as a click on its
/// thumbnail does. The tips of buttons outside the pallet keep off it while it is shown.
class QtPreferenceSettingPallet : public QWidget {
public:
    explicit QtPreferenceSettingPallet(PreferenceSettingPallet* pallet);
    ~QtPreferenceSettingPallet() override;

    QtToolbar* toolbarView() const { return m_toolbarView; }
    /// Paints the room around the toolbar in the toolbar's colour of the current theme, so that
    /// the pallet's body is one surface.
    void restyle();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initialize();
    /// Clicks the thumbnail after or before the chosen one for an arrow key that reached the
    /// pallet's window; false for any other key.
    bool chooseThemeByArrow(QObject* watched, const QKeyEvent& key);

    PreferenceSettingPallet* m_pallet;
    QPointer<QtToolbar> m_toolbarView;
    QColor m_background;
    bool m_watchingEscape = false;
};

}  // namespace tovi
