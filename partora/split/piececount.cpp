/*
 * The size is given in KB, hence the extra 1024; 2.5 rounds to 2.
 */
#include "partora/split/piececount.h"

#include "platform/rounding.h"

qint64 EstimatedPieceCount(qint64 sourceLength, double sizeInKB)
{
    return static_cast<qint64>(roundHalfEven(static_cast<double>(sourceLength) / sizeInKB / 1024.0));
}
