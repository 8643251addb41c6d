#pragma once

#include <string>

namespace tovi::test {

/// Announces that the running test expects a warning, an assertion or a Qt warning whose text
/// contains `fragment`, `count` times. Every diagnostic that no announcement covers fails the
/// test, and so does an announced one that never came.
void expectDiagnostic(const std::string& fragment, int count = 1);

/// Lets the running test produce any number of diagnostics containing `fragment`, for
/// platform messages whose count the test cannot know (an offscreen window refusing to raise).
void tolerateDiagnostic(const std::string& fragment);

/// How many diagnostics containing `fragment` the running test has seen so far.
int diagnosticCount(const std::string& fragment);

}  // namespace tovi::test

#define TOVI_EXPECT_WARNING(fragment) ::tovi::test::expectDiagnostic(fragment)
