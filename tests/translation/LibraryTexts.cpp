// Starts the library as a host does and prints how it shows one of its own texts, so that a run
// under each interface language shows which table the library took: English under an English
// interface, from the table installed beside its configuration; as it stands under a Chinese one.
//     tovi_library_texts EXPECTED

#include <plix/Translator.h>

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    const QString shown = plix::TranslatorManager::Get()->Translate("ZantheraFramework", QStringLiteral("确定"));
    std::printf("%s\n", qPrintable(shown));
    return shown == QString::fromUtf8(argv[1]) ? 0 : 1;
}
