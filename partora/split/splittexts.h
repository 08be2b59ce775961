// The texts the split job shows in the window and writes to the log, in the current
// language where it has two.
#pragma once

#include <QString>
#include <QTime>

// "Quelldatei: …" with the size in whole KB; the same in both languages.
QString SourceLine(const QString &sourcePath, qint64 sourceLength);
// The step caption above the progress bar, and the status box's line for the same step.
QString CopyingCaption(const QString &pieceName, int language);
QString CopyingStatusLine(const QString &pieceName, int language);
QString PieceReplacedLine(const QString &pieceName, int language);
QString PieceWrittenLine(const QString &pieceName, int language);
QString SplitFinishedLine(int language);
QString FinishedCaption();
// Shown 3 seconds after a split ended, with the time it is shown.
QString CompletionMessage(const QTime &now, int language);
QString SourceTooSmallMessage(int language);
QString DiskFullMessage(int language);
