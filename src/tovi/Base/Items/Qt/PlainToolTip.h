#pragma once

#include <QString>
#include <QTextDocument>

namespace tovi {

/// `text` as a tooltip that shows it as the plain text it is. Qt guesses whether a tooltip is
/// markup, so a host's or a file's text that looks like markup is escaped first; any other text
/// is answered as it is.
inline QString plainToolTip(const QString& text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
}

}  // namespace tovi
