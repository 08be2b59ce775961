// The look that every pop-up window of the input control shares: a small tool window
// of fixed size with a title and a close box, without minimise and maximise boxes and
// outside the task bar, in the interface font at 8 points.
#pragma once

class QDialog;
class QSize;
class QString;

namespace Kestin {

// Sets window up as a pop-up with the given title and client size in twips.
void SetUpPopUpWindow(QDialog *window, const QString &title, const QSize &clientTwips);

} // namespace Kestin
