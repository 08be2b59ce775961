// The input control's messages.
#include "kestin/control/messages.h"

#include "platform/dialogservice.h"

#include <QString>

namespace Kestin {

namespace {

// The title of the library's own messages.
const QString LibraryTitle = QStringLiteral("Kestin");

} // namespace

// Shows a warning whose title names the problem rather than the library; CheckDate calls it when
// the date part of the text cannot be normalised, and the text asks for the tt.mm.jjjj form.
void showInvalidDateMessage(QWidget *parent)
{
    Dialogs().showMessage(
        parent, {DialogService::Icon::Warning, QStringLiteral("Ungültiges Datum"),
                 QStringLiteral("Sie haben ein ungültiges Datum angegeben...\n\n"
                                "Das Datum muß im Format tt.mm.jjjj mit jeweils korrekten "
                                "Eingaben für Tag und Monat eingegeben werden.")});
}

// The same kind of warning for a time that NormZeit refuses in CheckTime; the text asks for hours
// and minutes as hh:mm.
void showInvalidTimeMessage(QWidget *parent)
{
    Dialogs().showMessage(
        parent, {DialogService::Icon::Warning, QStringLiteral("Ungültiges Zeit-Format"),
                 QStringLiteral("Sie haben eine ungültige Uhrzeit angegeben...\n\n"
                                "Die Uhrzeit muß im Format hh:mm mit jeweils korrekten "
                                "Eingaben für Stunden und Minuten eingegeben werden.")});
}

void showInvalidMaskMessage(QWidget *parent)
{
    // A critical message under the library title; setMask shows it when isValidMask refuses the
    // new mask, and the old mask then stays in force.
    Dialogs().showMessage(
        parent, {DialogService::Icon::Critical, LibraryTitle,
                 QStringLiteral("Unzulässiger Eigenschaftswert für Mask-Eigenschaft.\n"
                                "Es muß mindestens einmal das Zeichen & oder # für "
                                "Benutzereingaben verwendet werden.")});
}

} // namespace Kestin
