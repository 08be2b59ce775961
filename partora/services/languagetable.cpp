// Reading the string table from the program's resources.
#include "partora/services/languagetable.h"

#include "partora/services/language.h"

#include <QFile>
#include <QHash>

namespace {

// A missing or unreadable resource gives an empty table, so every lookup then finds nothing.
QHash<int, QString> loadTable()
{
    QHash<int, QString> table;
    QFile file(QStringLiteral(":/partora/strings.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return table;
    // The file is opened in text mode, so CR LF line ends arrive as "\n" and a split at "\n" alone
    // is enough.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString &line : lines) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        bool isNumber = false;
        const int number = line.left(tab).toInt(&isNumber);
        // tab > 0 rejects lines without a tab and lines that begin with one. "201\tFile" stores
        // "File" under 201. For a number given twice, insert keeps the later line.
        if (tab > 0 && isNumber)
            table.insert(number, line.mid(tab + 1));
    }
    return table;
}

} // namespace

std::optional<QString> StringTableEntry(int number)
{
    // The table is read once, on the first lookup, and shared by every later call.
    static const QHash<int, QString> table = loadTable();
    const auto found = table.constFind(number);
    if (found == table.constEnd())
        return std::nullopt;
    return *found;
}

std::optional<QString> LanguageText(Language language, int offset)
{
    return StringTableEntry(StringNumber(language, offset));
}

RuntimeError MissingStringError(int number)
{
    constexpr int ResourceNotFound = 326;
    // The description quotes the missing number, for example '212'.
    return {ResourceNotFound,
            QStringLiteral("Ressource mit dem Bezeichner '%1' nicht gefunden").arg(number)};
}
