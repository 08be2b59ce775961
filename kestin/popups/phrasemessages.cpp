// The phrase list's messages, shown through the dialog service.
#include "kestin/popups/phrasemessages.h"

#include "platform/dialogservice.h"

#include <QString>

namespace Kestin {

namespace {

// The title of the phrase list's messages: the list window's own.
const QString PhrasesTitle = QStringLiteral("Floskeln");

} // namespace

// The phrase appears between quotes as given.
void showDuplicatePhraseMessage(QWidget *parent, const QString &phrase)
{
    Dialogs().showMessage(parent, {DialogService::Icon::Warning, PhrasesTitle,
                                   QStringLiteral("Doppelter Eintrag...\n\nDer angegebene Floskeltext '")
                                       + phrase + QStringLiteral("' existiert bereits.")});
}

// The message reads "Fehler" with the number, then the description, then the step and its
// consequence after a blank line.
void showPhraseFileError(QWidget *parent, const RuntimeError &error, PhraseFileStep step)
{
    const bool reading = step == PhraseFileStep::Reading;
    const QString what = reading ? QStringLiteral("beim Lesen der Floskeln...")
                                 : QStringLiteral("beim Speichern der Floskeln...");
    const QString consequence =
        reading ? QStringLiteral("Die Floskeldatei wird nicht angezeigt und nicht überschrieben.")
                : QStringLiteral("Die Floskeldatei behält ihren bisherigen Inhalt; die Änderung steht nur "
                                 "in der Liste.");
    // The four strings fill %1 to %4 in a single pass, so a "%" inside the description is never
    // taken as a placeholder.
    Dialogs().showMessage(parent, {DialogService::Icon::Critical, PhrasesTitle,
                                   QStringLiteral("Fehler %1\n%2\n%3\n\n%4")
                                       .arg(QString::number(error.number), error.description, what, consequence)});
}

} // namespace Kestin
