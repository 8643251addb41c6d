#include "XmlAttributes.h"

#include <tovi/Base/Check.h>

namespace tovi {

int integerOf(const QString& text, bool* ok)
{
    bool isInteger = false;
    const qlonglong value = text.toLongLong(&isInteger, 10);
    bool isNumber = isInteger;
    if (!isInteger)
        text.toDouble(&isNumber);  // too many digits for any integer, a fraction or an exponent
    const bool inRange = isInteger && value >= -kLargestNumber && value <= kLargestNumber;
    TOVI_CHECK(inRange || !isNumber,
        QStringLiteral("%1 is no whole number from -%2 to %2: read as 0!").arg(text.left(40)).arg(kLargestNumber));
    if (ok)
        *ok = inRange;
    return inRange ? static_cast<int>(value) : 0;
}

}  // namespace tovi
