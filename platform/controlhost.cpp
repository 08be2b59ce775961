// Finding, loading and asking control libraries for their controls.
#include "platform/controlhost.h"

#include "platform/controllibrary.h"
#include "platform/hostedcontrol.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QWidget>

namespace {

// Decides from the plugin metadata alone whether the library at libraryPath is a control library
// that lists identifier. It needs the IID to match exactly and one listed entry to equal
// identifier without regard to case: "vendor.name" matches a listed "Vendor.Name". A file without
// plugin metadata has no IID and so gives false.
bool providesIdentifier(const QString &libraryPath, const QString &identifier)
{
    // Reads the metadata from the file without loading the library.
    const QJsonObject metaData = QPluginLoader(libraryPath).metaData();
    if (metaData.value(QStringLiteral("IID")).toString() != QLatin1String(ControlLibrary_iid))
        return false;
    // Qt keeps the content of the library's JSON file under "MetaData". A missing key gives an
    // empty array, so the loop finds nothing.
    const QJsonArray identifiers =
        metaData.value(QStringLiteral("MetaData")).toObject().value(QLatin1String(ControlLibraryIdentifiersKey)).toArray();
    for (const QJsonValue &listed : identifiers) {
        if (listed.toString().compare(identifier, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Every failure of createControl carries the same error number; only the message differs, naming
// the identifier and the reason.
RuntimeError cannotCreate(const QString &identifier, const QString &reason)
{
    return {RuntimeError::CannotCreateObject,
            QStringLiteral("Das Steuerelement \"%1\" kann nicht erstellt werden: %2.").arg(identifier, reason)};
}

} // namespace

ControlHost::ControlHost(UserStore store, QStringList searchFolders)
    : m_store(std::move(store))
    , m_searchFolders(std::move(searchFolders))
{
}

QStringList ControlHost::defaultSearchFolders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return QStringList{programFolder, QDir::cleanPath(programFolder + QStringLiteral("/../lib"))}
           + QCoreApplication::libraryPaths();
}

// A registered path is used only while it still names a file whose metadata lists identifier.
// Otherwise the folders are searched in their order, each folder's files in name order, and the
// first match wins. If the registered library was deleted, the search still finds a copy in the
// program's folder.
QString ControlHost::libraryPath(const QString &identifier) const
{
    const auto registered = m_store.read(controlClassKey(identifier), ControlLibraryValueName);
    // The store may hold no value, or a value that is not text; both fall through to the search.
    if (const QString *path = registered ? std::get_if<QString>(&*registered) : nullptr) {
        if (QFileInfo(*path).isFile() && providesIdentifier(*path, identifier))
            return *path;
    }
    for (const QString &folder : m_searchFolders) {
        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo &file : files) {
            if (QLibrary::isLibrary(file.fileName()) && providesIdentifier(file.absoluteFilePath(), identifier))
                return file.absoluteFilePath();
        }
    }
    return {};
}

// Every failure returns a null control with an error built by fail, so a caller needs to test only
// one of the two.
ControlOrError ControlHost::createControl(const QString &identifier, QWidget *parent,
                                          const PropertyBag *savedProperties) const
{
    const auto fail = [&](const QString &reason) -> ControlOrError {
        return {nullptr, cannotCreate(identifier, reason)};
    };

    const QString path = libraryPath(identifier);
    if (path.isEmpty())
        return fail(QStringLiteral("keine Steuerelementbibliothek stellt es bereit"));
    QPluginLoader plugin(path);
    // Unlike QLibrary, QPluginLoader does not unload its library when it goes out of scope, so the
    // library stays loaded once this succeeds.
    if (!plugin.load())
        return fail(QStringLiteral("die Bibliothek \"%1\" lässt sich nicht laden (%2)").arg(path, plugin.errorString()));
    // Resolving through QLibrary shares the handle the plugin loader just opened.
    const auto getClassObject = reinterpret_cast<DllGetClassObjectFunction>(QLibrary(path).resolve("DllGetClassObject"));
    if (!getClassObject)
        return fail(QStringLiteral("die Bibliothek \"%1\" hat keinen Einstiegspunkt DllGetClassObject").arg(path));
    ControlClassFactory *factory = getClassObject(identifier);
    if (!factory)
        return fail(QStringLiteral("die Bibliothek \"%1\" kennt es nicht").arg(path));
    QWidget *control = factory->createInstance(parent);
    if (!control)
        return fail(QStringLiteral("die Bibliothek \"%1\" hat keine Instanz geliefert").arg(path));

    // Only controls that are HostedControl get their properties set; any other widget is returned
    // as the factory made it.
    if (auto *hosted = qobject_cast<HostedControl *>(control)) {
        if (savedProperties)
            hosted->readProperties(*savedProperties);
        else
            hosted->initProperties();
    }
    return {control, std::nullopt};
}
