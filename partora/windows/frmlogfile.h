// The log viewer: the whole log as text that can be scrolled but not edited, the
// printer the log would go to, and the way to the print preview. Its texts are German
// in both languages.
#pragma once

#include "partora/windows/secondarywindow.h"

class HoverButton;
class QLabel;
class QPlainTextEdit;

class frmLogFile : public SecondaryWindow
{
    Q_OBJECT

public:
    // logFile: the full path of the log to show.
    frmLogFile(QWidget *owner, const QPoint &ownerCornerTwips, const QString &logFile);

signals:
    // The preview button closed this window; the owner shows the print preview of logFile.
    void previewRequested(const QString &logFile);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPreview();

    QString m_logFile;
    QPlainTextEdit *txtLogFile = nullptr;
    HoverButton *cmdVorschau = nullptr;
    QLabel *lblPrinter = nullptr;
    HoverButton *cmdExit = nullptr;
};
