#pragma once

#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaContent.h>
#include <tovi/Export.h>

#include <plix/WeakPtr.h>

#include <QPointer>

namespace tovi {

class QtFloatingArrangementAreaContent;

/// The tool window of a floating area; its key is a new GUID. The window is made, placed and
/// shown when the content connects, and hidden and retired by `deleteLater` when it disconnects.
class TOVI_EXPORT FloatingArrangementAreaContent : public ArrangementAreaContent {
public:
    FloatingArrangementAreaContent();
    ~FloatingArrangementAreaContent() override;

    QWidget* qtWidget() const override;
    /// The window follows the area; a floating area's geometry is in screen coordinates.
    void onPostGeometryChanged() override;
    void onPostVisibilityChanged() override;
    void onPostOpacityChanged() override;
    void onPostConnectedWithArrangementArea() override;
    void onPreDisconnectedFromArrangementArea() override;

private:
    void deleteWindow();

    // The window is a Qt child of the desktop widget, which may take it down first.
    QPointer<QtFloatingArrangementAreaContent> m_window;
};

/// Holds one area taken out of the tree, its puppet, in a frameless tool window of its own. It
/// remembers where the puppet came from and, when deleted, gives the puppet back to the tree at its
/// dock target; without a live dock target the puppet dies with it.
class TOVI_EXPORT FloatingArrangementArea : public StandaloneArrangementArea {
public:
    static constexpr int kMaximumPuppetWidth = 1300;
    static constexpr int kMaximumPuppetHeight = 600;
    static constexpr int kMinimumSide = 50;

    FloatingArrangementArea(DesktopArrangementArea* desktop, ArrangementArea* puppet);
    ~FloatingArrangementArea() override;

    /// The first child: the area that floats.
    ArrangementArea* puppet() const { return childAt(0); }

    /// Moves the window by (dx, dy).
    void offset(int dx, int dy);
    /// Grows the window and its puppet along the axes in which the puppet stretches; a change
    /// that would go below the minimum size stops at it. That minimum is the puppet's own minimum
    /// with the frame around it, and never less than `kMinimumSide`.
    void resizeIncrementally(int dw, int dh);
    void setDockTarget(ArrangementArea* parent, int index, int width, int height);
    /// The puppet's origin becomes the dock target.
    void resetDockTarget();

private:
    plix::WeakPtr<ArrangementArea> m_originParent;
    int m_originIndex = -1;
    int m_originWidth = -1;
    int m_originHeight = -1;
    plix::WeakPtr<ArrangementArea> m_dockTarget;
    int m_dockIndex = -1;
    int m_dockWidth = -1;
    int m_dockHeight = -1;
    plix::OwnerPtr<FloatingArrangementAreaContent> m_content;
};

}  // namespace tovi
