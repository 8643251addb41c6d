#pragma once

#include <tovi/Export.h>

#include <vector>

namespace tovi {

class NameValuePairBlock;
class NameValuePairs;
class ValueInputBase;

/// Turns a host's value inputs into the rows of a property grid and ties each row to the input it
/// shows: the row's value item is subscribed to the input's control, so the user's edits reach the
/// input (which announces them) and the host's `setValue` or `setEnable` reach the row, without
/// any further call on the grid. Used by a dynamic panel, once per showing.
class TOVI_EXPORT NameValuePairsBuilder {
public:
    explicit NameValuePairsBuilder(NameValuePairs* grid) : m_grid(grid) { }

    /// One row per leaf input, or one collapsible block per group, in order; added to `block`
    /// when given, otherwise to the grid. A null or unknown input fails an assertion and is
    /// skipped; so is a group inside a group, with all it holds: the grid has one level of
    /// blocks.
    void build(const std::vector<ValueInputBase*>& inputs, NameValuePairBlock* block);

private:
    NameValuePairs* m_grid;
};

}  // namespace tovi
