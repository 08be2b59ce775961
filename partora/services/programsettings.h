// The program's values in the per-user settings store, each with its kind and its
// default: the one place that knows where a value is kept and how. Every read goes to
// the store as it is now and every write is in it when the call returns, so two
// windows holding a ProgramSettings never see different values.
#pragma once

#include "partora/services/language.h"

#include <QPoint>
#include <QString>

#include <optional>

class ProgramSettings
{
public:
    // The interface language; German or English as stored, otherwise the default.
    Language language() const;
    void setLanguage(Language language);

    // The main window's outer top-left corner in twips; 0 for a coordinate never stored.
    QPoint windowCornerTwips() const;
    void setWindowCornerTwips(const QPoint &corner);

    // The running program's version and build, for whoever looks into the store.
    void setProgramVersion(const QString &version, const QString &build);

    // The piece size in KB kept as the default; 0 when none is kept.
    qint32 defaultPieceSizeKB() const;
    void setDefaultPieceSizeKB(qint32 sizeKB);

    // Whether the two check boxes of the main window were on; nothing when the store
    // holds neither 0 nor 1, so that the box stays as it is.
    std::optional<bool> keepSizeAsDefault() const;
    void setKeepSizeAsDefault(bool keep);
    std::optional<bool> deletePiecesAfterJoining() const;
    void setDeletePiecesAfterJoining(bool deletePieces);

    // The folders and the last file split; empty when none is stored.
    QString splitFolder() const;
    void setSplitFolder(const QString &folder);
    QString lastFile() const;
    void setLastFile(const QString &path);
    QString logFolder() const;
    void setLogFolder(const QString &folder);
};
