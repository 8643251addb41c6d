#pragma once

#include <tovi/Base/InputControls/InputControl.h>

#include <plix/OwnerPtr.h>

#include <string>

namespace tovi {

class Info;

/// The handler of a text field: it keeps the text and hears each change once, whichever item it
/// came from. The control never deletes it.
class TOVI_EXPORT ITextControlHandler : public IInputControlHandler {
public:
    virtual void onTextChanged(const std::wstring& text) = 0;

protected:
    ~ITextControlHandler() = default;
};

/// The validator of a text control. The control refers to it weakly; it may die first.
class TOVI_EXPORT ITextControlObserver : public plix::WeakReferenceable {
public:
    ITextControlObserver() = default;
    ITextControlObserver(const ITextControlObserver&) = default;
    ITextControlObserver(ITextControlObserver&&) = default;
    ITextControlObserver& operator=(const ITextControlObserver&) = default;
    ITextControlObserver& operator=(ITextControlObserver&&) = default;
    ~ITextControlObserver() override;

    /// Whether `text` is acceptable; on refusal it may write the reason into `message`.
    virtual bool onValidateText(const std::wstring& text, std::wstring* message) const;
};

/// The mix-in of a text item: `onTextChanged` brings text set on the other items that show the
/// field, never the item's own.
class TOVI_EXPORT TextControlAdpatation : public InputControlAdaptation {
public:
    void onVisibilityChanged(bool) override { }
    void onSelectionChanged(bool) override { }
    virtual void onTextChanged(const std::wstring& text) = 0;

protected:
    TextControlAdpatation();
    ~TextControlAdpatation() override = default;
};

/// A text field shared by the items that show it, with an optional validator. Keeps no text.
class TOVI_EXPORT TextControl : public InputControl {
public:
    static const EItemType Type;

    TextControl(ITextControlHandler* handler, bool readonly, plix::OwnerPtr<Info>& info);
    TextControl(ITextControlHandler* handler, bool readonly, plix::OwnerPtr<Info>&& info);
    ~TextControl() override;

    bool readonly() const { return m_readonly; }
    const Info* info() const { return m_info.get(); }
    /// The validator while it lives; null when none was set or it has died.
    ITextControlObserver* observer() const { return m_observer.get(); }
    void setObserver(ITextControlObserver* observer) { m_observer = observer; }
    /// The validator's answer; true without one.
    bool validateText(const std::wstring& text, std::wstring* message) const;

    void setText(const std::wstring& text, const TextControlAdpatation* source);

private:
    bool m_readonly;
    plix::OwnerPtr<Info> m_info;
    plix::WeakPtr<ITextControlObserver> m_observer;
};

}  // namespace tovi
