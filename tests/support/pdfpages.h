// Reading printed PDF files back in tests, with the Poppler tools pdfinfo and pdftotext.
#pragma once

#include <QString>

// True when both tools are installed.
bool pdfToolsAvailable();
// The file's number of pages; 0 when it is no readable PDF (yet).
int pdfPageCount(const QString &pdf);
// The text of one page (counted from 1), its lines laid out as printed.
QString pdfPageText(const QString &pdf, int page);
