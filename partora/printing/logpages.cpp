// Page breaks for the whole log, and the lines of one page laid out when it is painted.
#include "partora/printing/logpages.h"

#include "partora/printing/logprintout.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace {

// Wide enough for the log's tab after its time stamp to line the texts up.
constexpr int TabStopCharacters = 8;
constexpr qreal ReferenceDpi = 96;

// Characters that a monospaced font of the log draws one advance wide: those of
// Latin-1 that are no control characters. Anything else may come from a fallback font.
bool singleAdvance(QChar c)
{
    const char16_t code = c.unicode();
    return (code >= 0x20 && code < 0x7f) || (code >= 0xa0 && code <= 0xff);
}

} // namespace

LogPages::LogPages(const QString &text, QPaintDevice &device, const QSizeF &body)
    : m_text(text)
    , m_device(&device)
    , m_font(LogPrintout::textFont(), &device)
    , m_width(body.width())
{
    const QFontMetricsF metrics(m_font, &device);
    m_lineSpacing = metrics.lineSpacing();
    m_option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const qreal space = metrics.horizontalAdvance(QLatin1Char(' '));
    m_tabStop = space * TabStopCharacters;
    // Text layout counts tab stops in pixels of a 96 DPI screen, whatever the device.
    m_option.setTabStopDistance(m_tabStop * ReferenceDpi / device.logicalDpiY());
    const bool monospaced = std::ranges::all_of(QStringLiteral("iWm.äß"), [&](QChar c) {
        return metrics.horizontalAdvance(c) == space;
    });
    m_advance = monospaced ? space : 0;

    // The rows placed as a full layout places them, one after the other.
    m_pages.push_back({0, 0, 0});
    qreal y = 0;
    qsizetype next = 0;
    for (qsizetype offset = 0; offset < m_text.size() || (offset == 0 && m_text.isEmpty()); offset = next) {
        const int rows = rowCount(lineAt(offset, &next));
        for (int row = 0; row < rows; ++row) {
            if (y > 0 && y + m_lineSpacing > body.height()) {
                m_pages.push_back({offset, row, 0});
                y = 0;
            }
            ++m_pages.back().rows;
            y += m_lineSpacing;
        }
        if (m_text.isEmpty())
            break; // the one empty line of an empty log
    }
}

QStringView LogPages::lineAt(qsizetype offset, qsizetype *next) const
{
    const QStringView rest = QStringView(m_text).mid(offset);
    qsizetype length = 0;
    while (length < rest.size() && rest[length] != u'\n' && rest[length] != u'\r')
        ++length;
    qsizetype end = length;
    if (end < rest.size())
        end += rest.mid(end).startsWith(u"\r\n") ? 2 : 1;
    *next = offset + end;
    return rest.first(length);
}

// Measured as the layout would measure it, with a character to spare for the rounding
// of tab positions: a line that fits so is sure to give one row.
bool LogPages::surelyFitsOneRow(QStringView line) const
{
    if (m_advance <= 0)
        return false;
    qreal x = 0;
    for (const QChar c : line) {
        if (c == u'\t')
            x = (std::floor(x / m_tabStop) + 1) * m_tabStop;
        else if (singleAdvance(c))
            x += m_advance;
        else
            return false;
    }
    return x + m_advance <= m_width;
}

void LogPages::layOut(QTextLayout &layout) const
{
    layout.setTextOption(m_option);
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
        row.setLineWidth(m_width);
        row.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
}

int LogPages::rowCount(QStringView line) const
{
    if (surelyFitsOneRow(line))
        return 1;
    QTextLayout layout(line.toString(), m_font, m_device);
    layOut(layout);
    return layout.lineCount();
}

void LogPages::drawPage(QPainter &painter, int page, const QPointF &bodyTopLeft) const
{
    const PageStart &start = m_pages.at(page);
    int skip = start.skippedRows;
    int left = start.rows;
    qreal y = 0;
    for (qsizetype offset = start.offset, next = 0; left > 0; offset = next) {
        QTextLayout layout(lineAt(offset, &next).toString(), m_font, m_device);
        layOut(layout);
        for (int row = skip; row < layout.lineCount() && left > 0; ++row, --left) {
            layout.lineAt(row).draw(&painter, bodyTopLeft + QPointF(0, y));
            y += m_lineSpacing;
        }
        skip = 0;
    }
}
