// StdDialoge: the library's standard dialogs — open a file, save a file (with or without
// asking before an existing file is replaced), choose a colour, print, and printer set-up —
// each shown modally over its owner through the dialog service, with the user's choice
// handed back in simple values.
#pragma once

#include <QString>

#include <memory>

class QPrinter;
class QWidget;

namespace Kestin {

// The chosen file's name, "" when the dialog was cancelled. folder is where the dialog
// starts; when a file was chosen it becomes the chosen folder with a separator at its end.
// filter lists description and pattern pairs separated by "|" ("Floskeldatei (*.set)|
// *.set|Alle Dateien (*.*)|*.*"), the first pair chosen; defaultExtension is added to a
// name the user typed without one.
QString ShowOpen(QWidget *owner, const QString &title, QString &folder, const QString &fileName,
                 const QString &filter, const QString &defaultExtension);
// As ShowOpen, for a file to save; asks before an existing file is replaced.
QString ShowSave(QWidget *owner, const QString &title, QString &folder, const QString &fileName,
                 const QString &filter, const QString &defaultExtension);
// As ShowSave, without asking.
QString ShowSaveNoPrompt(QWidget *owner, const QString &title, QString &folder, const QString &fileName,
                         const QString &filter, const QString &defaultExtension);

// Offers color (0x00BBGGRR, or a system colour 0x800000nn) with sixteen white colours of
// the user's own; true when a colour was chosen, which color then holds as 0x00BBGGRR.
bool ShowColor(QWidget *owner, quint32 &color);

// The print dialog for pages lowestPage to highestPage. A selectionMode other than 0
// offers and presets printing the selection; with 0 a narrower fromPage–toPage is
// preset; a negative selectionMode shows the printer set-up instead. True when the user
// confirmed: printer then holds the chosen printer (the caller owns it), selectionMode is
// 1 when the selection is to be printed and 0 otherwise, and fromPage and toPage are the
// chosen range, or lowestPage and highestPage when all pages are to be printed. False
// changes nothing.
bool ShowPrinter(QWidget *owner, std::unique_ptr<QPrinter> &printer, qint16 &selectionMode,
                 int lowestPage, int highestPage, int &fromPage, int &toPage);

// The printer set-up dialog; what the user sets there is not kept.
void ShowPrintSetup(QWidget *owner);

} // namespace Kestin
