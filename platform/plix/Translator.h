#pragma once

#include <plix/Export.h>

#include <QString>

#include <memory>
#include <string>
#include <vector>

class QTranslator;

namespace plix {

/// The shown texts of the process. Works before `main` and before the application object; a text
/// that no loaded table knows comes back unchanged. Backed by Qt's translator files, loaded when it
/// is first used, so that texts translated while the library loads come out right too.
///
/// The shown texts are Chinese as they stand. When the interface language of the process
/// environment (as the LANGUAGE, LC_ALL, LC_MESSAGES or LANG variables tell Qt) is another, the
/// manager loads the library's own table for that language, "tovi_<language>.qm", or "tovi_en.qm"
/// when there is none, from "translations/" in the product's folder (the nearest "share/tovi/" at or
/// above the executable, else above the library; see `drox::DroxFilePathUtils::GetConfigPath`).
/// Then every table (.qm) in the "translations" folder beside the executable, the host's own, which
/// win over the library's. A table loaded or added later wins over those before it.
class PLIX_EXPORT TranslatorManager {
public:
    static TranslatorManager* Get();

    /// Loads a compiled translation table (.qm); answers false when it cannot be read.
    bool Load(const QString& fileName);
    /// Adds a table that the caller has loaded; the manager does not own it.
    void Add(const QTranslator* translator);
    void Remove(const QTranslator* translator);

    QString Translate(const char* context, const QString& text) const;
    std::wstring Translate(const char* context, const std::wstring& text) const;

private:
    TranslatorManager();
    ~TranslatorManager();

    std::vector<std::unique_ptr<QTranslator>> m_owned;
    std::vector<const QTranslator*> m_tables;
};

}  // namespace plix
