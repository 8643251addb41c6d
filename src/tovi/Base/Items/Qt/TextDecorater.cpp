/*
 * Writes the style sheet and minimum sizes of the cell that shows a text. make() picks the
 * decorator from the text's style, and decorate() then reads colours from the appearance settings
 * and the read-only flag from the text. The result is a snapshot: after a change of flag or
 * setting, decorate() has to run again. Decorators hold plain pointers to text and settings, so
 * they must not outlive either.
 */
#include <tovi/Base/Items/Qt/TextDecorater.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/NameValuePair.h>
#include <tovi/Base/Items/Text.h>

#include <QLabel>
#include <QWidget>

namespace tovi {

namespace {

// `color` must not be null; the callers test the pointer first and leave the statement out when a
// colour is not set.
QString rgba(const Color* color)
{
    return QString::fromStdString(color->rgba());
}

void setStyleSheetIfChanged(QWidget* cell, const QString& sheet)
{
    if (cell->styleSheet() != sheet)
        cell->setStyleSheet(sheet);
}

/// Whether the text stands in a property row whose name is drawn as a tag.
bool isInTagRow(const Text& text)
{
    // A parent of another kind gives a null row, which counts as no tag row.
    const NameValuePair* row = itemCast<NameValuePair>(text.parent());
    return row && row->isTagNameType();
}

/// The colour, background and border statements of a framed cell.
QString framePart(const TextAppearanceSetting& setting, const Text& text)
{
    QString part;
    const Color* color = text.isReadOnly() ? setting.readOnlyTextColor.get() : setting.textColor.get();
    const Color* background = text.isReadOnly() ? setting.readOnlyBackgroundColor.get() : setting.backgroundColor.get();
    if (color)
        part += QStringLiteral("color:") + rgba(color) + QStringLiteral(";");
    if (background)
        part += QStringLiteral("background-color: ") + rgba(background) + QStringLiteral(";");
    // There are three outcomes. Without a border the sheet says so; with a radius of at least 1
    // and a border colour it draws a 1px line, so radius 4 gives "border-radius: 4px", except in a
    // tag row; otherwise no border statement is written and the cell's border is left to other
    // styling.
    if (!setting.hasBorder) {
        part += QStringLiteral("border: none;");
    } else if (setting.borderRadius >= 1 && setting.borderColor.get()) {
        if (isInTagRow(text))
            part += QStringLiteral("border: none;");
        else
            part += QStringLiteral("border-width: 1px;border-style: solid;border-radius: %1px;border-color: %2;")
                        .arg(QString::number(setting.borderRadius), rgba(setting.borderColor.get()));
    }
    return part;
}

}  // namespace

plix::OwnerPtr<TextDecorater> TextDecorater::make(Text* text)
{
    if (!text || !text->appearanceSetting())
        return {};
    AppearanceSetting& appearance = *text->appearanceSetting();
    const TextAppearanceSetting* setting = static_cast<const AppearanceSetting&>(appearance).textAppearanceSetting();
    switch (text->getStyle()) {
    case ePlainText:
        return plix::makeOwner<TextDecorater>(setting, text);
    case eFramelessText:
        return plix::OwnerPtr<TextDecorater>(
            new FramlessTextDecorater(setting, text, &appearance.nameValuePairsAppearanceSetting()));
    case eTagText:
        return plix::OwnerPtr<TextDecorater>(
            new TagTextDecorater(setting, text, &appearance.tagNameOfNameValuePairAppearanceSetting()));
    }
    // Each case above returns, so this is reached just for a value outside the three styles.
    TOVI_WARN("invalid text style");
    return {};
}

void TextDecorater::decorate(QWidget* cell)
{
    if (!cell)
        return;
    QString focus;
    QString frame;
    QString suffix;
    // Without a setting `frame` and `focus` stay empty but a sheet is still written. A read-only
    // text then gets "QWidget>QLabel {}QLabel>QLabel {background-color:transparent;}".
    if (m_setting) {
        if (m_setting->focusBorderColor.get())
            focus = QStringLiteral("border-color: ") + rgba(m_setting->focusBorderColor.get()) + QStringLiteral(";");
        frame = framePart(*m_setting, *m_text);
    }
    if (m_text->isReadOnly()) {
        if (m_setting && m_setting->readOnlyTextColor.get())
            suffix
                = QStringLiteral("color:") + rgba(m_setting->readOnlyTextColor.get()) + QStringLiteral(";border:none;");
        suffix += QStringLiteral("background-color:transparent;");
        // A label nested in a label matches both rules. They have equal weight, so the later one
        // wins and the inner label does not paint its background over the outer one.
        setStyleSheetIfChanged(cell, QStringLiteral("QWidget>QLabel {%1}QLabel>QLabel {%2}").arg(frame, suffix));
    } else {
        suffix = QStringLiteral("color: ") + QString::fromStdString(Color::fromCode(ColorCode::Text02, false).hex(true))
            + QStringLiteral(";");
        // The focus rule is more specific than the plain one, so its border colour wins while the
        // field is being edited; if empty, the frame stays as it is. One arg() call fills all
        // three places in a single pass.
        setStyleSheetIfChanged(cell,
            QStringLiteral("QWidget>QLineEdit {%1}QWidget>QLineEdit:focus {%2}QWidget>QLabel {%3}")
                .arg(frame, focus, suffix));
    }
    if (!m_setting)
        return;
    // The minimum width applies to labels, not to edit fields. A value below 1 leaves the cell's
    // present minimum alone.
    if (m_setting->minimumWidth >= 1 && qobject_cast<QLabel*>(cell))
        cell->setMinimumWidth(m_setting->minimumWidth);
    if (m_setting->minimumHeight > 0)
        cell->setMinimumHeight(m_setting->minimumHeight);
}

void FramlessTextDecorater::decorate(QWidget* cell)
{
    if (!m_setting || !cell)
        return;
    // Takes the editable text colour with the read-only background, whatever the text's flag. If
    // either is missing, the cell keeps its present sheet.
    if (m_setting->textColor.get() && m_setting->readOnlyBackgroundColor.get())
        setStyleSheetIfChanged(cell,
            QStringLiteral("QWidget>QLabel{color:%1;background-color: %2;}")
                .arg(rgba(m_setting->textColor.get()), rgba(m_setting->readOnlyBackgroundColor.get())));
    if (m_setting->minimumHeight > 0)
        cell->setMinimumHeight(m_setting->minimumHeight);
}

void TagTextDecorater::decorate(QWidget* cell)
{
    if (!cell)
        return;
    // The colours come from the tag setting, so a tag is coloured even when `m_setting` is null;
    // that one supplies just the minimum height.
    setStyleSheetIfChanged(cell,
        QStringLiteral("QWidget>QLabel{color:%1;background-color: %2;}")
            .arg(QString::fromStdString(m_tag->textColor().rgba()),
                QString::fromStdString(m_tag->backgroundColor().rgba())));
    if (m_setting && m_setting->minimumHeight > 0)
        cell->setMinimumHeight(m_setting->minimumHeight);
}

}  // namespace tovi
