// The logs that the log reading and the log viewer tests both show: none, an empty one,
// and one whose old lines were written in Windows-1252 and whose new lines in UTF-8.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTest>

#include <optional>

// Adds the columns content (the log file's bytes, none for a missing log) and text (what
// the reader shows of it, each line ended by lineEnd) and a row for each log.
inline void addLogSampleRows(const QString &lineEnd)
{
    QTest::addColumn<std::optional<QByteArray>>("content");
    QTest::addColumn<QString>("text");
    QTest::newRow("missing") << std::optional<QByteArray>() << QString();
    QTest::newRow("empty") << std::optional<QByteArray>(QByteArray()) << QString();
    QTest::newRow("old and new lines")
        << std::optional<QByteArray>("01.02.2002 10:00:00\tQuelldatei: C:\\Gr\xF6\xDF" "e.avi\r\n"
                                     "12.12.2026 16:00:00\tQuelldatei: /home/Gr\xC3\xB6\xC3\x9F" "e.avi\r\n")
        << QStringLiteral("01.02.2002 10:00:00\tQuelldatei: C:\\Größe.avi") + lineEnd
               + QStringLiteral("12.12.2026 16:00:00\tQuelldatei: /home/Größe.avi") + lineEnd;
}
