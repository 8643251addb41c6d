#pragma once

#include <tovi/Base/Items/ItemWith.h>
#include <tovi/Export.h>

namespace tovi {

class Block;
class QtProgressBar;

/// A horizontal progress bar with its percentage beside it, made by `Block::addProgressBar`.
/// Holds a value within a range; its view follows `setRange` and `setValue`.
class TOVI_EXPORT ProgressBar : public ItemWith<QtProgressBar, Item> {
public:
    static constexpr EItemType Type = EItemType::ProgressBar;

    /// The bounds of the bar; `max - min` is at least 1.
    struct Range {
        int min = 0;
        int max = 100;
    };

    /// Starts at 50 of 0 to 100, without a view.
    explicit ProgressBar(Block* parent);
    ~ProgressBar() override;

    /// Stores a value that lies within the range and differs from the current one, and shows it;
    /// any other value is ignored.
    void setValue(int value);
    int value() const { return m_value; }

    const Range& range() const { return m_range; }

    /// Sets new bounds; an empty or reversed range, or the same one, changes nothing. The value
    /// keeps its share of the range's width when the rescaled value lies within the new bounds,
    /// and stays as it was otherwise.
    void setRange(int min, int max);

protected:
    void onPostVisibilityChanged() override;
    /// The view takes the theme's colours again.
    void onPostAppearanceSettingChanged() override;
    void onDisconnectFromMyQtItem() override;

private:
    int m_value = 50;
    Range m_range;
};

/// The value that keeps `value`'s share of a range's width when the width changes from
/// `oldWidth` to `newWidth` (widths are `max - min`; the value is taken from zero, not from the
/// minimum). Computed without overflow for any bounds of 32-bit integers.
TOVI_EXPORT long long rescaledProgressValue(int value, long long oldWidth, long long newWidth);

}  // namespace tovi
