/*
 * A label that only gives itself the highlight style and remembers the content it was made for.
 */
#include <tovi/Base/Layout/Qt/QtDockingArrangementAreaContent.h>

namespace tovi {

namespace {
const QString kHighlightStyleSheet
    = QStringLiteral("QLabel {border: 4px solid rgb(82, 145, 221);background-color: rgb(191, 218, 249);}");
}

QtDockingArrangementAreaContent::QtDockingArrangementAreaContent(DockingArrangementAreaContent* owner)
    : QLabel(nullptr), m_owner(owner)
{
    setStyleSheet(kHighlightStyleSheet);
}

}  // namespace tovi
