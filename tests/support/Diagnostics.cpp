/*
 * Gathers library diagnostics and Qt messages in one guard and turns the uncovered ones into gtest
 * failures. Both sources end in the same record step, which checks a text against the expected
 * fragments first and the tolerated ones next. A gtest listener empties the guard when a test
 * starts and settles the account when it ends, so announcements must be made inside the test they
 * are for. Nothing is collected until the guard has been installed.
 */
#include "support/Diagnostics.h"

#include <plix/Diagnostics.h>

#include <gtest/gtest.h>

#include <QString>

#include <vector>

namespace tovi::test {
namespace {

struct Expectation {
    std::string fragment;
    int expected = 0;
    int seen = 0;
};

/// Collects every diagnostic of the running test and, when it ends, fails it for each one that
/// was not announced.
class DiagnosticGuard : public plix::IDiagnosticSink {
public:
    static DiagnosticGuard& get()
    {
        static DiagnosticGuard guard;
        return guard;
    }

    // Starts with nothing seen, so diagnostics recorded before the announcement do not count
    // towards it.
    void expect(const std::string& fragment, int count) { m_expectations.push_back({fragment, count, 0}); }
    void tolerate(const std::string& fragment) { m_tolerated.push_back(fragment); }

    int count(const std::string& fragment) const
    {
        int found = 0;
        // Adds one for each text that contains the fragment, however often it occurs in that text.
        for (const std::string& text : m_all)
            found += text.find(fragment) != std::string::npos;
        return found;
    }

    void record(const std::string& text)
    {
        // Kept before any sorting, so that the count covers expected, tolerated and unexpected
        // texts alike.
        m_all.push_back(text);
        for (Expectation& expectation : m_expectations) {
            // A full expectation takes no more: with a count of 2, a third match goes on to later
            // expectations, then to the tolerated fragments, and fails the test if none fits.
            if (text.find(expectation.fragment) != std::string::npos && expectation.seen < expectation.expected) {
                ++expectation.seen;
                return;
            }
        }
        for (const std::string& fragment : m_tolerated) {
            if (text.find(fragment) != std::string::npos)
                return;
        }
        m_unexpected.push_back(text);
    }

    void onDiagnostic(const plix::DiagnosticRecord& diagnostic) override
    {
        if (diagnostic.kind == plix::DiagnosticRecord::Kind::Log)
            return;
        const char* kind = diagnostic.kind == plix::DiagnosticRecord::Kind::Warning ? "warning" : "assertion";
        // Gives a text such as "warning: message (file:12)", so a fragment can also match the kind
        // or the file name.
        record(std::string(kind) + ": " + diagnostic.message + " (" + diagnostic.file + ":"
            + std::to_string(diagnostic.line) + ")");
    }

    void begin()
    {
        m_expectations.clear();
        m_tolerated.clear();
        m_unexpected.clear();
        m_all.clear();
    }

    void end()
    {
        for (const std::string& text : m_unexpected)
            ADD_FAILURE() << "unexpected " << text;
        // Only shortfalls are left to report here, since surplus matches were already sorted as
        // unexpected.
        for (const Expectation& expectation : m_expectations) {
            if (expectation.seen < expectation.expected)
                ADD_FAILURE() << "expected " << expectation.expected << " diagnostic(s) containing \""
                              << expectation.fragment << "\", saw " << expectation.seen;
        }
    }

private:
    std::vector<Expectation> m_expectations;
    std::vector<std::string> m_tolerated;
    std::vector<std::string> m_unexpected;
    std::vector<std::string> m_all;
};

/// Owned by gtest's listener list, hence apart from the guard.
class GuardListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { DiagnosticGuard::get().begin(); }
    // gtest calls end events in reverse order of the listeners, so this appended one adds its
    // failures before the default printer reports the result.
    void OnTestEnd(const ::testing::TestInfo&) override { DiagnosticGuard::get().end(); }
};

void handleQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    // The category may be null, which must not reach the string concatenation.
    const char* category = context.category ? context.category : "";
    DiagnosticGuard::get().record(std::string("Qt ") + category + ": " + message.toStdString());
}

}  // namespace

void expectDiagnostic(const std::string& fragment, int count)
{
    DiagnosticGuard::get().expect(fragment, count);
}

void tolerateDiagnostic(const std::string& fragment)
{
    DiagnosticGuard::get().tolerate(fragment);
}

int diagnosticCount(const std::string& fragment)
{
    return DiagnosticGuard::get().count(fragment);
}

void installDiagnosticGuard()
{
    plix::SetDiagnosticSink(&DiagnosticGuard::get());
    qInstallMessageHandler(handleQtMessage);
    ::testing::UnitTest::GetInstance()->listeners().Append(new GuardListener);
}

}  // namespace tovi::test
