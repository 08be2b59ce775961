// The control's About box "Info...": the library's description, version, legal notice,
// and its mail and web addresses, which open in the mail program and the browser.
#pragma once

#include <QDialog>

class QLabel;

namespace Kestin {

class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);

    // The address a link label opens: "mailto:" in front of a mail address, a web
    // address unchanged.
    static QString linkTarget(const QString &labelText, bool isMail);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_mail;
    QLabel *m_web;
};

} // namespace Kestin
