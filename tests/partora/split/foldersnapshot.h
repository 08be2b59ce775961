// Everything in a folder tree as one comparable value: each entry's path below the
// folder with its kind and content (a file's bytes, a link's target), so a test can
// show that a refused or failed split changed nothing at all.
#pragma once

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

inline QMap<QString, QByteArray> FolderSnapshot(const QString &folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        const QString name = entry.filePath().mid(folder.size());
        if (entry.isSymLink()) {
            entries[name] = "link to " + QFile::encodeName(entry.symLinkTarget());
        } else if (entry.isDir()) {
            entries[name] = "folder";
        } else {
            QFile file(entry.filePath());
            entries[name] = file.open(QIODevice::ReadOnly) ? "file " + file.readAll() : "unreadable file";
        }
    }
    return entries;
}
