#include <gtest/gtest.h>

#include <QApplication>

namespace tovi::test {
void installDiagnosticGuard();
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    tovi::test::installDiagnosticGuard();
    return RUN_ALL_TESTS();
}
