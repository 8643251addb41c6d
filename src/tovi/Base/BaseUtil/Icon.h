#pragma once

#include <tovi/Base/BaseUtil/ETheme.h>
#include <tovi/Export.h>

#include <plix/Diagnostics.h>

#include <cstdint>
#include <string>

namespace plix {
/// When on, a checked icon look-up that finds no picture says so.
extern TOVI_EXPORT DebugMode DEBUG_MODE_WantToShowWarningIfIconNotExisted;
}  // namespace plix

namespace tovi {

/// The state an icon is drawn for; each but `Normal` adds its word to the file name.
enum class EIconStatus : std::uint8_t {
    Normal = 0,
    Disabled = 1,
    Hovered = 2,
    Selected = 3,
};

/// The edge length of a square icon in pixels. `Custom` marks a size that is not square.
enum class EIconSize : std::uint16_t {
    Size4 = 4,
    Size8 = 8,
    Size16 = 16,
    Size24 = 24,
    Size32 = 32,
    Size48 = 48,
    Size64 = 64,
    Custom = 65535,
};

/// A folder of pictures of one icon, and the look-up that turns a size or a name and a state into
/// the path of one of them. Files are named by size and state ("16x16", "32x32hovered") or by name;
/// paths carry no suffix, and Qt's image reader completes them. In the dark theme the sub-folder
/// "Dark" is tried first, and only a picture that exists there is taken from it.
///
/// A look-up answers a reference to the path it composed; the reference holds until the next
/// look-up on the same icon. An empty path means no picture.
class TOVI_EXPORT Icon {
public:
    Icon() = default;
    explicit Icon(const std::wstring& dir);
    /// Copies the folder; the last path is not copied.
    Icon(const Icon& other);
    Icon& operator=(const Icon& other) = default;

    const std::wstring& dir() const { return m_dir; }
    /// Sets the folder, ending it with '/' unless it ends with '/' or '\'. An empty text keeps the
    /// folder as it is.
    void setDir(const std::wstring& dir);

    /// Looks a picture up by name ("Arrow", "Arrowhovered"). With `check`, the picture must load;
    /// a missing one gives an empty path and, when the debug switch is on, a warning.
    const std::wstring& get(const std::wstring& name, EIconStatus status, bool check) const;
    /// Looks a picture up by size. The double size is tried too (first, except for 16 by 16), and
    /// the normal state when the asked one has no picture.
    const std::wstring& get(unsigned short width, unsigned short height, EIconStatus status, bool check) const;
    const std::wstring& get(EIconSize size, EIconStatus status, bool check) const;
    /// The path by size as the dark theme has it, whichever theme is current: the picture of a
    /// surface that is dark in every theme.
    const std::wstring& getDark(unsigned short width, unsigned short height, EIconStatus status, bool check) const;

    const std::wstring& get4x4(bool check) const { return get(EIconSize::Size4, EIconStatus::Normal, check); }
    const std::wstring& get4x4Disabled(bool check) const { return get(EIconSize::Size4, EIconStatus::Disabled, check); }
    const std::wstring& get4x4Hovered(bool check) const { return get(EIconSize::Size4, EIconStatus::Hovered, check); }
    const std::wstring& get4x4Selected(bool check) const { return get(EIconSize::Size4, EIconStatus::Selected, check); }
    const std::wstring& get8x8(bool check) const { return get(EIconSize::Size8, EIconStatus::Normal, check); }
    const std::wstring& get8x8Disabled(bool check) const { return get(EIconSize::Size8, EIconStatus::Disabled, check); }
    const std::wstring& get8x8Hovered(bool check) const { return get(EIconSize::Size8, EIconStatus::Hovered, check); }
    const std::wstring& get8x8Selected(bool check) const { return get(EIconSize::Size8, EIconStatus::Selected, check); }
    const std::wstring& get16x16(bool check) const { return get(EIconSize::Size16, EIconStatus::Normal, check); }
    const std::wstring& get16x16Disabled(bool check) const
    {
        return get(EIconSize::Size16, EIconStatus::Disabled, check);
    }
    const std::wstring& get16x16Hovered(bool check) const
    {
        return get(EIconSize::Size16, EIconStatus::Hovered, check);
    }
    const std::wstring& get16x16Selected(bool check) const
    {
        return get(EIconSize::Size16, EIconStatus::Selected, check);
    }
    const std::wstring& get24x24(bool check) const { return get(EIconSize::Size24, EIconStatus::Normal, check); }
    const std::wstring& get24x24Disabled(bool check) const
    {
        return get(EIconSize::Size24, EIconStatus::Disabled, check);
    }
    const std::wstring& get24x24Hovered(bool check) const
    {
        return get(EIconSize::Size24, EIconStatus::Hovered, check);
    }
    const std::wstring& get24x24Selected(bool check) const
    {
        return get(EIconSize::Size24, EIconStatus::Selected, check);
    }
    const std::wstring& get32x32(bool check) const { return get(EIconSize::Size32, EIconStatus::Normal, check); }
    const std::wstring& get32x32Disabled(bool check) const
    {
        return get(EIconSize::Size32, EIconStatus::Disabled, check);
    }
    const std::wstring& get32x32Hovered(bool check) const
    {
        return get(EIconSize::Size32, EIconStatus::Hovered, check);
    }
    const std::wstring& get32x32Selected(bool check) const
    {
        return get(EIconSize::Size32, EIconStatus::Selected, check);
    }
    const std::wstring& get48x48(bool check) const { return get(EIconSize::Size48, EIconStatus::Normal, check); }
    const std::wstring& get48x48Disabled(bool check) const
    {
        return get(EIconSize::Size48, EIconStatus::Disabled, check);
    }
    const std::wstring& get48x48Hovered(bool check) const
    {
        return get(EIconSize::Size48, EIconStatus::Hovered, check);
    }
    const std::wstring& get48x48Selected(bool check) const
    {
        return get(EIconSize::Size48, EIconStatus::Selected, check);
    }
    const std::wstring& get64x64(bool check) const { return get(EIconSize::Size64, EIconStatus::Normal, check); }
    const std::wstring& get64x64Disabled(bool check) const
    {
        return get(EIconSize::Size64, EIconStatus::Disabled, check);
    }
    const std::wstring& get64x64Hovered(bool check) const
    {
        return get(EIconSize::Size64, EIconStatus::Hovered, check);
    }
    const std::wstring& get64x64Selected(bool check) const
    {
        return get(EIconSize::Size64, EIconStatus::Selected, check);
    }

private:
    // Every candidate but the last must load; the last is verified when `verifyLast`, and
    // reported missing when `warnLast` too.
    const std::wstring& getByName(
        const std::wstring& dir, const std::wstring& name, EIconStatus status, bool verifyLast, bool warnLast) const;
    const std::wstring& getBySize(const std::wstring& dir, unsigned short width, unsigned short height,
        EIconStatus status, bool verifyLast, bool warnLast) const;
    const std::wstring& compose(const std::wstring& dir, const std::wstring& name, unsigned short width,
        unsigned short height, EIconStatus status, bool checkExists, bool warnIfMissing) const;
    template<class Lookup> const std::wstring& inTheme(bool check, const Lookup& lookup) const;
    template<class Lookup> const std::wstring& inTheme(ETheme theme, bool check, const Lookup& lookup) const;

    std::wstring m_dir;
    mutable std::wstring m_path;
};

}  // namespace tovi
