#pragma once

#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

namespace tovi {

/// The look of the family-type picker: the size of its board, its spacing, and the looks of its main
/// button and of its add and edit buttons. A board width of -1 is not fixed.
class TOVI_EXPORT FamilyTypesAppearanceSetting {
public:
    FamilyTypesAppearanceSetting();
    ~FamilyTypesAppearanceSetting();

    int boardHeight() const { return m_boardHeight; }
    void setBoardHeight(int height) { m_boardHeight = height; }
    int boardWidth() const { return m_boardWidth; }
    void setBoardWidth(int width) { m_boardWidth = width; }
    int spacing() const { return m_spacing; }
    void setSpacing(int spacing) { m_spacing = spacing; }

    /// Each button setting is made with its defaults on first use; the const forms answer null
    /// until then.
    ButtonAppearanceSetting* familyTypeButtonAppearanceSetting();
    const ButtonAppearanceSetting* familyTypeButtonAppearanceSetting() const
    {
        return m_familyTypeButtonAppearanceSetting.get();
    }
    ButtonAppearanceSetting* addFamilyTypeButtonAppearanceSetting();
    const ButtonAppearanceSetting* addFamilyTypeButtonAppearanceSetting() const
    {
        return m_addFamilyTypeButtonAppearanceSetting.get();
    }
    ButtonAppearanceSetting* editFamilyTypeButtonAppearanceSetting();
    const ButtonAppearanceSetting* editFamilyTypeButtonAppearanceSetting() const
    {
        return m_editFamilyTypeButtonAppearanceSetting.get();
    }

private:
    int m_boardHeight = 355;
    int m_boardWidth = -1;
    int m_spacing = 2;
    plix::OwnerPtr<ButtonAppearanceSetting> m_familyTypeButtonAppearanceSetting;
    plix::OwnerPtr<ButtonAppearanceSetting> m_addFamilyTypeButtonAppearanceSetting;
    plix::OwnerPtr<ButtonAppearanceSetting> m_editFamilyTypeButtonAppearanceSetting;
};

}  // namespace tovi
