/*
 * A button that passes its clicks and its own end on to a handler. The handler pointer is also the
 * mask's state: once discard has cleared it, neither a click nor the destructor reports anything.
 * An area can call appearOn again to bring the mask to a new place or parent.
 */
#include <tovi/Base/Layout/Qt/QtMask.h>

#include <tovi/Base/Check.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaContent.h>
#include <tovi/Base/Layout/IQtMaskHandler.h>
#include <tovi/Base/TrashBin/QtDeferredDelete.h>
#include <tovi/Util/Utility/Utility.h>

namespace tovi {

namespace {
const QString kMaskStyleSheet = QStringLiteral(" QPushButton { border: 0px;background-color: transparent; } ");
}

QtMask::QtMask(IQtMaskHandler* handler) : QPushButton(nullptr), m_handler(handler)
{
    TOVI_CHECK(handler, "");
    setStyleSheet(kMaskStyleSheet);
    connect(this, &QPushButton::clicked, this, [this] {
        if (m_handler)
            m_handler->onClickedOn(this);
    });
}

QtMask::~QtMask()
{
    // Cleared before the call, so that a handler that answers with discard finds nothing left to
    // do on a mask already being destroyed.
    if (IQtMaskHandler* handler = m_handler) {
        m_handler = nullptr;
        handler->onDestructed(this);
    }
}

void QtMask::appearOn(const ArrangementArea* area)
{
    TOVI_CHECK(area, "", return );
    if (QWidget* parent = Utility::latestQtWidget(area))
        setParent(parent);
    else if (const ArrangementAreaContent* content = area->arrangementAreaContent())
        setParent(content->qtWidget());
    // The position counts from the parent's corner, so the parent is set first.
    int x = 0;
    int y = 0;
    if (Utility::posAtLatestQtWidget(area, x, y))
        move(x, y);
    resize(area->width(), area->height());
    raise();
    // A mask without parent would float as a window of its own over the screen.
    if (parentWidget())
        show();
}

void QtMask::discard()
{
    if (!m_handler)
        return;
    m_handler = nullptr;
    hide();
    setParent(nullptr);
    deleteQtObjectLater(this);
}

}  // namespace tovi
