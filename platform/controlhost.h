// The host side of control hosting: creates a control by its programmatic identifier
// from the control library that provides it, loaded at run time.
//
// The library is the one registered for the identifier in the per-user store, when
// that file still exists and lists the identifier; otherwise the first library in the
// search folders whose plugin metadata lists it. A library, once loaded, stays loaded
// for the rest of the run: its controls and their code may be referenced anywhere.
#pragma once

#include "platform/runtimeerror.h"
#include "platform/userstore.h"

#include <QString>
#include <QStringList>

#include <optional>

class PropertyBag;
class QWidget;

struct ControlOrError;

class ControlHost
{
public:
    explicit ControlHost(UserStore store = UserStore(), QStringList searchFolders = defaultSearchFolders());

    // The program's folder, the "lib" folder beside it (../lib) and Qt's library paths.
    static QStringList defaultSearchFolders();

    // The path of the library that provides identifier, or empty when none does.
    QString libraryPath(const QString &identifier) const;

    // A new control of the given identifier, a child of parent. Its properties come
    // from savedProperties when given (a saved control), else it gets its initial
    // values (a newly placed control). When it cannot be created, the error (number
    // 429) says why.
    ControlOrError createControl(const QString &identifier, QWidget *parent,
                                 const PropertyBag *savedProperties = nullptr) const;

private:
    UserStore m_store;
    QStringList m_searchFolders;
};

// A control made by ControlHost; null with the error when it could not be made.
struct [[nodiscard]] ControlOrError
{
    QWidget *control = nullptr;
    std::optional<RuntimeError> error;
};
