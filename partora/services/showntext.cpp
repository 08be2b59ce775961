/*
 * Makes outside text safe to put into a line by replacing each character that could break or forge
 * it, then returning the copy.
 */
#include "partora/services/showntext.h"

#include <QDir>

QString ShownText(QString text)
{
    for (QChar &c : text) {
        // A line feed (0x0A) becomes U+240A and a tab (0x09) becomes U+2409.
        if (c.unicode() < 0x20)
            c = QChar(0x2400 + c.unicode()); // the control pictures
        else if (c.unicode() == 0x7f)
            c = QChar(0x2421); // ␡
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
                 || c.category() == QChar::Separator_Paragraph) // a viewer breaks the line there
            c = QChar::ReplacementCharacter;
    }
    return text;
}

QString ShownPath(const QString &path)
{
    return ShownText(QDir::toNativeSeparators(path));
}
