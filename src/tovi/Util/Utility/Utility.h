#pragma once

#include <tovi/Export.h>

#include <functional>
#include <string>
#include <vector>

class QColor;
class QFont;
class QPixmap;
class QWidget;

namespace plix {
class UniqueString;
}

namespace tovi {

class ArrangementArea;
class ArrangementAreaContent;
class Color;
class Toolbar;

/// Small static jobs that recur all over the library and its hosts.
class TOVI_EXPORT Utility {
public:
    /// The interned class name in a qualified constructor name: the text after the last ':'.
    /// "tovi::List::List" gives "List"; a name without ':' gives itself. Null warns "The
    /// constructor should not be empty!" and answers null; so does an empty name.
    static const plix::UniqueString* extractClassNameFrom(const char* functionName);

    /// Cuts `text` at every `delimiter` and replaces `pieces` by what lies between: a leading
    /// delimiter gives an empty first piece, two in a row an empty piece between them, a trailing
    /// one no empty last piece, and an empty text no piece. The delimiter is taken literally.
    static void splitString(const std::string& text, char delimiter, std::vector<std::string>& pieces);
    static void splitWString(const std::wstring& text, wchar_t delimiter, std::vector<std::wstring>& pieces);

    /// Brackets every command the host runs: `executing` true before it, false with the same id
    /// after. Ids are undone last in, first out: finishing an id that is not the last one started
    /// leaves the list as it is. `source` is the unique key of the component the command came
    /// from, or null. The start of the outermost command runs the installed `beforeCommand`, each
    /// finish the installed `afterCommand` refresh, except a finish that comes while that refresh
    /// runs: a command the host runs from inside the refresh is not refreshed again.
    static void setExecutingCommand(const std::wstring& id, bool executing, const plix::UniqueString* source);

    /// The status refreshes, installed from the layers that own what they refresh.
    struct StatusRefresh {
        /// The statuses of the commands, the product's list controls and the dynamic panels.
        std::function<void()> refreshStatus;
        /// What a finished command refreshes; told where the command came from.
        std::function<void(const plix::UniqueString* source)> afterCommand;
        /// What the outermost command's start notes for its finish.
        std::function<void()> beforeCommand;
    };
    /// Replaces the installed refreshes; an empty function refreshes nothing.
    static void setStatusRefresh(StatusRefresh refresh);
    /// Runs the installed `refreshStatus`.
    static void refreshStatus();
    /// Whether any command is executing; the trash bin deletes nothing meanwhile.
    static bool isExecutingCommand();

    /// Formats like printf and writes the text, cut at 4095 bytes, to the debug log.
    static void OutputDebugPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

    /// Gives the widget the default font at 12 pixels.
    static void setFont(QWidget* widget);
    /// Fills the widget's background with a colour in every state; the widget must exist.
    static void setBackground(QWidget* widget, const Color& color);
    static void setBackground(QWidget* widget, const QColor& color);
    /// The widget's text colour in every state; it also fills the background. The widget must exist.
    static void setTextColor(QWidget* widget, const QColor& color);
    /// Tiles the widget's background with a picture scaled by `scale`, over a default palette.
    /// A null widget warns.
    static void setBackgroundRepeat(QWidget* widget, const std::wstring& imagePath, double scale);
    /// Adds a font file to the application's fonts and its family to the application font; false
    /// when the file holds no font that can be added.
    static bool addApplicationCustomizeFont(const std::wstring& fontFilePath);
    /// The advance of `text` in `font`, and the font's line height.
    static void calculate(const QFont& font, const std::wstring& text, int& width, int& height);

    /// A copy of `pixmap` whose every pixel's alpha is multiplied by alpha / 255. An alpha beyond 0
    /// to 255 warns and is taken at the nearer end.
    static QPixmap adjustPixmapTransparency(const QPixmap& pixmap, int alpha);
    /// The pixmap as Base64 text of a PNG file.
    static std::wstring convertPixmapToWString(const QPixmap& pixmap);
    /// The pixmap of Base64 PNG text; a null pixmap for any other text.
    static QPixmap convertWStringToPixmap(const std::wstring& text);

    /// Styles the toolbar's appearance setting again, for its style, from the current theme's
    /// colours, and tells every item of the tree. A null toolbar changes nothing; one without a
    /// setting warns.
    static void refreshToolbarAppearance(Toolbar* toolbar);

    /// Shows the shared balloon with an error icon and an arrow beside `host`, after hiding a
    /// visible one. A null host warns.
    static void showBalloonTip(QWidget* host, const std::wstring& caption);
    /// Hides the shared balloon when it is visible.
    static void hideBalloonTip();

    // Widgets of arrangement areas; defined with the layout, whose classes they use.
    /// The widget of the nearest practical ancestor of `area` (its parent first), or null.
    static QWidget* latestQtWidget(const ArrangementArea* area);
    /// Where `area`'s content sits inside the nearest practical ancestor's widget; false when none.
    static bool posAtLatestQtWidget(const ArrangementArea* area, int& x, int& y);
    /// Moves and resizes the content's widget to its area, inside the nearest practical ancestor.
    static void refreshQtWidgetGeometry(const ArrangementAreaContent* content);
    /// Hangs the content's widget under the nearest practical ancestor's widget.
    static void setQtWidgetParent(const ArrangementAreaContent* content);
};

}  // namespace tovi
