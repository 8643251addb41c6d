#pragma once

#include <string>

namespace tovi::test {

/// Announces that the running test expects a warning, an assertion or a Qt warning whose text
/// contains `fragment`, `count` times. Every diagnostic that no announcement covers fails the
/// test, and so does an announced one that never came.
void expectDiagnostic(const std::string& fragment, int count = 1);

/// How many diagnostics containing `fragment` the running test has seen so far.
int diagnosticCount(const std::string& fragment);

}  // namespace tovi::test

#define TOVI_EXPECT_WARNING(fragment) ::tovi::test::expectDiagnostic(fragment)
