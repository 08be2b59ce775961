// The estimated number of pieces, as the split job and the piece-limit rule compute
// it: length ÷ size in KB ÷ 1024, rounded to the nearest whole number, halves to even.
// It can be one lower than the real count, which is the length divided and rounded up.
#pragma once

#include <QtGlobal>

qint64 EstimatedPieceCount(qint64 sourceLength, double sizeInKB);
