// The log laid out on printed pages: its lines in a monospaced font, long lines wrapped
// rather than cut, and above them on every page a running text of up to three parts
// (left, centre, right) in which "%d" stands for the page number. The same layout
// serves the print preview and the printer, so a printer gets the pages the preview
// shows. Pages are laid out one at a time as they are painted (LogPages).
#pragma once

#include <QFont>
#include <QString>

class LogPages;
class QPagedPaintDevice;
class QPainter;

class LogPrintout
{
public:
    explicit LogPrintout(const QString &logText);

    // The running text: its left, centre and right parts separated by "|", such as
    // "Partoralog||Page %d". Empty by default.
    void setRunningText(const QString &format);
    QString runningText() const { return m_runningText; }
    // The running text's three parts on page pageNumber (counted from 1).
    QStringList runningTextParts(int pageNumber) const;

    // Gives device the margins the log is printed with.
    static void setUpPage(QPagedPaintDevice &device);

    // The log's pages on device, which must outlive them.
    LogPages layOut(QPagedPaintDevice &device) const;
    // The number of pages the log takes on device.
    int pageCount(QPagedPaintDevice &device) const;
    // Paints page (counted from 0) of pages, as laid out for device, with painter in the
    // device's coordinates: the running text at the top, the page's lines under it.
    void paintPage(QPainter &painter, QPagedPaintDevice &device, const LogPages &pages, int page) const;
    // Paints every page on device; false when the device cannot be painted on.
    bool print(QPagedPaintDevice &device) const;

    static QFont textFont();
    static QFont runningTextFont();

private:
    // The height of the running text and the room below it, in device pixels.
    qreal runningTextHeight(QPagedPaintDevice &device) const;

    QString m_text;
    QString m_runningText;
};
