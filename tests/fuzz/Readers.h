#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tovi::fuzz {

/// One reader of configuration files, as the fuzz targets and the replay of their kept cases
/// drive it: with any bytes as the file.
struct Reader {
    QString name;  // also the name of its fuzz target ("fuzz_" + name) and its corpus folder
    QStringList seeds;  // the shipped configuration files it reads, the fuzzer's first inputs
    void (*read)(const std::wstring& path);
};

/// Every reader of configuration files.
const std::vector<Reader>& readers();
/// The reader of that name, or null.
const Reader* readerNamed(const QString& name);

/// Writes `data` into "Input.xml" in `folder` and has `reader` read it; whatever the reader made
/// of it is taken down again.
void readBytes(const Reader& reader, const std::uint8_t* data, std::size_t size, const QString& folder);

}  // namespace tovi::fuzz
