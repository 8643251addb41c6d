/*
 * Creates each of the three button looks separately on first non-const access, so asking for one
 * leaves the others null for const readers.
 */
#include "FamilyTypesAppearanceSetting.h"

#include "OnFirstUse.h"

namespace tovi {

FamilyTypesAppearanceSetting::FamilyTypesAppearanceSetting() = default;
FamilyTypesAppearanceSetting::~FamilyTypesAppearanceSetting() = default;

ButtonAppearanceSetting* FamilyTypesAppearanceSetting::familyTypeButtonAppearanceSetting()
{
    // Later calls return the same object, so changes made through the pointer persist.
    return onFirstUse(m_familyTypeButtonAppearanceSetting);
}

ButtonAppearanceSetting* FamilyTypesAppearanceSetting::addFamilyTypeButtonAppearanceSetting()
{
    return onFirstUse(m_addFamilyTypeButtonAppearanceSetting);
}

ButtonAppearanceSetting* FamilyTypesAppearanceSetting::editFamilyTypeButtonAppearanceSetting()
{
    return onFirstUse(m_editFamilyTypeButtonAppearanceSetting);
}

}  // namespace tovi
