// The log's printout: its running text, its page set-up, and printing page by page.
#include "partora/printing/logprintout.h"

#include "partora/printing/logpages.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

QSizeF bodySize(QPagedPaintDevice &device, qreal runningHeight)
{
    return {qreal(device.width()), device.height() - runningHeight};
}

} // namespace

LogPrintout::LogPrintout(const QString &logText)
    : m_text(logText)
{
}

void LogPrintout::setRunningText(const QString &format)
{
    m_runningText = format;
}

QStringList LogPrintout::runningTextParts(int pageNumber) const
{
    // resize(3) pads a format with fewer than two "|" with empty parts and drops any part past the
    // third, so paintPage can always index 0 to 2.
    QStringList parts = m_runningText.split(u'|');
    parts.resize(3);
    // Each "%d" in each part is replaced: on page 4, "Page %d" becomes "Page 4".
    for (QString &part : parts)
        part.replace(QStringLiteral("%d"), QString::number(pageNumber));
    return parts;
}

void LogPrintout::setUpPage(QPagedPaintDevice &device)
{
    // QMarginsF takes left, top, right, bottom: 20 mm on the left and 15 mm on the other sides.
    device.setPageMargins(QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);
}

QFont LogPrintout::textFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("Courier New")});
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(9.75);
    return font;
}

QFont LogPrintout::runningTextFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(11.25);
    return font;
}

qreal LogPrintout::runningTextHeight(QPagedPaintDevice &device) const
{
    // Twice the font height: the upper half holds the text and the lower half the rule and the gap
    // before the lines. With a 50-pixel font height, 100 pixels are reserved. An empty running
    // text takes no room.
    return m_runningText.isEmpty() ? 0 : QFontMetricsF(runningTextFont(), &device).height() * 2;
}

LogPages LogPrintout::layOut(QPagedPaintDevice &device) const
{
    // The body is measured from the device at the time of the call, so margins must be set before
    // layOut for its pages to match what is painted.
    return LogPages(m_text, device, bodySize(device, runningTextHeight(device)));
}

int LogPrintout::pageCount(QPagedPaintDevice &device) const
{
    // Lays out the whole log just to count its pages.
    return layOut(device).pageCount();
}

void LogPrintout::paintPage(QPainter &painter, QPagedPaintDevice &device, const LogPages &pages, int page) const
{
    const qreal runningHeight = runningTextHeight(device);
    if (runningHeight > 0) {
        const QRectF runningArea(0, 0, device.width(), runningHeight / 2);
        // Pages are counted from 0 here, and from 1 in the running text.
        const QStringList parts = runningTextParts(page + 1);
        painter.setFont(QFont(runningTextFont(), &device));
        painter.drawText(runningArea, Qt::AlignLeft | Qt::AlignVCenter, parts[0]);
        painter.drawText(runningArea, Qt::AlignHCenter | Qt::AlignVCenter, parts[1]);
        painter.drawText(runningArea, Qt::AlignRight | Qt::AlignVCenter, parts[2]);
        // The rule sits midway in the lower half: with a height of 100, the text fills 0 to 50,
        // the rule lies at 75 and the lines begin at 100.
        const qreal ruleY = runningArea.bottom() + runningHeight / 4;
        painter.drawLine(QPointF(0, ruleY), QPointF(device.width(), ruleY));
    }
    pages.drawPage(painter, page, QPointF(0, runningHeight));
}

bool LogPrintout::print(QPagedPaintDevice &device) const
{
    const LogPages pages = layOut(device);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int page = 0; page < pages.pageCount(); ++page) {
        // Only a page after the first asks for a new one, so page 0 uses the device's current page
        // and no blank page is added.
        if (page > 0)
            device.newPage();
        paintPage(painter, device, pages, page);
    }
    // Also returns false when ending the painter fails.
    return painter.end();
}
