#pragma once

#include <tovi/Base/Items/FamilyPanel/FamilyPanel.h>
#include <tovi/Base/Items/Qt/QtItemWith.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <QFrame>
#include <QPointer>

class QVBoxLayout;

namespace tovi {

class HistoryBoard;
class QtButtonEx;
class QtSearchBox;
class QtTreeBoard;

/// The view of a `FamilyPanel`, made by the toolbar view after the views of the panel's five parts,
/// which it gathers from top to bottom: the search box with its `HistoryBoard`, a row of the cloud
/// and more buttons, the family tree and the prompt, which shows exactly while the tree is hidden.
/// The cloud button's caption says whether a click searches the cloud for the typed text. The
/// panel is off while the tree item or the tree's widget is switched off, also when it was switched
/// off while a window above the panel was off, and its buttons follow the panel. A tree's widget
/// switched on again inside the panel it switched off tells Qt nothing: the panel hears of it at
/// the next switch of the panel or the tree item. A part's view that a host retires alone is
/// passed over from then on.
class TOVI_EXPORT QtFamilyPanel : public QtItemWith<QFrame, FamilyPanel> {
    Q_OBJECT

public:
    explicit QtFamilyPanel(FamilyPanel* item);
    ~QtFamilyPanel() override;

    /// 2 (ability): the panel and its buttons take the item's enabled flag.
    void refresh(EWhatDirty whatDirty) override;

    HistoryBoard* historyBoard() const { return m_historyBoard.get(); }
    QFrame* promptFrame() const { return m_prompt; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onTextChanged(const QString& text);
    void onClicked();

private:
    void initialize();
    bool addSearchBox(FamilyPanel& panel);
    bool addButtonRow(FamilyPanel& panel);
    bool addTree(FamilyPanel& panel);
    bool addPrompt(FamilyPanel& panel);
    void registerEventFilter();
    void registerSlots();
    void followTree();
    /// The panel switched, by itself or from above: its tree may hold it off, its buttons follow.
    void followEnabledChange();

    QVBoxLayout* m_mainLayout = nullptr;
    // The parts' views belong to the toolbar's view, and a host may retire any of them alone.
    QPointer<QtSearchBox> m_searchBox;
    QPointer<QtButtonEx> m_cloudButton;
    QPointer<QtButtonEx> m_contextButton;
    QPointer<QtTreeBoard> m_familyTree;
    QFrame* m_prompt = nullptr;
    plix::OwnerPtr<HistoryBoard> m_historyBoard;
    // Whether the panel is disabled because its tree is: only then does an enabled tree enable it.
    bool m_disabledByTree = false;
};

}  // namespace tovi
