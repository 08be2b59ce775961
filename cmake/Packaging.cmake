# The Debian packages, built by CPack from the install components:
#
#   partora                 the program, its help, manual page, desktop entry, metainfo
#                           and icons                              (component Partora)
#   libkestin2              the input-control library              (Kestin_Runtime)
#   libkestin-dev           its headers, CMake and pkg-config files and Qt Designer
#                           plugin                                 (Kestin_Development)
#   liblumivane2            the gradient label library and its help (Lumivane_Runtime)
#   liblumivane-dev         its headers, CMake and pkg-config files and Qt Designer
#                           plugin                                 (Lumivane_Development)
#   libquorvin-hosting-dev  the hosting interface both libraries' headers include
#                           (Hosting_Development)
#
# Their version is the product's version with the build number as Debian revision
# (2.0.1-1201). dpkg-shlibdeps finds the libraries' dependencies; what is loaded at run
# time without being linked is named here. Every package carries its copyright file
# (machine-readable, MIT) and its Debian changelog; cmake/DebianPackageFinish.cmake
# gives the libraries an ldconfig trigger and their Multi-Arch field. ./package builds
# them with the hardening flags of dpkg-buildflags.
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
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianPackageFinish.cmake)

set(major ${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_PARTORA_PACKAGE_NAME partora)
set(CPACK_DEBIAN_PARTORA_PACKAGE_SECTION utils)
# The help viewer reads its files through Qt's SQLite driver; the windows are laid out
# in Liberation Sans. Qt's own texts follow the interface language where Qt's
# translations are installed.
set(CPACK_DEBIAN_PARTORA_PACKAGE_DEPENDS "libqt6sql6-sqlite, fonts-liberation2")
set(CPACK_DEBIAN_PARTORA_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_COMPONENT_PARTORA_DESCRIPTION "file splitter with a join script
Partora cuts a file into numbered pieces of a chosen size and writes beside
them a batch script that joins them again with the Windows command
interpreter, and can delete the pieces afterwards. German and English
windows, and a log of every split.")
set(CPACK_COMPONENT_PARTORA_DEPENDS Lumivane_Runtime)

set(CPACK_DEBIAN_KESTIN_RUNTIME_PACKAGE_NAME libkestin${major})
set(CPACK_DEBIAN_KESTIN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_COMPONENT_KESTIN_RUNTIME_DESCRIPTION "input field roTextBox for Qt programs
Kestin's roTextBox is an input field with nine input formats (text, amount,
dates, times, whole numbers, counter, user masks), key filtering by format
and pop-up helpers: calendar, calculator, phrase list and amount box.")

set(CPACK_DEBIAN_KESTIN_DEVELOPMENT_PACKAGE_NAME libkestin-dev)
set(CPACK_DEBIAN_KESTIN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_KESTIN_DEVELOPMENT_PACKAGE_DEPENDS qt6-base-dev)
set(CPACK_DEBIAN_KESTIN_DEVELOPMENT_PACKAGE_SUGGESTS designer-qt6)
set(CPACK_COMPONENT_KESTIN_DEVELOPMENT_DESCRIPTION "input field roTextBox for Qt programs - development files
Headers, the CMake package (find_package(Kestin), target Kestin::Kestin)
and the pkg-config file kestin.pc for programs that use roTextBox, and the
plugin that offers it in Qt Designer.")
set(CPACK_COMPONENT_KESTIN_DEVELOPMENT_DEPENDS Kestin_Runtime Hosting_Development)

set(CPACK_DEBIAN_LUMIVANE_RUNTIME_PACKAGE_NAME liblumivane${major})
set(CPACK_DEBIAN_LUMIVANE_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_LUMIVANE_RUNTIME_PACKAGE_DEPENDS libqt6sql6-sqlite)
# A new label's caption is in Arial, for which Liberation Sans stands in.
set(CPACK_DEBIAN_LUMIVANE_RUNTIME_PACKAGE_RECOMMENDS fonts-liberation2)
set(CPACK_COMPONENT_LUMIVANE_RUNTIME_DESCRIPTION "gradient label Lumiframe for Qt programs
Lumivane's Lumiframe is a label that fills its area with a two-colour
gradient, draws its caption at any angle and opens a link when clicked.")

set(CPACK_DEBIAN_LUMIVANE_DEVELOPMENT_PACKAGE_NAME liblumivane-dev)
set(CPACK_DEBIAN_LUMIVANE_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_LUMIVANE_DEVELOPMENT_PACKAGE_DEPENDS qt6-base-dev)
set(CPACK_DEBIAN_LUMIVANE_DEVELOPMENT_PACKAGE_SUGGESTS designer-qt6)
set(CPACK_COMPONENT_LUMIVANE_DEVELOPMENT_DESCRIPTION "gradient label Lumiframe for Qt programs - development files
Headers, the CMake package (find_package(Lumivane), target
Lumivane::Lumivane) and the pkg-config file lumivane.pc for programs that
use Lumiframe, and the plugin that offers it in Qt Designer.")
set(CPACK_COMPONENT_LUMIVANE_DEVELOPMENT_DEPENDS Lumivane_Runtime Hosting_Development)

set(CPACK_DEBIAN_HOSTING_DEVELOPMENT_PACKAGE_NAME libquorvin-hosting-dev)
set(CPACK_DEBIAN_HOSTING_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_HOSTING_DEVELOPMENT_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_HOSTING_DEVELOPMENT_PACKAGE_DEPENDS qt6-base-dev)
set(CPACK_COMPONENT_HOSTING_DEVELOPMENT_DESCRIPTION "control hosting interface of Kestin and Lumivane - development files
The header platform/hostedcontrol.h that the headers of Kestin and Lumivane
include: the interface by which a host gives a control its property values
and saves them.")

set(CPACK_QUORVIN_MULTIARCH_SAME libkestin${major} liblumivane${major})
set(CPACK_QUORVIN_MULTIARCH_FOREIGN libquorvin-hosting-dev)

# The copyright file and the Debian changelog of every package, in its documentation
# folder (the changelog compressed the way Debian wants it: best compression, no name
# or time stamp in it).
execute_process(COMMAND date -u -R -d "${PRODUCT_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE DEBIAN_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(DEBIAN_VERSION ${PROJECT_VERSION}-${PRODUCT_BUILD_NUMBER})
foreach(component Partora Kestin_Runtime Kestin_Development Lumivane_Runtime Lumivane_Development
                  Hosting_Development)
  string(TOUPPER ${component} upper)
  set(DEBIAN_PACKAGE ${CPACK_DEBIAN_${upper}_PACKAGE_NAME})
  set(doc_dir ${PROJECT_BINARY_DIR}/debian-doc/${DEBIAN_PACKAGE})
  configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog.in ${doc_dir}/changelog.Debian @ONLY)
  execute_process(COMMAND gzip -9nf ${doc_dir}/changelog.Debian COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright ${doc_dir}/changelog.Debian.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${DEBIAN_PACKAGE} COMPONENT ${component})
endforeach()

include(CPack)
