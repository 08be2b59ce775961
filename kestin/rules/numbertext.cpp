// Whole numbers written as field texts.
#include "kestin/rules/numbertext.h"

namespace Kestin {

QString NumText(qint64 value, bool zeroAsText)
{
    if (value != 0)
        return QString::number(value);
    return zeroAsText ? QStringLiteral("0") : QString();
}

QString ZeroPad(qint64 n, int width)
{
    return NumText(n, true).rightJustified(width, u'0');
}

} // namespace Kestin
