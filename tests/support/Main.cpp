#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace tovi::test {
void installDiagnosticGuard();
}

namespace {

// The tests read the library's texts as they stand, which it shows under a Chinese interface
// language. It translates some of them while it loads, before `main`, so a process started under
// another language starts itself again under this one.
const char* const kTextsAsTheyStand = "zh_CN";

void startAgainWithTheTextsAsTheyStand(char** argv)
{
    const char* language = std::getenv("LANGUAGE");
    if (language && std::strcmp(language, kTextsAsTheyStand) == 0)
        return;
    setenv("LANGUAGE", kTextsAsTheyStand, 1);
    execv("/proc/self/exe", argv);
    std::perror("could not start the tests again under a Chinese interface language");
    std::exit(EXIT_FAILURE);
}

}  // namespace

int main(int argc, char** argv)
{
    startAgainWithTheTextsAsTheyStand(argv);
    // The user's files that a test saves, such as preferences and exported pictures, go to folders
    // of the run's own.
    const QTemporaryDir userHome;
    qputenv("XDG_CONFIG_HOME", userHome.path().toUtf8());
    const QTemporaryDir userData;
    qputenv("XDG_DATA_HOME", userData.path().toUtf8());
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    tovi::test::installDiagnosticGuard();
    return RUN_ALL_TESTS();
}
