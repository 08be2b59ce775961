// The text of the batch script that joins the pieces back into the source file with
// the command interpreter's binary copy. Lines end with CR LF, in the locale's encoding.
#pragma once

#include "partora/services/language.h"

#include <QByteArray>
#include <QString>

// The five comment lines and the start of the copy line, "copy /b ", without a line end.
QByteArray RejoinScriptHeader(Language language);

// A file name as the copy line writes it: in double quotes when it holds a blank or one
// of &^(),;= (which the interpreter would split at), and with every % doubled (which it
// would expand); any other name exactly as it is.
QByteArray RejoinScriptFileName(const QString &fileName);

// The lines that delete the pieces and the script after joining. The "*.1*" line comes
// only when more than 100 pieces are expected.
QByteArray RejoinScriptDeleteLines(qint64 estimatedCount);

inline const QByteArray RejoinScriptLineEnd = QByteArrayLiteral("\r\n");
