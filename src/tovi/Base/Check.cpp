/*
 * Sends warnings and assertions to the platform's diagnostics, each with the innermost context's
 * text appended. Living contexts form a chain through their outer pointers, and its head is one
 * static pointer.
 */
#include <tovi/Base/Check.h>

#include <plix/Diagnostics.h>

namespace tovi::diagnostics {

namespace {

constexpr const char* kMaintainer = "tovi";

const Context*& innermost()
{
    static const Context* context = nullptr;
    return context;
}

}  // namespace

// The outer context is read here, before the body makes this one the head.
Context::Context(std::function<QString()> describe) : m_describe(std::move(describe)), m_outer(innermost())
{
    innermost() = this;
}

Context::~Context()
{
    // Contexts must die in reverse order of creation, or the head would point at a destroyed one.
    innermost() = m_outer;
}

QString currentContext()
{
    const Context* context = innermost();
    if (!context)
        return QString();
    const QString text = context->describe();
    // An answer of "row 3" becomes " (row 3)"; an empty one adds no brackets.
    return text.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(text);
}

void warn(const char* file, int line, const char* function, const std::string& message)
{
    plix::DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn(
        file, line, function, message + currentContext().toStdString(), kMaintainer);
}

void warn(const char* file, int line, const char* function, const std::wstring& message)
{
    warn(file, line, function, QString::fromStdWString(message).toStdString());
}

void warn(const char* file, int line, const char* function, const QString& message)
{
    warn(file, line, function, message.toStdString());
}

void assertion(const char* condition, const char* file, int line, const char* function)
{
    // A null condition becomes empty text, because std::string must not be built from null.
    const std::string text = std::string(condition ? condition : "") + currentContext().toStdString();
    if (plix::IsAssertEnabled())
        plix::AssertHelper::GetInstance()->Assert(text.c_str(), file, line, function);
    else
        plix::DumpAssertToLog(text.c_str(), file, line, function);
}

}  // namespace tovi::diagnostics
