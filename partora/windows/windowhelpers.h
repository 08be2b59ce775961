// Small services the splitter's windows share: windows only their own buttons close,
// the main window's position for the secondary windows, discarding secondary windows,
// and whether a printer is set up.
#pragma once

class QWidget;

// Takes the close box and the window manager's close command away from window.
void DisableCloseButton(QWidget *window);

// Refreshes the main window's published top-left corner (in twips).
void StoreMainWindowPosition();

// Closes and deletes the secondary windows that exist: options, About, target drive,
// print preview and log viewer, in this order.
void CloseSecondaryWindows();

// True when the print system names a default printer.
bool PrinterAvailable();
