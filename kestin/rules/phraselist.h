// The phrases of the phrase list in alphabetical order, by the collation of the user's
// language (German where the locale names none), letters before their capitals only
// where the two are otherwise equal. Equal phrases (duplicates read from a file) stay
// side by side. Finding a phrase compares exactly: case and blanks count.
#pragma once

#include <QStringList>

namespace Kestin {

class PhraseList
{
public:
    // Takes phrases in any order and sorts them.
    void setPhrases(QStringList phrases);
    const QStringList &phrases() const { return m_phrases; }
    int count() const { return static_cast<int>(m_phrases.size()); }
    bool isEmpty() const { return m_phrases.isEmpty(); }
    const QString &at(int index) const { return m_phrases.at(index); }

    // The first phrase equal to text, or -1.
    int indexOf(const QString &text) const;
    // A phrase equal to text other than the one at ignoredIndex (-1 ignores none), or -1.
    int duplicateOf(const QString &text, int ignoredIndex) const;

    // Sorts phrase in; its index.
    int insert(const QString &phrase);
    // Puts phrase in place of the one at index, sorted in anew; its index.
    int replace(int index, const QString &phrase);
    // Removes the phrase at index; the index to select afterwards: the phrase now at the
    // same place, the last one when the last was removed, -1 when none is left.
    int remove(int index);

private:
    QStringList m_phrases;
};

// The phrase a user typed into the entry field: the text without its trailing blanks
// (leading blanks stay).
QString PhraseFromEntry(const QString &typed);

} // namespace Kestin
