// The sorted phrase list.
#include "kestin/rules/phraselist.h"

#include <QCollator>

#include <algorithm>

namespace Kestin {

namespace {

// The collation of the user's language; the C locale orders by character codes, which
// would put umlauts behind "z", so it gives way to German, the library's language.
QLocale collationLocale()
{
    const QLocale user;
    return user.language() == QLocale::C ? QLocale(QLocale::German) : user;
}

// Alphabetical order regardless of case, then by case, so that the order is the same
// on every run.
struct PhraseOrder
{
    QCollator ignoringCase;
    QCollator withCase;

    PhraseOrder()
        : ignoringCase(collationLocale())
        , withCase(collationLocale())
    {
        ignoringCase.setCaseSensitivity(Qt::CaseInsensitive);
    }

    bool operator()(const QString &a, const QString &b) const
    {
        const int order = ignoringCase.compare(a, b);
        return order != 0 ? order < 0 : withCase.compare(a, b) < 0;
    }
};

} // namespace

void PhraseList::setPhrases(QStringList phrases)
{
    std::stable_sort(phrases.begin(), phrases.end(), PhraseOrder());
    m_phrases = std::move(phrases);
}

int PhraseList::indexOf(const QString &text) const
{
    return static_cast<int>(m_phrases.indexOf(text));
}

int PhraseList::duplicateOf(const QString &text, int ignoredIndex) const
{
    for (int i = 0; i < count(); ++i)
        if (i != ignoredIndex && m_phrases[i] == text)
            return i;
    return -1;
}

int PhraseList::insert(const QString &phrase)
{
    const auto place = std::upper_bound(m_phrases.begin(), m_phrases.end(), phrase, PhraseOrder());
    const auto index = place - m_phrases.begin();
    m_phrases.insert(index, phrase);
    return static_cast<int>(index);
}

int PhraseList::replace(int index, const QString &phrase)
{
    m_phrases.removeAt(index);
    return insert(phrase);
}

int PhraseList::remove(int index)
{
    m_phrases.removeAt(index);
    return std::min(index, count() - 1);
}

QString PhraseFromEntry(const QString &typed)
{
    qsizetype end = typed.size();
    while (end > 0 && typed[end - 1] == u' ')
        --end;
    return typed.left(end);
}

} // namespace Kestin
