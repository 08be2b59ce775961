// The log laid out on the pages of one device, line by line: each line wrapped to the
// page's width, and the rows placed page after page (a wrapped line may go on on the
// next page). Where each page begins is worked out for the whole log at once, and
// cheaply: a line that surely fits on one row is not laid out for that. A page's lines
// are laid out only when the page is painted and let go afterwards, so a log of any
// length takes the memory of its text and of one page.
#pragma once

#include <QFont>
#include <QString>
#include <QTextOption>

#include <vector>

class QPainter;
class QPaintDevice;
class QPointF;
class QSizeF;
class QTextLayout;

class LogPages
{
public:
    // device gives the fonts their measures; it must outlive the pages. body: the size of
    // the part of a page that the lines take, in the device's pixels.
    LogPages(const QString &text, QPaintDevice &device, const QSizeF &body);

    int pageCount() const { return int(m_pages.size()); }
    // Paints the lines of page (counted from 0) with the body's top left corner at bodyTopLeft.
    void drawPage(QPainter &painter, int page, const QPointF &bodyTopLeft) const;

private:
    struct PageStart
    {
        qsizetype offset; // of the page's first log line in the text
        int skippedRows;  // of that line, which went on the page before
        int rows;
    };

    // The line that starts at offset, and the offset of the line after it.
    QStringView lineAt(qsizetype offset, qsizetype *next) const;
    bool surelyFitsOneRow(QStringView line) const;
    int rowCount(QStringView line) const;
    void layOut(QTextLayout &layout) const;

    QString m_text;
    QPaintDevice *m_device;
    QFont m_font;
    QTextOption m_option;
    qreal m_width;
    qreal m_lineSpacing;
    // The measures of a monospaced font, by which a line's width is known without
    // laying it out; 0 when the font is not monospaced for the characters counted.
    qreal m_advance = 0;
    qreal m_tabStop = 0;
    std::vector<PageStart> m_pages;
};
