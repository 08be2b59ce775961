// The print preview of the log, in place of the outside preview control: the printed
// pages one under the other, or two side by side, zoomed to the page's width or to
// whole pages. The page count is known at once; a page is painted from the printout's
// own layout only when it comes into view, kept while it stays near, and dropped when
// it is far out of sight, so that a log of thousands of pages opens at once and takes
// little memory. The printer gets the same pages through LogPrintout::print.
#pragma once

#include "partora/printing/logpages.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QImage>

#include <optional>

class LogPrintout;
class QPrinter;

class LogPreview : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum ViewMode { SinglePageView, FacingPagesView };
    enum ZoomMode { FitToWidth, FitInView };

    // printout and printer must outlive the preview; the pages are those of printer.
    LogPreview(const LogPrintout &printout, QPrinter &printer, QWidget *parent = nullptr);
    ~LogPreview() override;

    int pageCount() const;
    // The page in view (counted from 1); 0 when there is none.
    int currentPage() const;
    ViewMode viewMode() const { return m_viewMode; }
    ZoomMode zoomMode() const { return m_zoomMode; }

    void setCurrentPage(int page);
    void setViewMode(ViewMode mode);
    void fitToWidth();
    void fitInView();
    // Lays the printout out anew, after the printer's page set-up changed.
    void updatePreview();

signals:
    // The page count or the page in view changed.
    void previewChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void setZoomMode(ZoomMode mode);
    int columns() const;
    // A page's size on the screen, and where page (from 0) stands in the scrolled content.
    QSizeF pageSize() const;
    QRectF pageRect(int page) const;
    QImage renderedPage(int page);
    // Brings the scroll bars and the zoom in line with the viewport and the mode.
    void relayout();

    const LogPrintout &m_printout;
    QPrinter &m_printer;
    std::optional<LogPages> m_pages;
    ViewMode m_viewMode = SinglePageView;
    ZoomMode m_zoomMode = FitInView;
    qreal m_zoom = 1; // screen pixels per printer pixel
    // The pages painted lately, at the present zoom; pages far from the view are dropped.
    QHash<int, QImage> m_rendered;
    int m_shownPage = 0;
    bool m_settingPage = false; // the view scrolls to the page set, which stays the one in view
};
