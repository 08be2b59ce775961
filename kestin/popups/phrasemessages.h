// The messages of the phrase list: a phrase that is already there, and a phrase file
// that could not be read or saved.
#pragma once

#include "platform/runtimeerror.h"

class QString;
class QWidget;

namespace Kestin {

enum class PhraseFileStep { Reading, Saving };

void showDuplicatePhraseMessage(QWidget *parent, const QString &phrase);

// Names the file and what became of it: a file that could not be read is neither shown
// nor written over; one that could not be saved keeps its old content, while the list
// keeps the change.
void showPhraseFileError(QWidget *parent, const RuntimeError &error, PhraseFileStep step);

} // namespace Kestin
