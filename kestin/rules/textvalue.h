// The numbers the input control reads from texts: the number at the start of a text,
// exponent included (platform/leadingnumber.h), and its whole value.
#pragma once

#include "platform/leadingnumber.h"

#include <QString>

#include <optional>

namespace Kestin {

// The numeric value of the number at the start of text; "1e3" is 1000.
double TextValue(const QString &text);

// The whole value of a text: TextValue rounded half to even, or nothing when the
// result does not fit Int.
template<typename Int>
std::optional<Int> WholeValue(const QString &text);

extern template std::optional<qint16> WholeValue<qint16>(const QString &);
extern template std::optional<qint32> WholeValue<qint32>(const QString &);

} // namespace Kestin
