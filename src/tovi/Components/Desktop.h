#pragma once

#include <tovi/Base/Layout/ArrangementAreaContent.h>

#include <plix/OwnerPtr.h>

#include <string>

namespace tovi {

class DesktopArrangementArea;
class QtDesktop;

/// The root content of a work stage. It owns the stage's tree of arrangement areas, read from the
/// stage's layout file, and, while the layout connects it with one of the tree's areas, the
/// `QtDesktop` that the main window embeds. A layout that does not name the desktop's key leaves
/// it without a widget.
class Desktop : public ArrangementAreaContent {
public:
    /// Registers under `key`; no tree, no widget.
    explicit Desktop(const std::wstring& key);
    ~Desktop() override;

    /// Reads the layout once; a second call only warns. `fromDefaultDirectory` names a file of the
    /// default configuration folder, else one relative to the configuration folder. Every content
    /// that the file names is connected while it is read. A file that fails leaves no tree.
    void initialize(const std::wstring& layoutFile, bool fromDefaultDirectory);
    /// Deletes the tree, which disconnects its contents and so discards the widget.
    void releaseArrangementArea();

    DesktopArrangementArea* rootArrangementArea() const { return m_rootArea.get(); }

    QWidget* qtWidget() const override;
    void onPostGeometryChanged() override;
    void onPostVisibilityChanged() override;
    /// A saved change of the theme re-colours the background.
    void onEvent(ArrangementAreaEvent* event) override;
    void onPostConnectedWithArrangementArea() override;
    void onPreDisconnectedFromArrangementArea() override;

private:
    plix::OwnerPtr<DesktopArrangementArea> m_rootArea;
    QtDesktop* m_qtDesktop = nullptr;  // discarded, never deleted here
};

}  // namespace tovi
