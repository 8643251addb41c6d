/*
 * Builds a tree of arrangement areas from the nested Area elements of a layout file.
 * `parseElement` keeps `m_areaStack` in step with the open elements, so its top is the parent of
 * the next Area. The outermost Area takes its object from the virtual `getRootArea`, a nested one
 * is added to its parent, and `setValues` then applies the attributes and hands any content to the
 * virtual `connectContent`. The desktop reader creates its root and gives it away to the caller,
 * while the isolated reader has the desktop add one and only refers to it.
 */
#include "LayoutConfiguration.h"

#include <tovi/Base/Check.h>
#include <tovi/Base/Configuration/XmlAttributes.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaContent.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Base/Layout/IsolatedArrangementArea.h>

#include <optional>

namespace tovi {

namespace {

const QString kArea = QStringLiteral("Area");
const QString kLayoutPattern = QStringLiteral("LayoutPattern");
const QString kContent = QStringLiteral("Content");

// The match is exact and case-sensitive. An empty word gives no pattern, just as a misspelt one
// does, so `addChildArea` has to ask for the attribute itself to tell the two apart in its
// warning.
std::optional<ELayoutPattern> patternOf(const QString& word)
{
    if (word == QLatin1String("Row"))
        return ELayoutPattern::Row;
    if (word == QLatin1String("Column"))
        return ELayoutPattern::Column;
    if (word == QLatin1String("Fill"))
        return ELayoutPattern::Fill;
    return std::nullopt;
}

using Apply = void (*)(ArrangementArea& area, const QString& value);

template<void (ArrangementArea::*set)(int)> void integer(ArrangementArea& area, const QString& value)
{
    (area.*set)(integerOf(value));
}

// "True" or "False"; any other word leaves the area as it is.
template<void (ArrangementArea::*set)(bool)> void word(ArrangementArea& area, const QString& value)
{
    if (const std::optional<bool> on = XmlAttributes::toBoolean(value))
        (area.*set)(*on);
}

// Unlike `allowDocking`, an unknown word changes nothing here: AcceptDockingAtLeft="yes" keeps the
// area's present setting, while AllowDockingLeft="yes" forbids docking at that side.
template<ArrangementArea::EDirection side> void acceptDocking(ArrangementArea& area, const QString& value)
{
    if (const std::optional<bool> on = XmlAttributes::toBoolean(value))
        area.setDockingAccepted(side, *on);
}

// Only "True" allows; every other word forbids.
template<ArrangementArea::EDirection side> void allowDocking(ArrangementArea& area, const QString& value)
{
    area.setDockingAllowed(side, value == QLatin1String("True"));
}

// Takes four integers in the order left, top, right, bottom; "4,2,4,8" sets left 4, top 2, right 4
// and bottom 8. Empty parts are dropped before counting, so "4,,4,8" has three parts and is
// refused. The area is touched only after all four are parsed, so a bad value never leaves a
// padding half changed.
void padding(ArrangementArea& area, const QString& value)
{
    const QStringList parts = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QString given = QStringLiteral(" Padding=\"%1\"").arg(value);
    TOVI_CHECK(parts.size() == 4, "Should have 4 strings!" + given, return );
    int sides[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        sides[i] = integerOf(parts[i], &ok);
        TOVI_CHECK(ok, "The padding values (left, top, right, bottom) are wrong!" + given, return );
    }
    area.setPadding(sides[0], sides[1], sides[2], sides[3]);
}

void key(ArrangementArea& area, const QString& value)
{
    area.setKey(value.toStdWString());
}

// Pairs an attribute name with the function that applies its text. `Apply` is a plain function
// pointer, so an entry carries no state: setter and side are fixed as template arguments.
struct Attribute {
    QString name;
    Apply apply;
};

// In this order: where two setters touch one value (Width and FixedWidth), the later one wins.
const Attribute kAttributes[] = {
    {QStringLiteral("X"), integer<&ArrangementArea::setX>},
    {QStringLiteral("Y"), integer<&ArrangementArea::setY>},
    {QStringLiteral("Width"), integer<&ArrangementArea::setWidth>},
    {QStringLiteral("Height"), integer<&ArrangementArea::setHeight>},
    {QStringLiteral("FixedWidth"), integer<&ArrangementArea::setFixedWidth>},
    {QStringLiteral("FixedHeight"), integer<&ArrangementArea::setFixedHeight>},
    {QStringLiteral("ExpectedWidth"), integer<&ArrangementArea::setExpectedWidth>},
    {QStringLiteral("ExpectedHeight"), integer<&ArrangementArea::setExpectedHeight>},
    {QStringLiteral("MinimumWidth"), integer<&ArrangementArea::setMinimumWidth>},
    {QStringLiteral("MinimumHeight"), integer<&ArrangementArea::setMinimumHeight>},
    {QStringLiteral("ExpectedVisibility"), word<&ArrangementArea::setExpectedVisibility>},
    {QStringLiteral("Padding"), padding},
    {QStringLiteral("WantToAddDynamicPanelsBehind"), word<&ArrangementArea::setWantToAddDynamicPanelsBehind>},
    {QStringLiteral("AsStretch"), word<&ArrangementArea::setAsStretch>},
    {QStringLiteral("AsDisplayUnit"), word<&ArrangementArea::setAsDisplayUnit>},
    {QStringLiteral("AcceptDockingAtLeft"), acceptDocking<ArrangementArea::Left>},
    {QStringLiteral("AcceptDockingAtTop"), acceptDocking<ArrangementArea::Top>},
    {QStringLiteral("AcceptDockingAtRight"), acceptDocking<ArrangementArea::Right>},
    {QStringLiteral("AcceptDockingAtBottom"), acceptDocking<ArrangementArea::Bottom>},
    {QStringLiteral("AllowDockingLeft"), allowDocking<ArrangementArea::Left>},
    {QStringLiteral("AllowDockingTop"), allowDocking<ArrangementArea::Top>},
    {QStringLiteral("AllowDockingRight"), allowDocking<ArrangementArea::Right>},
    {QStringLiteral("AllowDockingBottom"), allowDocking<ArrangementArea::Bottom>},
    {QStringLiteral("Key"), key},
};

}  // namespace

void LayoutConfiguration::parseElement(QXmlStreamReader::TokenType token, QXmlStreamReader& reader)
{
    switch (token) {
    case QXmlStreamReader::StartElement:
        if (reader.name() == kArea) {
            parseArea(reader.attributes());
        } else {
            TOVI_WARN(QStringLiteral("%1 is no layout element: only Area makes an area, so it and what it holds are "
                                     "left out")
                          .arg(reader.name()));
            // The null entry stands for an element without an area. It keeps the matching end tag
            // from popping a real parent, and makes every Area directly inside be refused. If the
            // outermost element is not an Area, the file therefore makes no area at all.
            m_areaStack.emplace_back();
        }
        break;
    case QXmlStreamReader::EndElement:
        if (!m_areaStack.empty())
            m_areaStack.pop_back();
        break;
    case QXmlStreamReader::EndDocument:
        // Each start tag pushed one entry and each end tag popped one, so a whole document ends
        // with none. A file that breaks off ends with the invalid token instead and does not come
        // here, as its open elements still have entries.
        TOVI_ASSERT(m_areaStack.empty());
        break;
    default:
        break;
    }
}

void LayoutConfiguration::parseArea(const QXmlStreamAttributes& attributes)
{
    ArrangementArea* area = nullptr;
    if (m_areaStack.empty()) {
        area = getRootArea();  // the root keeps the pattern of its class
        m_areaStack.emplace_back(area);
        if (!area)
            TOVI_FAIL(return );
    } else {
        // The parent must be taken from the top before the new entry is pushed. With the stack at
        // root, a nested Area is added to root and the stack becomes root, child. A refused Area
        // is pushed as null, so its own end tag still has an entry to pop.
        area = addChildArea(m_areaStack.back().get(), XmlAttributes(attributes));
        m_areaStack.emplace_back(area);
        if (!area)
            return;
    }
    // Pushed first, so that a content connected here already finds its area in the tree.
    setValues(*area, attributes);
}

ArrangementArea* LayoutConfiguration::addChildArea(ArrangementArea* parent, const XmlAttributes& attributes)
{
    TOVI_CHECK(parent, "The element around this Area made no area, so neither does it", return nullptr);
    const QString word = attributes.text(kLayoutPattern);
    const std::optional<ELayoutPattern> pattern = patternOf(word);
    TOVI_CHECK(pattern,
        attributes.has(kLayoutPattern)
            ? QStringLiteral("LayoutPattern=\"%1\" is none of Row, Column and Fill: the area and what it holds are "
                             "left out")
                  .arg(word)
            : QStringLiteral("A nested Area needs a LayoutPattern (Row, Column or Fill): it and what it holds are "
                             "left out"),
        return nullptr);
    ArrangementArea* area = parent->addArrangementArea(*pattern);
    if (!area)
        TOVI_FAIL(return nullptr);
    return area;
}

void LayoutConfiguration::setValues(ArrangementArea& area, const QXmlStreamAttributes& attributes)
{
    // Walks the table, not the file, so the order in which attributes are written has no effect.
    // An absent attribute calls no setter and leaves the area's value alone. Content follows last,
    // when sizes, docking and key are already set.
    for (const Attribute& attribute : kAttributes) {
        if (attributes.hasAttribute(attribute.name))
            attribute.apply(area, attributes.value(attribute.name).toString());
    }
    if (!attributes.hasAttribute(kContent))
        return;
    const QString key = attributes.value(kContent).toString();
    ArrangementAreaContent* content = ArrangementAreaContentManager::get()->contentBy(key.toStdWString());
    TOVI_CHECK(content,
        QStringLiteral("Failed to get the arrangement area content! Content=\"%1\" names no registered content")
            .arg(key),
        return );
    connectContent(&area, content);
}

DesktopLayoutConfiguration::~DesktopLayoutConfiguration() = default;

// The result of the reading is not passed on: a file that breaks off after its first Area still
// gives the tree built so far, and one without a usable root gives null. The explicit move is
// needed because a member is not moved out by a plain return.
plix::OwnerPtr<DesktopArrangementArea> DesktopLayoutConfiguration::read(
    const std::wstring& fileName, bool fromDefaultDirectory)
{
    if (fromDefaultDirectory)
        Configuration::read(defaultDirectory() + fileName, false);
    else
        Configuration::read(fileName, true);
    return std::move(m_root);
}

ArrangementArea* DesktopLayoutConfiguration::getRootArea()
{
    if (!m_root) {
        m_root = plix::makeOwner<DesktopArrangementArea>();
        // The declaration comes before any element, so version and encoding are already known when
        // the root is made.
        m_root->setLayoutConfigration(documentVersion(), documentEncoding());
    }
    return m_root.get();
}

void DesktopLayoutConfiguration::connectContent(ArrangementArea* area, ArrangementAreaContent* content)
{
    area->setArrangementAreaContent(content);
}

IsolatedArrangementArea* IsolatedLayoutConfiguration::read(const std::wstring& fileName)
{
    Configuration::read(defaultDirectory() + fileName, false);
    return m_root.get();
}

ArrangementArea* IsolatedLayoutConfiguration::getRootArea()
{
    // Without a desktop there is nothing to add the area to, so the root stays null and the areas
    // nested in it are refused too. An existing root is used again, so a second file read through
    // the same object would add to the same window.
    if (!m_root && m_desktop) {
        m_root = plix::WeakPtr<IsolatedArrangementArea>(m_desktop->addIsolatedArrangementArea());
        m_root->setLayoutConfigration(documentVersion(), documentEncoding());
    }
    return m_root.get();
}

// A content that no area shows yet is connected as it is. Cloning applies only to one that already
// has an area, and when it yields null the area is left without content.
void IsolatedLayoutConfiguration::connectContent(ArrangementArea* area, ArrangementAreaContent* content)
{
    // The main window shows the original; the window gets a copy of its own.
    if (content->arrangementArea() && m_root)
        content = m_root->clone(content);
    if (content)
        area->setArrangementAreaContent(content);
}

}  // namespace tovi
