#pragma once

#include <tovi/Export.h>

#include <QString>
#include <QXmlStreamAttributes>

#include <optional>
#include <string>

namespace tovi {

/// The largest size, spacing or count that the configuration files may give, either way from 0: far
/// beyond any screen, and far from where adding such values up overflows.
constexpr int kLargestNumber = 1000000;

/// The decimal integer that `text` spells; 0 when it is no number. A number beyond `kLargestNumber`
/// either way is reported and also read as 0; with `ok` it then counts as no number.
TOVI_EXPORT int integerOf(const QString& text, bool* ok = nullptr);

/// The attributes of one element as the configuration files spell their values: booleans are
/// exactly "True" or "False", integers decimal text (`integerOf`). Holds its own copy, which
/// shares the reader's text, so it may outlive the reader's answer that it was made from.
class XmlAttributes {
public:
    explicit XmlAttributes(const QXmlStreamAttributes& attributes) : m_attributes(attributes) { }

    const QXmlStreamAttributes& raw() const { return m_attributes; }
    bool has(const QString& name) const { return m_attributes.hasAttribute(name); }
    /// The text, empty when the attribute is absent.
    QString text(const QString& name) const { return m_attributes.value(name).toString(); }
    std::wstring wideText(const QString& name) const { return text(name).toStdWString(); }
    /// The decimal value (`integerOf`); 0 when absent.
    int integer(const QString& name) const { return integerOf(text(name)); }
    /// True for "True", false for "False", nothing for any other text or an absent attribute.
    std::optional<bool> boolean(const QString& name) const { return toBoolean(text(name)); }
    /// Whether the text is exactly "True"; every other text, and absence, counts as false.
    bool isTrue(const QString& name) const { return text(name) == QLatin1String("True"); }

    static std::optional<bool> toBoolean(const QString& text)
    {
        if (text == QLatin1String("True"))
            return true;
        if (text == QLatin1String("False"))
            return false;
        return std::nullopt;
    }

private:
    QXmlStreamAttributes m_attributes;
};

}  // namespace tovi
