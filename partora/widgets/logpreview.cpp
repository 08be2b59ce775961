// The preview's pages: where each stands, which are in view, and painting those.
#include "partora/widgets/logpreview.h"

#include "partora/printing/logprintout.h"

#include <QPainter>
#include <QPrinter>
#include <QScrollBar>

#include <cmath>

namespace {

// Room around the pages and between them, in screen pixels.
constexpr int Margin = 10;
constexpr int Gap = 10;
// Rows of pages before and after the view whose pictures are kept for scrolling back.
constexpr int KeptRows = 2;

} // namespace

// The preview keeps references to the printout and the printer, so both must outlive it.
LogPreview::LogPreview(const LogPrintout &printout, QPrinter &printer, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_printout(printout)
    , m_printer(printer)
{
    // The dark background shows in the margins and gaps around the white pages.
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    updatePreview();
}

LogPreview::~LogPreview() = default;

int LogPreview::pageCount() const
{
    // Before a layout exists there are no pages, and the count is 0.
    return m_pages ? m_pages->pageCount() : 0;
}

int LogPreview::currentPage() const
{
    return m_shownPage;
}

void LogPreview::updatePreview()
{
    // The printout is laid out again for the printer's current settings. The cached pictures show
    // the old layout, so they are dropped.
    m_pages.emplace(m_printout.layOut(m_printer));
    m_rendered.clear();
    relayout();
    // The page in view is kept where possible. A page count of 0 still asks for page 1, which the
    // clamp then turns into 0.
    setCurrentPage(std::max(1, m_shownPage));
}

void LogPreview::setCurrentPage(int page)
{
    // The range is 1 to pageCount, or 0 to 0 when there are no pages. For example, with 5 pages a
    // request for 7 gives 5 and a request for 0 gives 1.
    page = std::clamp(page, std::min(1, pageCount()), pageCount());
    // Set before the scroll, which would otherwise take the page at its new position
    // for the one in view; in two pages side by side that is the left one.
    const bool changed = page != m_shownPage;
    m_shownPage = page;
    if (page > 0) {
        // While this flag is set, scrollContentsBy only repaints and does not replace m_shownPage
        // with its own guess of the page in view.
        m_settingPage = true;
        // Pages are numbered from 1 here and pageRect counts from 0. The scroll puts the page's
        // top Margin below the top of the view. For example, with a single column and a page
        // height of 500, page 3 is in row 2 with its top at 10 + 2 × 510 = 1030, so the value is
        // 1020, which the scroll bar limits to its range.
        verticalScrollBar()->setValue(qRound(pageRect(page - 1).top()) - Margin);
        m_settingPage = false;
    }
    if (changed)
        emit previewChanged();
}

void LogPreview::setViewMode(ViewMode mode)
{
    if (mode == m_viewMode)
        return;
    m_viewMode = mode;
    // The page is read before relayout, which changes the zoom and every page position, and is
    // scrolled to again afterwards.
    const int page = m_shownPage;
    relayout();
    setCurrentPage(page);
}

void LogPreview::fitToWidth()
{
    setZoomMode(FitToWidth);
}

void LogPreview::fitInView()
{
    setZoomMode(FitInView);
}

void LogPreview::setZoomMode(ZoomMode mode)
{
    if (mode == m_zoomMode)
        return;
    m_zoomMode = mode;
    const int page = m_shownPage;
    relayout();
    setCurrentPage(page);
}

int LogPreview::columns() const
{
    return m_viewMode == FacingPagesView ? 2 : 1;
}

QSizeF LogPreview::pageSize() const
{
    // The whole sheet, margins included, is measured in printer pixels and scaled by the zoom.
    return QSizeF(m_printer.pageLayout().fullRectPixels(m_printer.resolution()).size()) * m_zoom;
}

QRectF LogPreview::pageRect(int page) const
{
    const QSizeF size = pageSize();
    // The page index counts from 0. For example, in the facing view index 3 is row 1, column 1.
    const int row = page / columns();
    const int column = page % columns();
    const qreal contentWidth = 2 * Margin + columns() * size.width() + (columns() - 1) * Gap;
    // Content narrower than the view is centred. Wider content starts at 0, and the horizontal
    // scroll bar covers the rest.
    const qreal left = std::max<qreal>(0, (viewport()->width() - contentWidth) / 2);
    return {QPointF(left + Margin + column * (size.width() + Gap), Margin + row * (size.height() + Gap)), size};
}

void LogPreview::relayout()
{
    const QSizeF paper = m_printer.pageLayout().fullRectPixels(m_printer.resolution()).size();
    const QSize view = viewport()->size();
    // The zoom lets all columns, with their gaps and both margins, fill the view's width. For
    // example, a view 820 pixels wide with one column and a sheet 4000 printer pixels wide gives
    // (820 − 20) / 4000 = 0.2.
    const qreal widthZoom = (view.width() - 2 * Margin - (columns() - 1) * Gap) / (columns() * paper.width());
    const qreal heightZoom = (view.height() - 2 * Margin) / paper.height();
    // Fit-in-view takes the smaller of the two zooms, so the whole page fits. The 0.01 floor keeps
    // a tiny view from giving a zero or negative zoom.
    m_zoom = std::max(0.01, m_zoomMode == FitToWidth ? widthZoom : std::min(widthZoom, heightZoom));
    m_rendered.clear();

    const QSizeF size = pageSize();
    // The number of rows is rounded up. For example, 5 pages in two columns need 3 rows.
    const int rows = (pageCount() + columns() - 1) / columns();
    const qreal contentHeight = 2 * Margin + rows * size.height() + std::max(0, rows - 1) * Gap;
    const qreal contentWidth = 2 * Margin + columns() * size.width() + (columns() - 1) * Gap;
    // The scroll range is how far the content reaches beyond the view. One page-step moves by a
    // whole row.
    verticalScrollBar()->setRange(0, std::max(0, qCeil(contentHeight) - view.height()));
    verticalScrollBar()->setPageStep(std::max(1, qRound(size.height() + Gap)));
    verticalScrollBar()->setSingleStep(std::max(1, view.height() / 20));
    horizontalScrollBar()->setRange(0, std::max(0, qCeil(contentWidth) - view.width()));
    horizontalScrollBar()->setPageStep(std::max(1, view.width()));
    viewport()->update();
}

QImage LogPreview::renderedPage(int page)
{
    // The cache key is the page index counted from 0, as paintEvent passes it.
    if (const auto found = m_rendered.constFind(page); found != m_rendered.constEnd())
        return *found;
    const qreal ratio = devicePixelRatioF();
    // The picture has the screen's device pixel ratio, so it stays sharp on high-density screens.
    QImage image((pageSize() * ratio).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // The picture claims the printer's resolution, so that the fonts, which are measured
    // for the printer, keep their printed size; the painter scales the page down to it.
    const int dotsPerMeter = qRound(m_printer.resolution() / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.scale(m_zoom * ratio, m_zoom * ratio);
        const QPageLayout layout = m_printer.pageLayout();
        const int resolution = m_printer.resolution();
        // The offset of the printable area within the sheet moves the printout's origin to where
        // its margin starts.
        painter.translate(layout.paintRectPixels(resolution).topLeft() - layout.fullRectPixels(resolution).topLeft());
        m_printout.paintPage(painter, m_printer, *m_pages, page);
    }
    // With the ratio set, drawImage places the picture at its logical size.
    image.setDevicePixelRatio(ratio);
    m_rendered.insert(page, image);
    return image;
}

void LogPreview::paintEvent(QPaintEvent *)
{
    // With no pages, only the viewport's own background fill shows.
    if (pageCount() == 0)
        return;
    QPainter painter(viewport());
    const QPointF scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const qreal rowHeight = pageSize().height() + Gap;
    const int lastRow = (pageCount() - 1) / columns();
    // Rows are found from the scroll offset, and both ends are clamped to the rows that exist. For
    // example, with rows 510 high, a scroll of 1500 and a view 600 high, rows 2 to 4 are painted.
    const int firstVisible = std::clamp(int(std::floor((scrolled.y() - Margin) / rowHeight)), 0, lastRow);
    const int lastVisible =
        std::clamp(int(std::floor((scrolled.y() + viewport()->height() - Margin) / rowHeight)), 0, lastRow);
    for (int row = firstVisible; row <= lastVisible; ++row) {
        // The last row of the facing view can hold a single page.
        for (int page = row * columns(); page < std::min(pageCount(), (row + 1) * columns()); ++page) {
            const QRectF place = pageRect(page).translated(-scrolled);
            // The shadow is drawn first, 3 pixels to the right and down, so it shows only beside
            // and below the page.
            painter.fillRect(place.translated(3, 3), palette().shadow());
            painter.drawImage(place.topLeft(), renderedPage(page));
        }
    }
    // Pages far from the view go; they are painted again should they come back.
    const int firstKept = (firstVisible - KeptRows) * columns();
    const int lastKept = (lastVisible + KeptRows + 1) * columns() - 1;
    m_rendered.removeIf([&](const auto &entry) { return entry.key() < firstKept || entry.key() > lastKept; });
}

void LogPreview::resizeEvent(QResizeEvent *event)
{
    // The zoom depends on the viewport's size, so every resize lays the pages out again and
    // returns to the same page.
    QAbstractScrollArea::resizeEvent(event);
    const int page = m_shownPage;
    relayout();
    setCurrentPage(page);
}

void LogPreview::scrollContentsBy(int, int)
{
    // paintEvent reads the scroll values itself, so every scroll needs a full repaint.
    viewport()->update();
    if (m_settingPage || pageCount() == 0)
        return;
    // The page in view is the first one whose row reaches into the view's upper half.
    const qreal rowHeight = pageSize().height() + Gap;
    // middle is the view's centre line, measured from the top of the first row.
    const qreal middle = verticalScrollBar()->value() + viewport()->height() / 2.0 - Margin;
    const int row = std::clamp(int(std::floor(middle / rowHeight)), 0, (pageCount() - 1) / columns());
    const int page = row * columns() + 1;
    // Rows are compared, not pages. In the facing view, a right-hand page the user chose stays
    // current while its row is still the one in view.
    if ((page - 1) / columns() != (m_shownPage - 1) / columns()) {
        m_shownPage = page;
        emit previewChanged();
    }
}
