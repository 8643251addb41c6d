#pragma once

#include <tovi/Export.h>

#include <QWidget>

#include <string>

class QLabel;
class QPushButton;

namespace tovi {

/// The finish overlay of a graphics canvas: a small bar at the top centre of its parent with an
/// optional prompt and a finish button. A click sends `OkCancelEventArgs` (true) on `eOutput`; the
/// overlay never hides itself, the host hides it.
class TOVI_EXPORT QtOkCancelButtons : public QWidget {
public:
    static constexpr int kWidth = 168;
    static constexpr int kHeight = 32;
    static constexpr int kTopMargin = 4;

    /// With `withPrompt`, a prompt label comes before the button.
    QtOkCancelButtons(QWidget* parent, bool withPrompt);
    ~QtOkCancelButtons() override;

    /// An empty text hides the prompt; any other shows the fixed prompt text.
    void setPrompt(const std::wstring& prompt);
    /// Centres the overlay at the top of its parent.
    void adjustPosition();
    void popUp();
    /// Takes the colours of the current theme.
    void setStyle();
    /// Gives it a native window of its own, which keeps it above a native view window and makes
    /// no other widget native.
    void takeNativeWindow();
    /// Takes a new native window where the canvas now is, when it has one; shown as before.
    void renewNativeWindow();

    QLabel* promptLabel() const { return m_prompt; }
    QPushButton* finishButton() const { return m_finish; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* makeButton();

    QLabel* m_prompt = nullptr;
    QPushButton* m_finish = nullptr;
};

}  // namespace tovi
