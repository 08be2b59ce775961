// Reading the log file whole.
#include "partora/services/logreading.h"

#include "platform/binaryfile.h"
#include "platform/textdecoding.h"

#include <QFileInfo>

LogFileText ReadLogFile(const QString &path)
{
    if (!BinaryFile::exists(path))
        return {};
    BinaryFile file;
    if (auto error = file.open(path, BinaryFile::Mode::Read))
        return {{}, error};
    // Another instance may append while we read; what was there when we looked is shown.
    QByteArray bytes(QFileInfo(path).size(), Qt::Uninitialized);
    if (auto error = file.readExactly(bytes.data(), bytes.size()))
        return {{}, error};
    return {DecodeUtf8OrWindows1252(bytes), std::nullopt};
}
