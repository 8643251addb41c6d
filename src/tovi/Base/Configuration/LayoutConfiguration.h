#pragma once

#include <tovi/Base/Configuration/Configuration.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>
#include <plix/WeakPtr.h>

#include <string>
#include <vector>

class QXmlStreamAttributes;

namespace tovi {

class ArrangementArea;
class ArrangementAreaContent;
class DesktopArrangementArea;
class IsolatedArrangementArea;
class XmlAttributes;

/// Reads a layout file into a tree of arrangement areas. The document element is the root area;
/// each nested `Area` becomes the last child of its parent, placed by the parent's pattern, and may
/// name the registered content that it shows:
///
///     <Area Width="1360" Height="800">
///       <Area LayoutPattern="Row" FixedHeight="40" Content="MainToolbar"/>
///       <Area LayoutPattern="Column" Padding="4,0,4,4">
///         <Area LayoutPattern="Row" ExpectedWidth="280" Content="AssistantPanel"/>
///         <Area LayoutPattern="Row" AsDisplayUnit="True" Content="GraphicsCanvas"/>
///       </Area>
///     </Area>
///
/// A content is connected the moment its element is read, so a component comes to life (and reads
/// its own files) before the next element. An element that is not taken (not an `Area`, or a nested
/// one without a valid `LayoutPattern`) is reported, with why, and builds nothing, nor does
/// anything inside it; its siblings are read as usual. Whatever was built before a syntax error
/// stays built.
class TOVI_EXPORT LayoutConfiguration : public Configuration {
protected:
    LayoutConfiguration() = default;
    ~LayoutConfiguration() = default;

    void parseElement(QXmlStreamReader::TokenType token, QXmlStreamReader& reader) override;

    /// The root area of the tree, made on the first call.
    virtual ArrangementArea* getRootArea() = 0;
    /// Makes `area` show `content`.
    virtual void connectContent(ArrangementArea* area, ArrangementAreaContent* content) = 0;

private:
    void parseArea(const QXmlStreamAttributes& attributes);
    /// The child that a nested `Area` makes in `parent` by its `LayoutPattern`; null, reported,
    /// when it makes none.
    ArrangementArea* addChildArea(ArrangementArea* parent, const XmlAttributes& attributes);
    void setValues(ArrangementArea& area, const QXmlStreamAttributes& attributes);

    /// One entry per open element; an empty one for an element that built no area.
    std::vector<plix::WeakPtr<ArrangementArea>> m_areaStack;
};

/// Builds a new desktop from a layout file ("Layout.xml", "WelcomeDesktopLayout.xml").
class TOVI_EXPORT DesktopLayoutConfiguration : public LayoutConfiguration {
public:
    DesktopLayoutConfiguration() = default;
    ~DesktopLayoutConfiguration();

    /// Reads the file from the configuration folder, or with `fromDefaultDirectory` from the folder of
    /// the shipped files, and hands over whatever desktop was built: empty when the file is missing or
    /// its document element is no `Area`, partial when the file breaks off.
    plix::OwnerPtr<DesktopArrangementArea> read(const std::wstring& fileName, bool fromDefaultDirectory);

protected:
    ArrangementArea* getRootArea() override;
    void connectContent(ArrangementArea* area, ArrangementAreaContent* content) override;

private:
    plix::OwnerPtr<DesktopArrangementArea> m_root;
};

/// Adds an isolated window to an existing desktop from a layout file ("IsolatedViewLayout.xml").
/// A content that is shown elsewhere already is cloned into the window, which owns the copy; the
/// desktop owns the window. The reader owns nothing.
class TOVI_EXPORT IsolatedLayoutConfiguration : public LayoutConfiguration {
public:
    explicit IsolatedLayoutConfiguration(DesktopArrangementArea* desktop) : m_desktop(desktop) { }

    /// Reads the file from the folder of the shipped files; the new isolated area, or null when the
    /// file built none.
    IsolatedArrangementArea* read(const std::wstring& fileName);

protected:
    ArrangementArea* getRootArea() override;
    void connectContent(ArrangementArea* area, ArrangementAreaContent* content) override;

private:
    DesktopArrangementArea* m_desktop;
    plix::WeakPtr<IsolatedArrangementArea> m_root;
};

}  // namespace tovi
