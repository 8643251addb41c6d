#pragma once

#include <tovi/Export.h>

#include <QLabel>
#include <QStyledItemDelegate>

namespace tovi {

class QtTreeBoard;

/// The picture of a check cell. It keeps the path it shows, so that a repaint of its row sets the
/// picture only when it changes.
class TOVI_EXPORT QtTreeCheckLabel : public QLabel {
    Q_OBJECT
public:
    explicit QtTreeCheckLabel(QWidget* parent);

    /// Shows the picture at `path`, scaled into `size`, unless it shows it already.
    void showPicture(const QString& path, const QSize& size);

private:
    QString m_path;
    QSize m_size;
};

/// The delegate of every row of a `QtTreeBoard`: before a row is painted it picks the pictures and
/// the visibility of the row's check pictures and push buttons, touching them only when they change.
class TOVI_EXPORT QtTreeItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit QtTreeItemDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setItemBehavior(QtTreeBoard* tree, const QStyleOptionViewItem& option, const QModelIndex& index) const;
};

}  // namespace tovi
