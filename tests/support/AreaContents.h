#pragma once

#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaContent.h>
#include <tovi/Base/Layout/Qt/QtDesktop.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Util/Utility/Utility.h>

#include <QLabel>
#include <QPointer>

#include <string>

namespace tovi::test {

/// The contents that real-window layout tests place in their areas. Each lets its area go when
/// it goes.

/// A plain label, named by the content's key, that follows its area; `styleSheet` paints it.
class LabelContent : public ArrangementAreaContent {
public:
    explicit LabelContent(const std::wstring& key, QString styleSheet = {})
        : ArrangementAreaContent(key), m_styleSheet(std::move(styleSheet))
    {
    }
    ~LabelContent() override
    {
        if (arrangementArea())
            arrangementArea()->disconnectFromArrangementAreaContent();
        delete m_widget.data();
    }
    QWidget* qtWidget() const override { return m_widget; }
    void onPostGeometryChanged() override { Utility::refreshQtWidgetGeometry(this); }
    void onPostVisibilityChanged() override { }
    void onPostOpacityChanged() override { }
    void onPostConnectedWithArrangementArea() override
    {
        m_widget = new QLabel(QString::fromStdWString(key()));
        if (!m_styleSheet.isEmpty())
            m_widget->setStyleSheet(m_styleSheet);
        Utility::setQtWidgetParent(this);
        if (m_widget->parentWidget())
            m_widget->show();
    }
    void onPreDisconnectedFromArrangementArea() override { }

private:
    QString m_styleSheet;
    QPointer<QLabel> m_widget;
};

/// The desktop content: its widget is the desktop widget, which shows the resize stick.
class DesktopContent : public ArrangementAreaContent {
public:
    explicit DesktopContent(const std::wstring& key) : ArrangementAreaContent(key) { }
    ~DesktopContent() override
    {
        if (arrangementArea())
            arrangementArea()->disconnectFromArrangementAreaContent();
    }
    QWidget* qtWidget() const override { return widget; }
    void onPostGeometryChanged() override { }
    void onPostVisibilityChanged() override { }
    void onPostConnectedWithArrangementArea() override { widget = new QtDesktop(this); }
    void onPreDisconnectedFromArrangementArea() override { }

    QPointer<QtDesktop> widget;
};

/// Shows an area pallet's shell where its area is, as the work bench's panels do.
class PalletContent : public ArrangementAreaContent {
public:
    explicit PalletContent(const std::wstring& key) : ArrangementAreaContent(key) { }
    ~PalletContent() override
    {
        if (arrangementArea())
            arrangementArea()->disconnectFromArrangementAreaContent();
    }
    QWidget* qtWidget() const override { return pallet ? pallet->qtWidget() : nullptr; }
    void onPostGeometryChanged() override { Utility::refreshQtWidgetGeometry(this); }
    void onPostVisibilityChanged() override
    {
        if (QWidget* widget = qtWidget())
            widget->setVisible(arrangementArea()->visible());
    }
    void onPostOpacityChanged() override { }
    void onPostConnectedWithArrangementArea() override { }
    void onPreDisconnectedFromArrangementArea() override { }

    Pallet* pallet = nullptr;
};

}  // namespace tovi::test
