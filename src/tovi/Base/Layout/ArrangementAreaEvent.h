#pragma once

#include <tovi/Export.h>

#include <plix/WeakPtr.h>

#include <cstdint>

namespace tovi {

class ArrangementArea;
class DesktopArrangementArea;
class Preferences;

/// News or a question that travels through a tree of arrangement areas, from its source area:
/// top-down events in pre-order, bottom-up events in post-order, until one is accepted. An event
/// lives on its sender's stack for one send.
class TOVI_EXPORT ArrangementAreaEvent {
public:
    enum class EType : std::uint16_t {
        SearchPotentialDocking = 0,
        SetOpacity = 1,
        SetDisplayUnitActivity = 2,
        CloseIsolated = 3,
        DesktopStatusChanged = 4,
        Masked = 5,
        WindowStateChanged = 6,
        PreferencesChanged = 7,
    };

    const ArrangementArea* source() const { return m_source; }
    ArrangementArea* arrangementArea() const { return m_source; }
    EType type() const { return m_type; }
    bool fromUpToDown() const { return m_fromUpToDown; }
    /// Whether somebody has answered; stops the travel.
    virtual bool accepted() const { return false; }

    /// Sends the event from its source.
    void send() { onSend(); }

protected:
    ArrangementAreaEvent(ArrangementArea* source, EType type, bool fromUpToDown);
    ArrangementAreaEvent(const ArrangementAreaEvent&) = default;
    ~ArrangementAreaEvent() = default;

    virtual void onSend();

private:
    ArrangementArea* m_source;
    EType m_type;
    bool m_fromUpToDown;
};

/// Where could a dragged pallet dock? Sent bottom-up from the desktop with the cursor's screen
/// position; the first area whose docking zone holds the point answers.
class TOVI_EXPORT SearchPotentialDockingArrangementAreaEvent : public ArrangementAreaEvent {
public:
    SearchPotentialDockingArrangementAreaEvent(ArrangementArea* source, int x, int y, int tolerance);

    bool accepted() const override { return result != nullptr; }
    /// Runs the docking-zone test at one area.
    void test(ArrangementArea* area);

    virtual bool acceptDockingHorizontal(ArrangementArea* area);
    virtual bool acceptDockingVertical(ArrangementArea* area);

    int x;
    int y;
    int tolerance;
    ArrangementArea* result = nullptr;
    /// Dock before the result (at its index) rather than after it.
    bool insertBefore = false;
};

/// Gives a whole subtree one opacity.
class TOVI_EXPORT SetOpacityArrangementAreaEvent : public ArrangementAreaEvent {
public:
    SetOpacityArrangementAreaEvent(ArrangementArea* source, float opacity);
    float opacity;
};

/// A display unit turned active or inactive.
class TOVI_EXPORT SetDisplayUnitActivityArrangementAreaEvent : public ArrangementAreaEvent {
public:
    SetDisplayUnitActivityArrangementAreaEvent(ArrangementArea* source, bool active);
    bool active;
};

/// An isolated window is about to close; a content that must keep it open clears `closable`.
class TOVI_EXPORT CloseIsolatedArrangementAreaEvent : public ArrangementAreaEvent {
public:
    CloseIsolatedArrangementAreaEvent(ArrangementArea* source, bool force);
    bool accepted() const override { return !closable; }
    bool force;
    bool closable = true;
};

/// The desktop became operative (its stage is shown) or inoperative.
class TOVI_EXPORT DesktopStatusChangedArrangementAreaEvent : public ArrangementAreaEvent {
public:
    DesktopStatusChangedArrangementAreaEvent(DesktopArrangementArea* source, bool operative);
    DesktopStatusChangedArrangementAreaEvent(const DesktopStatusChangedArrangementAreaEvent&) = default;
    bool isOperative() const { return m_operative; }

private:
    bool m_operative;
};

/// The source area was masked or unmasked.
class TOVI_EXPORT MaskedArrangementAreaEvent : public ArrangementAreaEvent {
public:
    explicit MaskedArrangementAreaEvent(ArrangementArea* source);
    MaskedArrangementAreaEvent(const MaskedArrangementAreaEvent&) = default;
    /// The source's state when asked.
    bool isMasked() const;
};

/// The main window's state changed; `states` holds its Qt window-state flags.
class TOVI_EXPORT WindowStateChangedArrangmentAreaEvent : public ArrangementAreaEvent {
public:
    WindowStateChangedArrangmentAreaEvent(DesktopArrangementArea* source, int states);
    WindowStateChangedArrangmentAreaEvent(const WindowStateChangedArrangmentAreaEvent&) = default;
    int states() const { return m_states; }

private:
    int m_states;
};

/// The preferences changed. From a desktop it also reaches its floating and isolated areas.
class TOVI_EXPORT PreferencesChangedAreaEvent : public ArrangementAreaEvent {
public:
    PreferencesChangedAreaEvent(ArrangementArea* source, const Preferences* preferences);
    PreferencesChangedAreaEvent(const PreferencesChangedAreaEvent&) = default;
    const Preferences* preferences() const { return m_preferences; }

protected:
    void onSend() override;

private:
    const Preferences* m_preferences;
};

/// Follows one area: its layout passes, the window-level events and clicks on its mask.
class TOVI_EXPORT IArrangementAreaObserver : public plix::WeakReferenceable {
public:
    IArrangementAreaObserver() = default;
    IArrangementAreaObserver(const IArrangementAreaObserver&) = default;
    IArrangementAreaObserver(IArrangementAreaObserver&&) = default;
    IArrangementAreaObserver& operator=(const IArrangementAreaObserver&) = default;
    IArrangementAreaObserver& operator=(IArrangementAreaObserver&&) = default;
    ~IArrangementAreaObserver() override = default;

    virtual void onArrangementAreaEvent(ArrangementAreaEvent*) { }
    virtual void onLayoutRefreshed(const ArrangementArea*) { }
    virtual void onClickedOnMaskOf(const ArrangementArea*) { }
};

}  // namespace tovi
