// The phrase list window "Floskeln": the phrases of a phrase file in alphabetical
// order, with a toolbar to add, change and delete phrases, to take the selected one
// and to close. Every change is written to the phrase file at once. Keys in the list:
// F3 adds, F4 changes, Delete deletes, Enter (or a double-click) takes the selected
// phrase; Escape and the close box close without choosing.
//
// A caller creates the window, calls InitMain and SetWidth, places it beside its field,
// shows it modally with exec() and reads Result(): the chosen phrase, "" for none.
// ShowFloskeln does all of that in one call.
#pragma once

#include "kestin/popups/popupwindow.h"
#include "kestin/popups/toolbarpictures.h"
#include "kestin/rules/phrasefile.h"
#include "kestin/rules/phraselist.h"

#include <QDialog>

#include <array>

class QListWidget;

namespace Kestin {

class PictureButton;

class FloskelBox : public QDialog
{
    Q_OBJECT

public:
    explicit FloskelBox(QWidget *parent = nullptr);

    // Reads the phrase file at path and selects the phrase equal to text, else the
    // first. A file that cannot be read is reported here, once; the list then stays
    // empty and cannot be changed, so the file is never written over.
    void InitMain(const QString &path, const QString &text);
    // Widens the window to widthInTwips (the field's width) when that is wider.
    void SetWidth(int widthInTwips);
    QString Result() const { return m_result; }

    // The toolbar button, for tests that press it.
    PictureButton *toolbarButton(ToolbarButton button) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int selectedIndex() const;
    void showPhrases(int selected);
    void updateButtons();
    void addPhrase();
    void changePhrase();
    void deletePhrase();
    void takePhrase();
    // Asks for a phrase in the entry window until it is empty or no other entry than
    // ignoredIndex holds it.
    QString askForPhrase(const QString &title, const QString &start, int ignoredIndex);
    void save();

    QListWidget *m_liste;
    std::array<PictureButton *, 6> m_toolbar1{};
    PhraseFile m_file;
    PhraseList m_phrases;
    bool m_editable = true;
    QString m_result;
};

// Shows the phrase list of phraseFile for field (placed by place) with the phrase
// equal to fieldText selected, and gives the chosen phrase; "" when none was chosen.
QString ShowFloskeln(QWidget *field, const QString &phraseFile, const QString &fieldText,
                     const PlacePopUpFunction &place);

} // namespace Kestin
