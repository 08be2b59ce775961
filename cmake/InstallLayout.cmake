# Where `cmake --install` puts the deliverables, below the install prefix.
#
#   bin/partora                       link to the program in its own folder
#   <libdir>/partora/                 the program and a link to the gradient label
#                                     library, which the program looks for beside itself
#   share/partora/                    the program's help files
#   <libdir>/libkestin.so.2, liblumivane.so.2   the control libraries
#   share/lumivane/Lumivax.qch        the gradient label's help
#   <libdir>/cmake/Kestin, cmake/Lumivane   CMake package files
#   <libdir>/pkgconfig/kestin.pc, lumivane.pc   pkg-config files
#   include/Kestin, include/Lumivane  public headers
#   include/QuorvinHosting            the hosting interface that both include
#   <Qt plugin folder>/designer       the two Qt Designer plugins
#   share/applications, share/metainfo, share/icons/hicolor   desktop integration
include(GNUInstallDirs)

set(PARTORA_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/partora)
set(PARTORA_DATA_DIR ${CMAKE_INSTALL_DATADIR}/partora)
set(LUMIVANE_DATA_DIR ${CMAKE_INSTALL_DATADIR}/lumivane)
# Partora's name towards the desktop: of its desktop entry, metainfo and icon.
set(PARTORA_APP_ID de.quorvin.partora)

# Qt Designer loads widget plugins from the "designer" folder of Qt's plugin folder (as
# `qtpaths6 --query QT_INSTALL_PLUGINS` reports it). The default is that folder taken
# relative to Qt's own prefix, so that an install into /usr reaches Qt's folder and an
# install into any other prefix writes nothing outside it.
function(query_qt_path variable result)
  get_target_property(qtpaths Qt6::qtpaths LOCATION)
  execute_process(COMMAND ${qtpaths} --query ${variable}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${result} ${path} PARENT_SCOPE)
endfunction()

query_qt_path(QT_INSTALL_PREFIX qt_prefix)
query_qt_path(QT_INSTALL_PLUGINS qt_plugins)
file(RELATIVE_PATH qt_plugins_in_prefix ${qt_prefix} ${qt_plugins})
if(qt_plugins_in_prefix MATCHES "^\\.\\.")
  set(qt_plugins_in_prefix ${qt_plugins})
endif()
set(DESIGNER_PLUGIN_INSTALL_DIR ${qt_plugins_in_prefix}/designer CACHE PATH
    "Folder for the Qt Designer plugins, relative to the install prefix or absolute")

# Installs the symbolic link destination/name to the file target (folders below the
# install prefix, or absolute). The link is relative, so that it holds in any prefix
# and under DESTDIR.
function(install_relative_link destination name target component)
  cmake_path(ABSOLUTE_PATH destination BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} OUTPUT_VARIABLE from)
  cmake_path(ABSOLUTE_PATH target BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} OUTPUT_VARIABLE to)
  file(RELATIVE_PATH to_target ${from} ${to})
  set(link ${CMAKE_CURRENT_BINARY_DIR}/install-links/${destination}/${name})
  get_filename_component(link_folder ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${link_folder})
  file(CREATE_LINK ${to_target} ${link} SYMBOLIC)
  install(FILES ${link} DESTINATION ${destination} COMPONENT ${component})
endfunction()
