// The help window: the help file of the current language with its contents and index
// beside the page shown. One window serves the program (the RunningProgram keeps it);
// an open one follows a change of language at once, captions, contents and page alike.
#pragma once

#include <QString>
#include <QWidget>

class QHelpEngine;
class QLineEdit;
class QTabWidget;
class QTextBrowser;

class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(const QString &helpFile);

    void showContents();
    void showIndex();
    // Shows the topic with that context number; false when the help file has none.
    bool showTopic(int contextNumber);

    QString currentPageTitle() const;
    QString helpFile() const { return m_helpFile; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void followLanguage();
    void showPage(const QUrl &page);
    void present();

    QString m_helpFile;
    QHelpEngine *m_engine = nullptr;
    QTabWidget *m_tabs = nullptr;
    QLineEdit *m_indexFilter = nullptr;
    QTextBrowser *m_page = nullptr;
};

// The help of the current language on its contents, on its index, or at one topic.
void ShowHelpTopics();
void ShowHelpIndex();
void ShowHelpContext(int contextNumber);
