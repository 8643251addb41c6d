#pragma once

#include <tovi/Export.h>

#include <QString>

#include <functional>
#include <string>

/// Checks that warn and recover. Each reports through the platform with file, line and function,
/// then runs the recovery given as its last arguments (often `return`), and never aborts a host:
///
///     TOVI_CHECK(control, "buttonCtrl is nullptr", return);
///     TOVI_ASSERT(m_children.empty());
///     TOVI_FAIL(return false);        // a branch that must not be reached: assertion "false"

#define TOVI_WARN(message) ::tovi::diagnostics::warn(__FILE__, __LINE__, __func__, (message))

// Not a do-while block: a `continue` given as the recovery must act on the loop around the check.
// The switch makes each macro one statement, ended by the caller's semicolon, that may stand after
// a braceless `if` and before its `else`; it would catch a `break`, so `break` is no recovery here.
#define TOVI_CHECK(condition, message, ...)                                                                            \
    switch (0)                                                                                                         \
    case 0:                                                                                                            \
    default:                                                                                                           \
        if (!(condition)) {                                                                                            \
            TOVI_WARN(message);                                                                                        \
            __VA_ARGS__;                                                                                               \
        } else                                                                                                         \
            (void)0

#define TOVI_ASSERT(condition, ...)                                                                                    \
    switch (0)                                                                                                         \
    case 0:                                                                                                            \
    default:                                                                                                           \
        if (!(condition)) {                                                                                            \
            ::tovi::diagnostics::assertion(#condition, __FILE__, __LINE__, __func__);                                  \
            __VA_ARGS__;                                                                                               \
        } else                                                                                                         \
            (void)0

#define TOVI_FAIL(...)                                                                                                 \
    switch (0)                                                                                                         \
    case 0:                                                                                                            \
    default:                                                                                                           \
        if (true) {                                                                                                    \
            ::tovi::diagnostics::assertion("false", __FILE__, __LINE__, __func__);                                     \
            __VA_ARGS__;                                                                                               \
        } else                                                                                                         \
            (void)0

namespace tovi::diagnostics {

/// A debug warning through the platform's debug-message service.
TOVI_EXPORT void warn(const char* file, int line, const char* function, const std::string& message);
TOVI_EXPORT void warn(const char* file, int line, const char* function, const std::wstring& message);
TOVI_EXPORT void warn(const char* file, int line, const char* function, const QString& message);
inline void warn(const char* file, int line, const char* function, const char* message)
{
    warn(file, line, function, std::string(message ? message : ""));
}

/// A broken invariant: to the assertion service when assertions are on, else to its log.
TOVI_EXPORT void assertion(const char* condition, const char* file, int line, const char* function);

/// While one lives, every warning and assertion ends with " (" + what `describe` answers at that
/// moment + ")", unless it answers nothing. A reader of a file keeps one that names the place it
/// has reached, so that a mistake reported by any code the reading runs says where it is.
/// Contexts nest: the innermost one speaks. Made and destroyed in turn on one thread.
class TOVI_EXPORT Context {
public:
    explicit Context(std::function<QString()> describe);
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    QString describe() const { return m_describe(); }

private:
    std::function<QString()> m_describe;
    const Context* m_outer;
};

/// What a warning would end with now: " (" + the innermost context's answer + ")", or nothing.
TOVI_EXPORT QString currentContext();

}  // namespace tovi::diagnostics
