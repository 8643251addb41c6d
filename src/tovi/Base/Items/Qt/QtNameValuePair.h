#pragma once

#include <tovi/Base/Items/NameValuePair.h>
#include <tovi/Base/Items/Qt/QtItemWith.h>
#include <tovi/Export.h>

#include <QWidget>

namespace tovi {

class QtText;

/// The view of a property row that stands alone in a toolbar block: the row's name and value
/// side by side, framed, with a divider between them. Its factories make the name widget and
/// the value view of any row; the property grid uses them to fill its two columns.
class TOVI_EXPORT QtNameValuePair : public QtItemWith<QWidget, NameValuePair> {
    Q_OBJECT
public:
    explicit QtNameValuePair(NameValuePair* item);
    /// A host's widget in the value goes back to its item, not down with this row.
    ~QtNameValuePair() override;

    /// The name widget of `row`, without parent; null without row or name.
    static QtText* makeQtName(NameValuePair* row, QWidget* parent);
    /// The view of `row`'s value by its kind; null when none is made.
    static QtItem* makeQtValue(NameValuePair* row, QWidget* parent);

    void refresh(QtItem::EWhatDirty whatDirty) override;
    /// Destroys the name and value views.
    void clearContents();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refreshBackground();
    void applyInfo();

    QtText* m_qtName = nullptr;
    QtItem* m_qtValue = nullptr;
};

}  // namespace tovi
