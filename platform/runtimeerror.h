// The error value that file operations (and the creation of a control by identifier)
// hand to their callers: a classic run-time error number and a German description
// that names the file or control concerned.
#pragma once

#include <QString>

struct RuntimeError
{
    enum Number {
        InvalidProcedureCall = 5,
        FileNotFound = 53,
        DeviceIoError = 57,
        DiskFull = 61,
        InputPastEndOfFile = 62,
        PermissionDenied = 70,
        PathFileAccessError = 75,
        PathNotFound = 76,
        InvalidFileFormat = 321,
        CannotCreateObject = 429,
    };

    int number = 0;
    QString description;

    // The error for a failed system call with errno value errnum on the file at path.
    static RuntimeError fromErrno(int errnum, const QString &path);
    // The error of that number on the file at path (if one is named), with what went
    // wrong in detail after it when there is more to say:
    // "Ungültiges Dateiformat: /home/anna/form.json: Eintrag 2 hat keinen Namen".
    static RuntimeError withNumber(int number, const QString &path, const QString &detail = QString());
};
