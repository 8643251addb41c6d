#pragma once

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/NotificationCenter/INotificationCenterEvent.h>

#include <cstdint>

namespace tovi {

/// A Tab pressed with modifiers (or Backtab with Shift and Control), sent on `eOutput` by the
/// desktop's key filter, which then consumes the key.
class TOVI_EXPORT CombineKeyEventArgs : public INotificationCenterEventArgs {
public:
    TOVI_CLASS_TYPE_DECLARE()

    enum ModifierState : std::int32_t {
        OtherModifiers = 0,  ///< Tab with any other combination
        Shift = 1,  ///< Tab with exactly Shift
        Control = 2,  ///< Tab with exactly Control
        Alt = 3,  ///< Tab with exactly Alt
        ShiftControl = 4,  ///< Backtab with exactly Shift and Control
        AllModifiers = 5,  ///< Tab with Qt's whole keyboard-modifier mask
    };

    CombineKeyEventArgs(std::int32_t keyValue, ModifierState keyModifier)
        : m_keyValue(keyValue), m_keyModifier(keyModifier)
    {
    }

    std::int32_t keyValue() const { return m_keyValue; }
    void setKeyValue(std::int32_t keyValue) { m_keyValue = keyValue; }
    ModifierState keyModifier() { return m_keyModifier; }
    void setKeyModifier(ModifierState keyModifier) { m_keyModifier = keyModifier; }

private:
    std::int32_t m_keyValue;
    ModifierState m_keyModifier;
};

/// Escape, Space, Return or Enter, sent on `eOutput` by the desktop's key filter. The key is
/// consumed unless a handler sets `keyEventAccept`.
class TOVI_EXPORT ProcessKeyEventArgs : public INotificationCenterEventArgs {
public:
    TOVI_CLASS_TYPE_DECLARE()

    explicit ProcessKeyEventArgs(const std::int32_t& keyValue) : m_keyValue(keyValue) { }

    std::int32_t keyValue() const { return m_keyValue; }
    void setKeyValue(std::int32_t keyValue) { m_keyValue = keyValue; }
    bool keyEventAccept() const { return m_keyEventAccept; }
    void setKeyEventAccept(bool accept) { m_keyEventAccept = accept; }

private:
    std::int32_t m_keyValue;
    bool m_keyEventAccept = false;
};

/// Asked on `eOutput` before a key press goes to the hotkeys. Key-press hotkeys stay off unless a
/// handler enables them; system hotkeys stay on unless a handler disables them.
class TOVI_EXPORT HotkeysEventArgs : public INotificationCenterEventArgs {
public:
    TOVI_CLASS_TYPE_DECLARE()

    bool keyPressHotkeyEnabled() const { return m_keyPressHotkeyEnabled; }
    void enableKeyPressHotkey(bool enable) { m_keyPressHotkeyEnabled = enable; }
    bool systemHotkeyEnabled() const { return m_systemHotkeyEnabled; }
    void enableSystemHotkey(bool enable) { m_systemHotkeyEnabled = enable; }

private:
    bool m_keyPressHotkeyEnabled = false;
    bool m_systemHotkeyEnabled = true;
};

}  // namespace tovi
