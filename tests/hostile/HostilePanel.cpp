/*
 * Fills two dynamic panels, a block of command buttons and a property grid, and misuses them on
 * request. The set of inputs is built first; addTo registers the panels with the zone, and show
 * fills them. Changes and text checks come back through onChanged and onValidateText, which pass
 * them to the host's answer table, and the drawn answer may call back in here to replace the set.
 * The raw input pointers are therefore good only until the next build.
 */
#include "HostilePanel.h"

#include "HostileHost.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/ValueInput/BoolValueInput.h>
#include <tovi/Base/ValueInput/BoolValueInputGroup.h>
#include <tovi/Base/ValueInput/CheckListValueInput.h>
#include <tovi/Base/ValueInput/ListValueInput.h>
#include <tovi/Base/ValueInput/TextValueInput.h>
#include <tovi/Base/ValueInput/WidgetAgentValueInput.h>
#include <tovi/Components/DynamicPanel.h>
#include <tovi/Components/DynamicZone.h>

#include <plix/UniqueString.h>

#include <QSlider>

namespace {

enum InputId : std::uint16_t { kText = 1, kReadonly, kBool, kList, kRadios, kBoxes, kCheckList, kAgent, kGroup };
constexpr const wchar_t* kBlockCommands[] = {L"HostilePush", L"HostileNewView", L"HostileBoard", L"HostileColour"};

plix::OwnerPtr<tovi::Info> named(const wchar_t* text)
{
    return plix::makeOwner<tovi::Info>(text);
}

std::vector<plix::OwnerPtr<tovi::Info>> rows(std::initializer_list<const wchar_t*> texts)
{
    std::vector<plix::OwnerPtr<tovi::Info>> list;
    for (const wchar_t* text : texts)
        list.push_back(named(text));
    return list;
}

// The raw pointer is read before release empties the owner; it stays usable only while the set or
// group holds the input.
template<class T, class Into> T* addInput(Into& into, plix::OwnerPtr<T> input)
{
    T* raw = input.get();
    plix::OwnerPtr<tovi::ValueInputBase> base(input.release());
    into.add(base);
    return raw;
}

}  // namespace

// The host is itself still being constructed here, so build must not call it.
HostilePanel::HostilePanel(HostileHost& host) : m_host(host)
{
    build();
}

HostilePanel::~HostilePanel()
{
    // The set goes before the slider, because its widget agent was given the slider's raw pointer.
    // If Qt has already deleted the slider, the QPointer is null and the delete does nothing.
    m_inputs = nullptr;
    delete m_kept.data();
}

void HostilePanel::build()
{
    m_inputs = plix::makeOwner<tovi::ValueInputSet>();
    auto textName = named(L"Text");
    m_text = addInput(*m_inputs, plix::makeOwner<tovi::TextValueInput>(kText, L"12", false, textName, L"mm"));
    m_text->textControl()->setObserver(this);
    auto readonlyName = named(L"Read-only");
    m_readonly = addInput(*m_inputs, plix::makeOwner<tovi::TextValueInput>(kReadonly, L"3", true, readonlyName, L""));
    auto listName = named(L"List");
    auto listRows = rows({L"One", L"Two", L"Three"});
    m_list = addInput(*m_inputs, plix::makeOwner<tovi::ListValueInput>(kList, listRows, 1, false, listName));
    auto radiosName = named(L"Radios");
    auto radioRows = rows({L"Solid", L"Dashed"});
    m_radios = addInput(*m_inputs,
        plix::makeOwner<tovi::BoolValueInputGroup>(
            kRadios, 0, radioRows, tovi::ECheckGroupStyle::RadioButtons, radiosName));
    auto groupName = named(L"Group");
    auto group = plix::makeOwner<tovi::ValueInputGroup>(kGroup, groupName);
    auto boolName = named(L"Bool");
    m_bool = addInput(*group, plix::makeOwner<tovi::BoolValueInput>(kBool, true, boolName));
    auto boxesName = named(L"Boxes");
    auto boxRows = rows({L"Left", L"Right"});
    m_boxes = addInput(*group,
        plix::makeOwner<tovi::BoolValueInputGroup>(
            kBoxes, boxRows, std::vector<bool> {true, false}, tovi::ECheckGroupStyle::CheckBoxes, boxesName));
    auto option = plix::makeOwner<tovi::CheckListValueInputOption>();
    option->selectAllCaption = L"All";
    // One flag for each row: Walls and Tables start ticked, Doors clear.
    m_checkList = addInput(*group,
        plix::makeOwner<tovi::CheckListValueInput>(kCheckList, named(L"Check list"),
            rows({L"Walls", L"Doors", L"Tables"}), std::vector<bool> {true, false, true}, option));
    // Later builds reuse the slider; a new one is made only on the first build or after the old
    // one was deleted elsewhere.
    if (!m_kept) {
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setRange(0, 10);
        slider->setFixedHeight(22);
        m_kept = slider;
    }
    auto agentName = named(L"Widget");
    addInput(*group, plix::makeOwner<tovi::WidgetAgentValueInput>(kAgent, m_kept.data(), agentName, false));
    // The group moves into the set last, since the local owner is empty afterwards.
    addInput(*m_inputs, std::move(group));
}

void HostilePanel::addTo(tovi::INotificationCenterEventArgs* args)
{
    auto* request
        = static_cast<tovi::GetDynamicPanelEventArgs*>(args->QueryObject(tovi::GetDynamicPanelEventArgs::ClassType()));
    // Null for any other kind of event, which is then left alone.
    if (!request)
        return;
    auto block = plix::makeOwner<tovi::DynamicPanel>(
        L"HostileBlock", plix::UniqueString::Find("HostileBlock", true), L"Commands", tovi::EItemType::Block);
    auto grid = plix::makeOwner<tovi::DynamicPanel>(
        L"HostileGrid", plix::UniqueString::Find("HostileGrid", true), L"Properties", tovi::EItemType::NameValuePairs);
    // This order fixes the indexes used elsewhere: 0 is the block, 1 the grid.
    request->add(block);
    request->add(grid);
}

void HostilePanel::show()
{
    tovi::DynamicZone* zone = tovi::DynamicZone::get();
    if (!zone)
        return;
    if (tovi::DynamicPanel* block = zone->refreshDynamicPanelAt(0)) {
        plix::OwnerPtr<tovi::BlockBuilder> builder = block->blockBuilder();
        for (const wchar_t* key : kBlockCommands)
            if (builder)
                builder->addButton(key, false, false, nullptr);
    }
    if (tovi::DynamicPanel* grid = zone->refreshDynamicPanelAt(1))
        grid->setValueInputSet(m_inputs.get());
}

void HostilePanel::replaceInputs()
{
    // The slider outlives the set: the host keeps it.
    plix::OwnerPtr<tovi::ValueInputSet> old = std::move(m_inputs);
    build();
    if (tovi::DynamicZone* zone = tovi::DynamicZone::get()) {
        if (tovi::DynamicPanel* grid = zone->refreshDynamicPanelAt(1))
            grid->setValueInputSet(m_inputs.get());
    }
    old = nullptr;
}

void HostilePanel::giveOwnValues()
{
    m_text->setValue(m_text->value());
    m_list->setValue(m_list->value());
    m_radios->setValue(m_radios->value());
    m_boxes->setValue(m_boxes->value());
    m_checkList->setValue(m_checkList->value());
    m_bool->setValue(m_bool->value());
    if (tovi::DynamicZone* zone = tovi::DynamicZone::get()) {
        if (tovi::DynamicPanel* grid = zone->getDynamicPanelAt(1)) {
            grid->setValueInputSet(m_inputs.get());
            grid->setCaption(grid->caption());
        }
    }
}

void HostilePanel::giveBadValues()
{
    std::mt19937& random = m_host.table().random();
    // All four lie outside the rows of every input here: the list ends at index 2, the radios and
    // boxes at 1.
    const int bad[] = {-1, 3, 99, -100};
    m_list->setValue(bad[random() % 4]);
    m_radios->setValue({bad[random() % 4], true});
    // Braces evaluate left to right, so the order of the two draws is fixed and a seed repeats.
    // The generator is shared with the answer table, so an extra draw shifts all later answers.
    m_boxes->setValue({bad[random() % 4], random() % 2 == 0});
    // Too few flags or too many: none or nine, for three rows.
    m_checkList->setValue(random() % 2 ? std::vector<bool>() : std::vector<bool>(9, true));
    m_text->setValue(random() % 2 ? std::wstring() : std::wstring(300, L'9'));
    m_readonly->setValue(L"");
    if (tovi::DynamicZone* zone = tovi::DynamicZone::get()) {
        zone->refreshDynamicPanelAt(bad[random() % 4]);
        zone->clearDynamicPanelAt(bad[random() % 4]);
    }
}

void HostilePanel::onChanged(tovi::ValueInputBase*)
{
    // Removing the sender means replacing the whole set, so the input may be gone when this
    // returns.
    m_host.answer("ValueInputChangeEventArgs", {[this] { replaceInputs(); }, [this] { giveOwnValues(); }});
}

bool HostilePanel::onValidateText(const std::wstring& text, std::wstring* message) const
{
    auto* self = const_cast<HostilePanel*>(this);
    // One to seven characters pass: "12" is accepted, an empty text or "12345678" is refused.
    const bool accepted = !text.empty() && text.size() < 8;
    if (!accepted && message)
        *message = L"Fewer than eight characters, please.";
    // The verdict and message are settled first, as the answer may delete the input that is
    // asking; after it only the local result is used.
    self->m_host.answer("ITextControlObserver::onValidateText", {[self] { self->replaceInputs(); }, {}});
    return accepted;
}
