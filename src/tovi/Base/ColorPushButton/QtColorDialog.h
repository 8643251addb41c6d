#pragma once

#include <tovi/Export.h>

#include <plix/Journal.h>

#include <QPointer>
#include <QPushButton>
#include <QWidget>

class QAbstractButton;
class QColorDialog;

namespace tovi {

class QtColorDialog;
class QtColorPushButton;

/// A button of the colour dialog; the UI journal records which one was pressed, with the colour of
/// that moment, and replays it by finishing the dialog the same way.
class TOVI_EXPORT QtColorDialogButton : public QPushButton {
    Q_OBJECT
public:
    enum EKind : int { eSmartColor = 0, eOk = 1, eCancel = 2 };

    /// Named after its text.
    QtColorDialogButton(const QString& text, QWidget* parent, EKind kind, QtColorDialog* dialog);

    EKind kind() const { return m_kind; }
    QtColorDialog* dialog() const { return m_dialog; }

private:
    EKind m_kind;
    QPointer<QtColorDialog> m_dialog;
};

/// The content of the colour dialog window: Qt's colour picker without its own buttons, then the
/// smart-colour choice (when the owner supports it), OK and Cancel, Cancel being the default. While
/// it is shown, Escape in any window cancels it.
class TOVI_EXPORT QtColorDialog : public QWidget {
    Q_OBJECT
public:
    explicit QtColorDialog(QtColorPushButton* owner);
    ~QtColorDialog() override;

    /// Ends the dialog as the button of `kind` does; false for no such kind. The smart-colour choice
    /// turns smart colour on and OK turns it off; both take the picked colour and accept, Cancel
    /// rejects and changes nothing.
    bool finish(int kind);
    /// Writes "Button" and "Color" for a press on the button of `kind`, each unless already there.
    bool recordJournal(int kind, plix::JournalParameters& parameters);
    /// Finishes the dialog as recorded; "Failed to replay!" and false for a record it cannot read.
    bool replayJournal(const plix::JournalParameters& parameters);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void onClicked(QAbstractButton* button);

private:
    void takeColor(QtColorPushButton& owner);

    QPointer<QtColorPushButton> m_owner;
    QColorDialog* m_colorDialog = nullptr;
};

}  // namespace tovi
