// A file opened for unbuffered binary access, whose every failure is reported as a
// RuntimeError with the classic number. Writes go straight to the system, so a line
// appended to a shared file is one write at the file's current end.
#pragma once

#include "platform/runtimeerror.h"

#include <QByteArray>
#include <QString>

#include <optional>

class BinaryFile
{
public:
    enum class Mode {
        Read,             // existing file, from its start
        ReadPlainFile,    // existing regular file, from its start; never through a link,
                          // never a pipe or device that could keep the reader waiting
        CreateOrTruncate, // new or emptied file, for writing
        CreateNew,        // a file that does not exist yet, for writing; never through a link
        Append,           // new or existing file; every write lands at the current end
    };

    BinaryFile() = default;
    ~BinaryFile();
    BinaryFile(BinaryFile &&other) noexcept;
    BinaryFile &operator=(BinaryFile &&other) noexcept;
    BinaryFile(const BinaryFile &) = delete;
    BinaryFile &operator=(const BinaryFile &) = delete;

    // Files this opens new get the permission bits given, less the process's umask.
    [[nodiscard]] std::optional<RuntimeError> open(const QString &path, Mode mode, int permissions = 0666);
    // Creates a file without a name in folder, for writing: it appears there only when
    // linkTo names it, so a writer killed midway leaves nothing behind. Where the system
    // or the file system cannot do that, *supported is false and nothing is opened.
    [[nodiscard]] std::optional<RuntimeError> openUnnamed(const QString &folder, int permissions, bool *supported);
    // Gives the file that openUnnamed made its name; fails when something stands there.
    [[nodiscard]] std::optional<RuntimeError> linkTo(const QString &path);
    bool isOpen() const { return m_descriptor >= 0; }
    // The open file's permission bits (0644, …); 0666 where the system cannot tell.
    int permissions() const;
    const QString &path() const { return m_path; }

    // Reads from the current position to the end of the file, or limit bytes when the
    // file is longer.
    [[nodiscard]] std::optional<RuntimeError> readAtMost(qint64 limit, QByteArray *content);
    // Reads exactly size bytes; a file that ends before is an error.
    [[nodiscard]] std::optional<RuntimeError> readExactly(char *buffer, qint64 size);
    // Writes all of data, or reports why it could not.
    [[nodiscard]] std::optional<RuntimeError> write(const char *data, qint64 size);
    [[nodiscard]] std::optional<RuntimeError> write(const QByteArray &data) { return write(data.constData(), data.size()); }
    [[nodiscard]] std::optional<RuntimeError> close();

    // Moves up to count bytes from source's position to this file's position inside the
    // kernel, without passing them through user memory. Stops early, without an error,
    // where the system cannot do that for these files; bytesCopied tells how far it got.
    [[nodiscard]] std::optional<RuntimeError> copyInKernel(BinaryFile &source, qint64 count, qint64 *bytesCopied);

    static bool exists(const QString &path);
    [[nodiscard]] static std::optional<RuntimeError> remove(const QString &path);

private:
    int m_descriptor = -1;
    QString m_path;
};
