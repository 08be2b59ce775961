// Reading the number at the start of a text.
#include "kestin/rules/textvalue.h"

#include "platform/rounding.h"

namespace Kestin {

double TextValue(const QString &text)
{
    return LeadingNumberValue(text, Exponent::Read);
}

template<typename Int>
std::optional<Int> WholeValue(const QString &text)
{
    return roundHalfEvenTo<Int>(TextValue(text));
}

template std::optional<qint16> WholeValue<qint16>(const QString &);
template std::optional<qint32> WholeValue<qint32>(const QString &);

} // namespace Kestin
