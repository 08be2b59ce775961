// Laying the log out line by line in pages and painting them.
#include "partora/printing/logprintout.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace {

// Wide enough for the log's tab after its time stamp to line the texts up.
constexpr int TabStopCharacters = 8;
constexpr qreal ReferenceDpi = 96;

// The log's lines laid out for a page body: each wrapped to the body's width, and the
// lines placed page after page. A wrapped log line may go on on the next page.
class LaidOutLines
{
public:
    LaidOutLines(const QString &text, QPagedPaintDevice &device, const QSizeF &body)
    {
        const QFont font(LogPrintout::textFont(), &device);
        const QFontMetricsF metrics(font, &device);
        const qreal lineSpacing = metrics.lineSpacing();
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Text layout counts tab stops in pixels of a 96 DPI screen, whatever the device.
        option.setTabStopDistance(metrics.horizontalAdvance(QLatin1Char(' ')) * TabStopCharacters * ReferenceDpi
                                  / device.logicalDpiY());

        static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
        QStringList lines = text.split(lineEnd);
        if (lines.size() > 1 && lines.constLast().isEmpty())
            lines.removeLast(); // the line end of the last line starts no line of its own
        m_pages.emplaceBack();
        qreal y = 0;
        for (const QString &line : lines) {
            auto &layout = m_layouts.emplace_back(std::make_unique<QTextLayout>(line, font, &device));
            layout->setTextOption(option);
            layout->beginLayout();
            for (QTextLine row = layout->createLine(); row.isValid(); row = layout->createLine()) {
                row.setLineWidth(body.width());
                if (y > 0 && y + lineSpacing > body.height()) {
                    m_pages.emplaceBack();
                    y = 0;
                }
                row.setPosition(QPointF(0, 0));
                m_pages.last().append({row, y});
                y += lineSpacing;
            }
            layout->endLayout();
        }
    }

    int pageCount() const { return int(m_pages.size()); }

    void drawPage(QPainter &painter, int page, const QPointF &bodyTopLeft) const
    {
        for (const Placed &placed : m_pages.at(page))
            placed.row.draw(&painter, bodyTopLeft + QPointF(0, placed.y));
    }

private:
    struct Placed
    {
        QTextLine row;
        qreal y;
    };

    std::vector<std::unique_ptr<QTextLayout>> m_layouts;
    QList<QList<Placed>> m_pages;
};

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
    QStringList parts = m_runningText.split(u'|');
    parts.resize(3);
    for (QString &part : parts)
        part.replace(QStringLiteral("%d"), QString::number(pageNumber));
    return parts;
}

void LogPrintout::setUpPage(QPagedPaintDevice &device)
{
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
    return m_runningText.isEmpty() ? 0 : QFontMetricsF(runningTextFont(), &device).height() * 2;
}

int LogPrintout::pageCount(QPagedPaintDevice &device) const
{
    return LaidOutLines(m_text, device, bodySize(device, runningTextHeight(device))).pageCount();
}

bool LogPrintout::print(QPagedPaintDevice &device) const
{
    const qreal runningHeight = runningTextHeight(device);
    const LaidOutLines lines(m_text, device, bodySize(device, runningHeight));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRectF runningArea(0, 0, device.width(), runningHeight / 2);
    for (int page = 0; page < lines.pageCount(); ++page) {
        if (page > 0)
            device.newPage();
        if (runningHeight > 0) {
            const QStringList parts = runningTextParts(page + 1);
            painter.setFont(QFont(runningTextFont(), &device));
            painter.drawText(runningArea, Qt::AlignLeft | Qt::AlignVCenter, parts[0]);
            painter.drawText(runningArea, Qt::AlignHCenter | Qt::AlignVCenter, parts[1]);
            painter.drawText(runningArea, Qt::AlignRight | Qt::AlignVCenter, parts[2]);
            const qreal ruleY = runningArea.bottom() + runningHeight / 4;
            painter.drawLine(QPointF(0, ruleY), QPointF(device.width(), ruleY));
        }
        lines.drawPage(painter, page, QPointF(0, runningHeight));
    }
    return painter.end();
}
