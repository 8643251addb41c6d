#pragma once

#include "support/Palette.h"
#include "support/TestItems.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Items/Toolbar.h>

#include <plix/OwnerPtr.h>
#include <plix/UniqueString.h>

#include <string>
#include <type_traits>

namespace tovi::test {

/// A root item of one style, with the shipped palette in use while it lives.
template<class TRoot> struct Styled {
    explicit Styled(AppearanceSetting::EStyle style, ETheme theme = ETheme::Light) : palette(theme), root(makeRoot())
    {
        auto setting = plix::OwnerPtr<AppearanceSetting>(new AppearanceSetting(style));
        root->setAppearanceSetting(setting);
    }

    TRoot* operator->() const { return root.get(); }

    /// A toolbar gets a key no other toolbar of the process had, so that its views are named
    /// from 0.
    static plix::OwnerPtr<TRoot> makeRoot()
    {
        if constexpr (std::is_constructible_v<TRoot, const plix::UniqueString*>) {
            static int count = 0;
            return plix::makeOwner<TRoot>(plix::UniqueString::Find("Styled" + std::to_string(++count)));
        } else {
            return plix::makeOwner<TRoot>();
        }
    }

    ScopedPalette palette;
    plix::OwnerPtr<TRoot> root;
};

using StyledRoot = Styled<TestRoot>;
using StyledToolbar = Styled<Toolbar>;

}  // namespace tovi::test
