// The text of the batch script that joins the pieces back into the source file with the
// command interpreter's binary copy, and can then delete the pieces and itself.
// Every line ends with CR LF and, line end included, stays within the interpreter's
// 8191-character limit. The interpreter reads it in the console's OEM code page: 437 on
// English Windows, 850 on Western European ones. The script is in code page 850 as it
// is when every name it holds reads alike in both; in code page 850 after switching the
// interpreter to it in its first line when the names fit 850 only; else in UTF-8 after
// switching the interpreter to that.
#pragma once

#include "partora/services/language.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The longest line, in bytes with its CR LF, that the interpreter reads whole.
inline constexpr qsizetype MaxRejoinScriptLine = 8191;

// The first character of fileName that no script may hold: one that Windows forbids in
// file names (" * / : < > ? \ |) or a control character (CR and LF among them), which
// would end the name's quoting or the line and let the rest run as a command.
// Nothing when every character is safe.
std::optional<QChar> UnsafeScriptCharacter(const QString &fileName);

// A file name as the script writes it, before its encoding: in double quotes when it
// holds white space or one of &^(),;=+ (at which the interpreter would split it), and
// with every % doubled (which it would expand); else exactly as it is.
QString ScriptNameText(const QString &fileName);

class RejoinScript
{
public:
    enum class Encoding {
        CodePage850,          // names that read alike in code pages 437 and 850
        CodePage850AfterChcp, // after "@chcp 850 >nul", for names that fit code page 850 only
        Utf8,                 // after "@chcp 65001 >nul", for names code page 850 cannot hold
    };

    // The script of the pieces of sourcePath; its names must have passed
    // UnsafeScriptCharacter. With deleteFlag it deletes the pieces and itself after a
    // join that wrote the whole file, and stops at a copy that failed.
    RejoinScript(const QString &sourcePath, bool deleteFlag);

    Encoding encoding() const { return m_encoding; }

    // The encoding line when the script is in UTF-8, the five comment lines with the
    // notice in the given language, and "copy /b " without a line end.
    QByteArray header(Language language) const;
    // What lists piece n in the copy line: its name, after " + " from the second on.
    // Where the line would grow too long, the line is ended and the copy goes on in a
    // new one that appends to the joined file: copy /b film.avi + film.096 …
    QByteArray listPiece(qint64 pieceNumber);
    // The blank and the joined file's name that end the (last) copy line, with its end;
    // with the delete flag followed by the line that stops the script when the copy
    // failed (a target that cannot be overwritten keeps its old content, which the
    // length check alone could take for the join).
    QByteArray endOfCopy() const;
    // The lines that run only after a successful join: the script stops unless the joined
    // file has exactly joinedLength bytes (copy passes over a missing piece without an
    // error level), then deletes the pieces 1 to pieceCount and itself by their names.
    QByteArray deleteLines(qint64 pieceCount, qint64 joinedLength) const;

    // A file name as the script writes it (ScriptNameText), in the script's encoding.
    QByteArray fileName(const QString &name) const;

private:
    // The blank, the joined file's name and the line end that close a copy line.
    QByteArray copyLineEnd() const;
    QByteArray encoded(const QString &text) const;
    QByteArray line(const QString &text) const;

    QString m_baseName;       // film. — the pieces' and the script's names begin so
    QByteArray m_joinedName;  // the source's file name as the script writes it
    Encoding m_encoding;
    bool m_deleteFlag;
    qsizetype m_lineLength = 0; // of the copy line being written, without its end
    bool m_anyPieceListed = false;
};

inline const QByteArray RejoinScriptLineEnd = QByteArrayLiteral("\r\n");
