#pragma once

#include <tovi/Export.h>

#include <QLabel>

namespace tovi {

/// The caption of a button view: shows its full text elided on the right to fit. Its size hint
/// follows the full text, capped by the maximum text width, so a caption squeezed once comes back
/// when room returns.
class TOVI_EXPORT QtButtonLabel : public QLabel {
public:
    QtButtonLabel();

    /// Stores the full text; the label shows it elided to the room it has.
    void setText(const QString& text);
    const QString& fullText() const { return m_fullText; }
    /// -1 elides to the label's own width.
    void setMaxTextWidth(int width);
    int maxTextWidth() const { return m_maxTextWidth; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide(int width);
    /// The advance of the full text in the label's font, measured once for each text, font and
    /// resolution.
    qreal fullTextWidth() const;

    QString m_fullText;
    int m_maxTextWidth = -1;
    mutable QFont m_measuredFont;
    mutable int m_measuredDpi = 0;
    mutable qreal m_measuredWidth = -1;
};

}  // namespace tovi
