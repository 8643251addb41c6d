#include "Icon.h"

#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/Check.h>

#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QStringList>

#include <algorithm>

namespace plix {
DebugMode DEBUG_MODE_WantToShowWarningIfIconNotExisted(
    "WantToShowWarningIfIconNotExisted", "图标完整性检测", 3, "tovi", "2026-12-28", "检测Qt的图标资源完整性");
}  // namespace plix

namespace tovi {

namespace {

bool endsWithSeparator(const std::wstring& text)
{
    return !text.empty() && (text.back() == L'/' || text.back() == L'\\');
}

// The names Qt's image reader tries for a path without a suffix: the path itself, then the path
// with each suffix it can read, in its order.
const QStringList& imageSuffixes()
{
    static const QStringList suffixes = [] {
        QStringList list;
        for (const QByteArray& format : QImageReader::supportedImageFormats())
            list << QLatin1Char('.') + QString::fromLatin1(format);
        return list;
    }();
    return suffixes;
}

bool anyFileOf(const QString& path)
{
    return QFileInfo::exists(path)
        || std::any_of(imageSuffixes().cbegin(), imageSuffixes().cend(),
            [&](const QString& suffix) { return QFileInfo::exists(path + suffix); });
}

// Each picture is decoded once. Neither a miss nor a hit outlives its file: a host may write the
// file later, delete it, or register and unregister a plug-in's compiled-in pictures, and the
// answer must follow. Asking whether a file of the path is there costs a fraction of a read.
bool loads(const std::wstring& path)
{
    static QSet<QString> loaded;
    const QString file = QString::fromStdWString(path);
    if (!anyFileOf(file)) {
        loaded.remove(file);
        return false;
    }
    if (loaded.contains(file))
        return true;
    if (QImageReader(file).read().isNull())
        return false;
    loaded.insert(file);
    return true;
}

const wchar_t* statusWord(EIconStatus status)
{
    switch (status) {
    case EIconStatus::Normal:
        return L"";
    case EIconStatus::Disabled:
        return L"disabled";
    case EIconStatus::Hovered:
        return L"hovered";
    case EIconStatus::Selected:
        return L"selected";
    }
    TOVI_WARN("this is not a valid status");
    return L"";
}

}  // namespace

Icon::Icon(const std::wstring& dir)
{
    setDir(dir);
}

Icon::Icon(const Icon& other)
{
    setDir(other.m_dir);
}

void Icon::setDir(const std::wstring& dir)
{
    if (dir.empty())
        return;
    m_dir = dir;
    if (!endsWithSeparator(m_dir))
        m_dir += L'/';
}

const std::wstring& Icon::get(const std::wstring& name, EIconStatus status, bool check) const
{
    m_path.clear();
    if (m_dir.empty())
        return m_path;
    TOVI_CHECK(!name.empty(), "Only support to get the icon by name or size(width & height)!", return m_path);
    return inTheme(check, [&](const std::wstring& dir, bool verifyLast, bool warnLast) -> const std::wstring& {
        return getByName(dir, name, status, verifyLast, warnLast);
    });
}

const std::wstring& Icon::get(unsigned short width, unsigned short height, EIconStatus status, bool check) const
{
    m_path.clear();
    if (m_dir.empty())
        return m_path;
    TOVI_CHECK(width > 0 && height > 0, "Only support to get the icon by name or size(width & height)!", return m_path);
    return inTheme(check, [&](const std::wstring& dir, bool verifyLast, bool warnLast) -> const std::wstring& {
        return getBySize(dir, width, height, status, verifyLast, warnLast);
    });
}

const std::wstring& Icon::getDark(unsigned short width, unsigned short height, EIconStatus status, bool check) const
{
    m_path.clear();
    if (m_dir.empty())
        return m_path;
    TOVI_CHECK(width > 0 && height > 0, "Only support to get the icon by name or size(width & height)!", return m_path);
    return inTheme(
        ETheme::Dark, check, [&](const std::wstring& dir, bool verifyLast, bool warnLast) -> const std::wstring& {
            return getBySize(dir, width, height, status, verifyLast, warnLast);
        });
}

const std::wstring& Icon::get(EIconSize size, EIconStatus status, bool check) const
{
    const auto edge = static_cast<unsigned short>(size);
    return get(edge, edge, status, check);
}

// The dark folder is taken only for a picture that is really there; otherwise the plain folder
// answers, so a dark set that lacks a picture never leaves an item without one.
template<class Lookup> const std::wstring& Icon::inTheme(bool check, const Lookup& lookup) const
{
    return inTheme(BaseUtil::currentTheme(), check, lookup);
}

template<class Lookup> const std::wstring& Icon::inTheme(ETheme theme, bool check, const Lookup& lookup) const
{
    if (theme == ETheme::Dark) {
        const std::wstring darkDir = m_dir + L"Dark";
        if (!lookup(darkDir, true, check).empty())
            return m_path;
    }
    return lookup(m_dir, check, check);
}

const std::wstring& Icon::getByName(
    const std::wstring& dir, const std::wstring& name, EIconStatus status, bool verifyLast, bool warnLast) const
{
    if (status != EIconStatus::Normal && !compose(dir, name, 0, 0, status, verifyLast, false).empty())
        return m_path;
    return compose(dir, name, 0, 0, EIconStatus::Normal, verifyLast, warnLast);
}

// A 16 by 16 request prefers its own size; every other prefers the double, drawn for dense screens.
const std::wstring& Icon::getBySize(const std::wstring& dir, unsigned short width, unsigned short height,
    EIconStatus status, bool verifyLast, bool warnLast) const
{
    const auto doubleWidth = static_cast<unsigned short>(width * 2);
    const auto doubleHeight = static_cast<unsigned short>(height * 2);
    const bool askedFirst = width == 16 && height == 16;
    const unsigned short firstWidth = askedFirst ? width : doubleWidth;
    const unsigned short firstHeight = askedFirst ? height : doubleHeight;
    const unsigned short secondWidth = askedFirst ? doubleWidth : width;
    const unsigned short secondHeight = askedFirst ? doubleHeight : height;
    const std::wstring noName;

    if (status != EIconStatus::Normal) {
        if (!compose(dir, noName, firstWidth, firstHeight, status, true, false).empty())
            return m_path;
        if (!compose(dir, noName, secondWidth, secondHeight, status, true, false).empty())
            return m_path;
    }
    if (!compose(dir, noName, firstWidth, firstHeight, EIconStatus::Normal, true, false).empty())
        return m_path;
    return compose(dir, noName, secondWidth, secondHeight, EIconStatus::Normal, verifyLast, warnLast);
}

const std::wstring& Icon::compose(const std::wstring& dir, const std::wstring& name, unsigned short width,
    unsigned short height, EIconStatus status, bool checkExists, bool warnIfMissing) const
{
    m_path = dir;
    if (!endsWithSeparator(m_path))
        m_path += L'/';
    if (!name.empty())
        m_path += name;
    else
        m_path += std::to_wstring(width) + L'x' + std::to_wstring(height);
    m_path += statusWord(status);

    if (!checkExists || loads(m_path))
        return m_path;
    if (warnIfMissing && plix::DEBUG_MODE_WantToShowWarningIfIconNotExisted.IsOn())
        TOVI_WARN(L"The icon does not exist! Icon path: " + m_path);
    m_path.clear();
    return m_path;
}

}  // namespace tovi
