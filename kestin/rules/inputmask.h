// The user masks of format 8: a template of placeholders where the user types ("?" a
// letter, "#" a digit or "-", "&" any printable character) and literals that stand fixed
// in the text. The field is edited in overwrite mode: each text position belongs to one
// mask position, the caret jumps over literals, and deleting blanks a position instead of
// closing the gap. Caret positions count from 0 (before the character with that number),
// mask and text positions from 1.
#pragma once

#include <QString>

namespace Kestin {

class InputMask
{
public:
    explicit InputMask(const QString &mask = QString());

    const QString &mask() const { return m_mask; }
    bool isEmpty() const { return m_mask.isEmpty(); }

    // A mask is usable when it has at least one placeholder.
    static bool isValidMask(const QString &mask);
    static bool isPlaceholder(QChar c);
    static bool IsMaskLetter(QChar c);

    // `count` characters of value from position `start` laid on the mask: literals at
    // their places, the value's characters at placeholders, blanks where it is too short.
    // The value unchanged when there is no mask.
    QString ApplyMask(const QString &value, int start, int count) const;
    QString ApplyMask(const QString &value) const;

    int PrevMaskPos(int caret) const;
    int NextMaskPos(int caret, qsizetype textLength) const;

    // The outcome of a character typed into a masked field.
    struct Edit
    {
        bool accepted = false;   // false: the character is dropped, nothing changes
        bool passOn = false;     // Enter and Esc: raise KeyPress and leave them to the field
        QString text;
        int caret = 0;
    };

    // Typing `character` (Backspace 8 included) with the caret at `caret` and
    // `selectionLength` characters selected from there.
    Edit type(const QString &text, int caret, int selectionLength, char16_t character,
              bool alwaysUpper) const;

private:
    // The mask character at 1-based position, or a null character beyond its end.
    QChar maskAt(int position) const;
    bool accepts(QChar maskCharacter, QChar c) const;

    QString m_mask;
};

} // namespace Kestin
