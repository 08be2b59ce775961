// Module path lookup through the dynamic loader.
#include "platform/librarypath.h"

#include <QFileInfo>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

// Asks the dynamic loader which loaded object holds the address and turns the name it gives into
// an absolute path; an empty string stands for every failure.
QString modulePathContaining(const void *address)
{
#if defined(Q_OS_WIN)
    HMODULE module = nullptr;
    // The unchanged-refcount flag finds the module without taking a reference to it, so nothing
    // has to be freed afterwards.
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCWSTR>(address), &module))
        return {};
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    // A length of 0 means the name could not be had.
    return length ? QFileInfo(QString::fromWCharArray(path, int(length))).absoluteFilePath() : QString();
#else
    Dl_info info;
    // Besides failing outright, dladdr can leave the file name null.
    if (!dladdr(address, &info) || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
#endif
}
