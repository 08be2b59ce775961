// The standard dialogs, asked through the dialog service.
#include "kestin/design/stddialoge.h"

#include "platform/dialogservice.h"
#include "platform/olecolor.h"

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QRegularExpression>
#include <QWidget>

namespace Kestin {

namespace {

// Save asks before overwriting an existing file, SaveNoPrompt does not.
enum class FileDialogMode { Open, Save, SaveNoPrompt };

// "Description|pattern|…" as Qt's filter list: each description with its patterns in
// parentheses, where "*.*" becomes "*" so that it matches names without a dot as well.
QStringList NameFiltersOf(const QString &filter)
{
    // Strips a parenthesised pattern list at the end of a description, as in "Texte (*.txt)",
    // because the patterns are appended again below.
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    const QStringList parts = filter.split(u'|');
    QStringList nameFilters;
    // Parts are read in pairs of description and patterns; a last part without a partner is
    // dropped. "Text (*.txt)|*.txt|Alle|*.*" gives "Text (*.txt)" and "Alle (*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = QString(parts[i]).remove(trailingPatterns).trimmed();
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString &pattern : patterns)
            pattern = pattern.trimmed() == u"*.*" ? QStringLiteral("*") : pattern.trimmed();
        // Only a pair with both sides empty is left out; a description without patterns still
        // gives an entry ending in "()".
        if (description.isEmpty() && patterns.isEmpty())
            continue;
        nameFilters << QStringLiteral("%1 (%2)").arg(description, patterns.join(u' '));
    }
    return nameFilters;
}

void DescribeFileDialog(DialogService::FileRequest &request, const QString &title, const QString &folder,
                        const QString &fileName, const QString &filter, const QString &defaultExtension)
{
    request.title = title;
    request.initialFolder = folder;
    // The initial file is set only when a name is given, joined onto the folder.
    if (!fileName.isEmpty())
        request.initialFile = QDir(folder).filePath(fileName);
    request.nameFilters = NameFiltersOf(filter);
    request.defaultSuffix = defaultExtension;
}

QString FileDialog(QWidget *owner, FileDialogMode mode, const QString &title, QString &folder,
                   const QString &fileName, const QString &filter, const QString &defaultExtension)
{
    // Both requests fill their shared fields through DescribeFileDialog; the request type alone
    // decides whether an open or a save dialog is asked for.
    std::optional<QString> chosen;
    if (mode == FileDialogMode::Open) {
        DialogService::OpenFileRequest request;
        DescribeFileDialog(request, title, folder, fileName, filter, defaultExtension);
        chosen = Dialogs().openFile(owner, request);
    } else {
        DialogService::SaveFileRequest request;
        DescribeFileDialog(request, title, folder, fileName, filter, defaultExtension);
        request.confirmOverwrite = mode == FileDialogMode::Save;
        chosen = Dialogs().saveFile(owner, request);
    }
    // On cancel or an empty answer the result is empty and folder keeps its old value.
    if (!chosen || chosen->isEmpty())
        return {};
    // The folder keeps its separator, so that folder and name joined give the path.
    const qsizetype nameStart = chosen->lastIndexOf(QDir::separator()) + 1;
    folder = chosen->left(nameStart);
    return chosen->mid(nameStart);
}

} // namespace

QString ShowOpen(QWidget *owner, const QString &title, QString &folder, const QString &fileName,
                 const QString &filter, const QString &defaultExtension)
{
    return FileDialog(owner, FileDialogMode::Open, title, folder, fileName, filter, defaultExtension);
}

QString ShowSave(QWidget *owner, const QString &title, QString &folder, const QString &fileName,
                 const QString &filter, const QString &defaultExtension)
{
    return FileDialog(owner, FileDialogMode::Save, title, folder, fileName, filter, defaultExtension);
}

QString ShowSaveNoPrompt(QWidget *owner, const QString &title, QString &folder, const QString &fileName,
                         const QString &filter, const QString &defaultExtension)
{
    return FileDialog(owner, FileDialogMode::SaveNoPrompt, title, folder, fileName, filter, defaultExtension);
}

bool ShowColor(QWidget *owner, quint32 &color)
{
    DialogService::ColorRequest request;
    // The number is turned into a colour against the owner's palette, or the application's when
    // there is no owner, which matters for numbers that stand for colours of the desktop scheme.
    request.initial = colorFromOleColor(color, owner ? owner->palette() : QApplication::palette());
    // The user's own colours start white at every call; nothing is kept between calls.
    request.customColors.fill(Qt::white, 16);
    const std::optional<QColor> chosen = Dialogs().chooseColor(owner, request);
    if (!chosen)
        return false;
    // The colour goes back as a number; on cancel color is left unchanged.
    color = oleColorOf(*chosen);
    return true;
}

bool ShowPrinter(QWidget *owner, std::unique_ptr<QPrinter> &printer, qint16 &selectionMode,
                 int lowestPage, int highestPage, int &fromPage, int &toPage)
{
    // The new printer replaces the caller's only when the dialog is confirmed; on cancel the
    // printer, selectionMode and the pages stay as they were.
    auto chosen = std::make_unique<QPrinter>();
    chosen->setCopyCount(1);
    bool confirmed = false;
    // A negative selectionMode asks for the page setup dialog instead of the print dialog.
    if (selectionMode < 0) {
        confirmed = Dialogs().setUpPage(owner, *chosen);
    } else {
        DialogService::PrintChoices choices;
        choices.lowestPage = lowestPage;
        choices.highestPage = highestPage;
        choices.selectionOffered = selectionMode != 0;
        // With lowestPage and highestPage equal, say 1 and 1, no page range is offered.
        choices.pageRangeOffered = lowestPage != highestPage;
        choices.printToFileOffered = false;
        // From and to are preset only when they form a range that starts at page 1 or later.
        if (fromPage >= 1 && fromPage <= toPage)
            chosen->setFromTo(fromPage, toPage);
        // With pages 1 to 10, from 3 to 5 is narrower and preselects a page range, while 1 to 10
        // leaves all pages selected.
        const bool narrowerRange = fromPage > lowestPage || toPage < highestPage;
        if (selectionMode != 0)
            chosen->setPrintRange(QPrinter::Selection);
        else if (highestPage > 1 && narrowerRange)
            chosen->setPrintRange(QPrinter::PageRange);
        confirmed = Dialogs().setUpPrinter(owner, *chosen, choices);
    }
    if (!confirmed)
        return false;
    // After either dialog selectionMode becomes 1 or 0; from and to come from the dialog only for
    // a page range and are otherwise the full range, so all pages of 1 to 10 give 1 and 10.
    selectionMode = chosen->printRange() == QPrinter::Selection ? 1 : 0;
    if (chosen->printRange() == QPrinter::PageRange) {
        fromPage = chosen->fromPage();
        toPage = chosen->toPage();
    } else {
        fromPage = lowestPage;
        toPage = highestPage;
    }
    printer = std::move(chosen);
    return true;
}

void ShowPrintSetup(QWidget *owner)
{
    // The printer lives only for this call, so whatever is chosen in the dialog is not kept, and
    // the dialog's answer is not used.
    QPrinter printer;
    Dialogs().setUpPage(owner, printer);
}

} // namespace Kestin
