#pragma once

#include "support/Palette.h"
#include "support/TestItems.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>

#include <plix/OwnerPtr.h>

namespace tovi::test {

/// A root item of one style, with the shipped palette in use while it lives.
template<class TRoot> struct Styled {
    explicit Styled(AppearanceSetting::EStyle style, ETheme theme = ETheme::Light)
        : palette(theme), root(plix::makeOwner<TRoot>())
    {
        auto setting = plix::OwnerPtr<AppearanceSetting>(new AppearanceSetting(style));
        root->setAppearanceSetting(setting);
    }

    TRoot* operator->() const { return root.get(); }

    ScopedPalette palette;
    plix::OwnerPtr<TRoot> root;
};

using StyledRoot = Styled<TestRoot>;

}  // namespace tovi::test
