#include "AppearanceSetting.h"

#include <QApplication>
#include <QFontDatabase>

namespace tovi {

namespace {

QString firstFamilyOf(int id)
{
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

}  // namespace

void AppearanceSetting::addFontFamilyId(int id)
{
    const QString family = firstFamilyOf(id);
    if (family.isEmpty() || s_fontFamily.find(family.toStdWString()) != std::wstring::npos)
        return;
    if (!s_fontFamily.empty())
        s_fontFamily += L',';
    s_fontFamily += family.toStdWString();
    setFontFamily();
}

void AppearanceSetting::setFontFamilyId(int id)
{
    const QString family = firstFamilyOf(id);
    if (family.isEmpty())
        return;
    s_fontFamily = family.toStdWString();
    setFontFamily();
}

// The default family wins wherever it is installed; elsewhere the whole list is one family text,
// which Qt tries name by name.
void AppearanceSetting::setFontFamily()
{
    QFont font = QApplication::font();
    font.setFamily(QString::fromStdWString(s_defaultFontFamily));
    if (!QFontDatabase().families().contains(font.family()))
        font.setFamily(QString::fromStdWString(s_fontFamily));
    QApplication::setFont(font);
}

}  // namespace tovi
