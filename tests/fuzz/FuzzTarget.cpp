// A libFuzzer target for one configuration reader, named by TOVI_FUZZ_READER when it is built.
//     LSAN_OPTIONS=suppressions=scripts/lsan.supp \
//     fuzz_Layout -dict=tests/fuzz/xml.dict -max_len=8192 -max_total_time=600 -timeout=10 NEW tests/fuzz/corpus/Layout
// Without the suppressions the first input stops the run on a leak inside fontconfig.
// New cases worth keeping are merged in with -merge=1 tests/fuzz/corpus/Layout NEW.

#include "Readers.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

QTemporaryDir* folder = nullptr;

void quiet(QtMsgType, const QMessageLogContext&, const QString&) { }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Every broken file is reported as a warning: thousands a second, which say nothing here.
    qInstallMessageHandler(quiet);
    new QApplication(*argc, *argv);
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const tovi::fuzz::Reader* reader = tovi::fuzz::readerNamed(QStringLiteral(TOVI_FUZZ_READER));
    if (!reader)
        std::abort();
    tovi::fuzz::readBytes(*reader, data, size, folder->path());
    return 0;
}
