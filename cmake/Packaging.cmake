# The Debian packages, built by CPack from the install components:
#
#   partora          the program, its help, desktop entry, metainfo and icons
#   libkestin2       the input-control library       (component Kestin_Runtime)
#   libkestin-dev    its headers, CMake package and Qt Designer plugin (Kestin_Development)
#   liblumivane2     the gradient label library and its help           (Lumivane_Runtime)
#   liblumivane-dev  its headers, CMake package and Qt Designer plugin (Lumivane_Development)
#
# Their version is the product's version with the build number as Debian revision
# (2.0.1-1201). dpkg-shlibdeps finds the libraries' dependencies; what is loaded at run
# time without being linked is named here.
set(CPACK_PACKAGE_NAME quorvin)
set(CPACK_PACKAGE_VENDOR Quorvin)
set(CPACK_PACKAGE_CONTACT "Quorvin <support@quorvin.de>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://www.quorvin.de/)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${PRODUCT_BUILD_NUMBER})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The gradient label's Designer plugin links the library of another package: while one
# package is made, the others lie in folders beside its own, named after their components.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
    ../Lumivane_Runtime${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR})

set(major ${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_PARTORA_PACKAGE_NAME partora)
set(CPACK_DEBIAN_PARTORA_PACKAGE_SECTION utils)
# The help viewer reads its files through Qt's SQLite driver; the windows are laid out
# in Liberation Sans.
set(CPACK_DEBIAN_PARTORA_PACKAGE_DEPENDS "libqt6sql6-sqlite, fonts-liberation2")
set(CPACK_COMPONENT_PARTORA_DESCRIPTION "file splitter with a join script
Partora cuts a file into numbered pieces of a chosen size and writes beside them a
batch script that joins them again with the Windows command interpreter, and can
delete the pieces afterwards. German and English windows, and a log of every split.")
set(CPACK_COMPONENT_PARTORA_DEPENDS Lumivane_Runtime)

set(CPACK_DEBIAN_KESTIN_RUNTIME_PACKAGE_NAME libkestin${major})
set(CPACK_DEBIAN_KESTIN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_COMPONENT_KESTIN_RUNTIME_DESCRIPTION "input field roTextBox for Qt programs
Kestin's roTextBox is an input field with nine input formats (text, amount, dates,
times, whole numbers, counter, user masks), key filtering by format and pop-up
helpers: calendar, calculator, phrase list and amount box.")

set(CPACK_DEBIAN_KESTIN_DEVELOPMENT_PACKAGE_NAME libkestin-dev)
set(CPACK_DEBIAN_KESTIN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_KESTIN_DEVELOPMENT_PACKAGE_DEPENDS qt6-base-dev)
set(CPACK_DEBIAN_KESTIN_DEVELOPMENT_PACKAGE_SUGGESTS designer-qt6)
set(CPACK_COMPONENT_KESTIN_DEVELOPMENT_DESCRIPTION "input field roTextBox for Qt programs - development files
Headers and the CMake package (find_package(Kestin), target Kestin::Kestin) for
programs that use roTextBox, and the plugin that offers it in Qt Designer.")
set(CPACK_COMPONENT_KESTIN_DEVELOPMENT_DEPENDS Kestin_Runtime)

set(CPACK_DEBIAN_LUMIVANE_RUNTIME_PACKAGE_NAME liblumivane${major})
set(CPACK_DEBIAN_LUMIVANE_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_LUMIVANE_RUNTIME_PACKAGE_DEPENDS libqt6sql6-sqlite)
set(CPACK_COMPONENT_LUMIVANE_RUNTIME_DESCRIPTION "gradient label Lumiframe for Qt programs
Lumivane's Lumiframe is a label that fills its area with a two-colour gradient, draws
its caption at any angle and opens a link when clicked.")

set(CPACK_DEBIAN_LUMIVANE_DEVELOPMENT_PACKAGE_NAME liblumivane-dev)
set(CPACK_DEBIAN_LUMIVANE_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_LUMIVANE_DEVELOPMENT_PACKAGE_DEPENDS qt6-base-dev)
set(CPACK_DEBIAN_LUMIVANE_DEVELOPMENT_PACKAGE_SUGGESTS designer-qt6)
set(CPACK_COMPONENT_LUMIVANE_DEVELOPMENT_DESCRIPTION "gradient label Lumiframe for Qt programs - development files
Headers and the CMake package (find_package(Lumivane), target Lumivane::Lumivane) for
programs that use Lumiframe, and the plugin that offers it in Qt Designer.")
set(CPACK_COMPONENT_LUMIVANE_DEVELOPMENT_DEPENDS Lumivane_Runtime)

include(CPack)
