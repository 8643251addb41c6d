#include <drox/DroxDocSessionData.h>

namespace drox {
namespace {

IDroxDocSessionData*& installed()
{
    static IDroxDocSessionData* store = nullptr;
    return store;
}

}  // namespace

const wchar_t* const IDroxDocSessionData::kCustomizeProfileViewStateKey = L"DroxIsCustomizeProfileViewStateKey";
const wchar_t* const IDroxDocSessionData::kPreActiveUiViewKey = L"DroxPreActiveUiViewInCurrentDocumentKey";

IDroxDocSessionData* IDroxDocSessionData::GetInstance()
{
    return installed();
}

void IDroxDocSessionData::SetInstance(IDroxDocSessionData* store)
{
    installed() = store;
}

}  // namespace drox
