// The user masks of format 8.
#include "kestin/rules/inputmask.h"

#include "kestin/rules/formatrules.h"

#include <algorithm>

namespace Kestin {

InputMask::InputMask(const QString &mask)
    : m_mask(mask)
{
}

bool InputMask::isPlaceholder(QChar c)
{
    return c == u'?' || c == u'#' || c == u'&';
}

bool InputMask::isValidMask(const QString &mask)
{
    // An empty mask, or one of literals only, is not valid.
    return std::any_of(mask.begin(), mask.end(), isPlaceholder);
}

bool InputMask::IsMaskLetter(QChar c)
{
    static const QString accented = QStringLiteral("ÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛßÄÖÜ ");
    const QChar capital = c.toUpper();
    // Matches A to Z in either case and the listed accented capitals, with their small forms
    // through toUpper. The blank also counts as a letter.
    return (capital >= u'A' && capital <= u'Z') || (!capital.isNull() && accented.contains(capital));
}

QChar InputMask::maskAt(int position) const
{
    return position >= 1 && position <= m_mask.size() ? m_mask[position - 1] : QChar();
}

QString InputMask::ApplyMask(const QString &value, int start, int count) const
{
    if (m_mask.isEmpty())
        return value;
    const QString m = m_mask.mid(start - 1, count);
    // Value and mask are read at the same positions, so a value character that falls on a literal
    // is dropped. Example: mask "##.##" with value "12" gives "12.  ".
    const QString v = value.mid(start - 1, count);
    QString out;
    // Positions beyond the end of the mask add nothing.
    for (qsizetype i = 0; i < m.size(); ++i) {
        if (!isPlaceholder(m[i]))
            out += m[i];
        else
            out += i < v.size() ? v[i] : QChar(u' ');
    }
    return out;
}

QString InputMask::ApplyMask(const QString &value) const
{
    return ApplyMask(value, 1, static_cast<int>(m_mask.size()));
}

int InputMask::NextMaskPos(int caret, qsizetype textLength) const
{
    if (m_mask.isEmpty())
        return std::min(caret + 1, static_cast<int>(textLength));
    if (caret >= m_mask.size())
        return caret;
    // The search starts one past the character right of the caret and stops before the next
    // placeholder. With "##.##", caret 1 skips the dot and gives 3.
    for (int position = caret + 2; position <= m_mask.size(); ++position)
        if (isPlaceholder(maskAt(position)))
            return position - 1;
    return static_cast<int>(m_mask.size());
}

int InputMask::PrevMaskPos(int caret) const
{
    if (m_mask.isEmpty())
        return std::max(caret - 1, 0);
    if (caret <= 0)
        return caret;
    // Searches backwards from the character left of the caret and stops before the placeholder
    // found; 0 when there is none.
    for (int position = std::min(caret, static_cast<int>(m_mask.size())); position >= 1; --position)
        if (isPlaceholder(maskAt(position)))
            return position - 1;
    return 0;
}

bool InputMask::accepts(QChar k, QChar c) const
{
    if (k == u'?')
        return IsMaskLetter(c);
    if (k == u'#')
        return (c >= u'0' && c <= u'9') || c == u'-';
    if (k == u'&') {
        // Printable characters only: no C0 or C1 controls and no DEL. Beyond the old
        // 8-bit code page every printable character counts.
        return c.unicode() >= 32 && c.unicode() != 127 && c.category() != QChar::Other_Control;
    }
    // A literal accepts only itself; past the mask's end, the null character accepts nothing.
    return !k.isNull() && c == k;
}

InputMask::Edit InputMask::type(const QString &text, int caret, int selectionLength,
                                char16_t character, bool alwaysUpper) const
{
    const int p = caret;
    const int length = selectionLength;
    QChar c(character);
    const bool backspace = character == KeyAscii::Backspace;
    const bool enterOrEscape = character == KeyAscii::Enter || character == KeyAscii::Escape;
    const QChar k = maskAt(p + 1);
    // The character is checked against the mask position right of the caret. A refused one returns
    // the default Edit, which is not accepted.
    if (!enterOrEscape && !backspace && !accepts(k, alwaysUpper ? c.toUpper() : c))
        return {};
    if (alwaysUpper)
        c = c.toUpper();

    Edit edit;
    edit.accepted = true;
    edit.text = text;
    edit.caret = p;
    if (enterOrEscape) {
        edit.passOn = true;
        return edit;
    }
    // Typing a literal's own character only moves the caret past it.
    if (!isPlaceholder(k) && !backspace) {
        edit.caret = NextMaskPos(p, text.size());
        return edit;
    }
    QString s = text;
    if (length > 0)
        s.replace(p, length, ApplyMask(QString(), p + 1, length));
    if (!backspace || length == 0) {
        s = ApplyMask(s);
        if (!backspace) {
            s[p] = c;
        } else if (p > 0) {
            // Blanks the placeholder left of the caret, or the one before it when a literal stands
            // there.
            const int q = isPlaceholder(maskAt(p)) ? p : PrevMaskPos(p) + 1;
            s[q - 1] = u' ';
        }
    }
    edit.text = ApplyMask(s);
    edit.caret = backspace ? PrevMaskPos(p) : NextMaskPos(p, edit.text.size());
    return edit;
}

} // namespace Kestin
