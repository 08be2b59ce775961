# Gives a control library its public face and installs it so that other programs build
# against it and Qt Designer offers its control.
#
#   control_library_export_header(<library target> <include path of the header>)
#
# generates the library's export header (<NAME>_EXPORT, <NAME> being the target's name
# in capitals) with CMake's GenerateExportHeader into the build's generated folder,
# under the include path given ("kestin/kestin_export.h"). Only what carries the macro
# is visible outside the library: on Linux by default visibility, on Windows as
# dllexport while the library is built (<NAME>_LIBRARY defined) and dllimport in the
# programs that use it.
#
#   install_control_library(<library target> PACKAGE <name> DESCRIPTION <one line>
#                           HEADERS <public headers>...
#                           DESIGNER_PLUGIN <plugin target> [FILES <data files>...]
#                           [DATA_DESTINATION <folder below the prefix>])
#
# - the shared library with the version in its file name and the major version in its
#   SONAME (lib<name>.so.2), in the run-time component <name>_Runtime, with FILES in
#   DATA_DESTINATION;
# - in the development component <name>_Development: the link lib<name>.so; the public
#   headers, exactly those listed (paths relative to the top of the sources, or generated
#   headers in the build's generated folder), under include/<name> in their folders (so
#   that "kestin/control/rotextbox.h" reads the same in the sources, in a program and in
#   a form that Qt Designer wrote); the CMake package <name> with the imported target
#   <name>::<name> and its version file; the pkg-config file <lower-case name>.pc; the
#   Designer plugin.
#
# The hosting interface that both libraries' headers include is installed once, by
# install_hosting_interface(), in the component Hosting_Development.
include(CMakePackageConfigHelpers)
include(GenerateExportHeader)

set(CONTROL_LIBRARY_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
# The folder below include/ that holds the hosting interface for both libraries.
set(HOSTING_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR}/QuorvinHosting)
set(HOSTING_INTERFACE_HEADER platform/hostedcontrol.h)

function(control_library_export_header target header)
  string(TOUPPER ${target} name)
  set_target_properties(${target} PROPERTIES DEFINE_SYMBOL ${name}_LIBRARY)
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${name}_export_for_this_compiler.h)
  generate_export_header(${target} BASE_NAME ${name} EXPORT_FILE_NAME ${generated})
  # The generated attributes are those of the compiler at hand (GCC's visibility here).
  # Qt's macros stand for the same attributes and take each platform's own where the
  # header is compiled: __declspec(dllexport) and dllimport for Windows.
  file(READ ${generated} content)
  string(REPLACE "/* We are building this library */\n#      define ${name}_EXPORT __attribute__((visibility(\"default\")))"
                 "/* We are building this library */\n#      define ${name}_EXPORT Q_DECL_EXPORT" content "${content}")
  string(REPLACE "/* We are using this library */\n#      define ${name}_EXPORT __attribute__((visibility(\"default\")))"
                 "/* We are using this library */\n#      define ${name}_EXPORT Q_DECL_IMPORT" content "${content}")
  string(REPLACE "__attribute__((visibility(\"hidden\")))" "Q_DECL_HIDDEN" content "${content}")
  string(REPLACE "__attribute__ ((__deprecated__))" "Q_DECL_DEPRECATED" content "${content}")
  if(NOT content MATCHES "Q_DECL_EXPORT" OR NOT content MATCHES "Q_DECL_IMPORT")
    message(FATAL_ERROR "The export header of ${target} has an unknown form: ${generated}")
  endif()
  string(REPLACE "#define ${name}_EXPORT_H\n" "#define ${name}_EXPORT_H\n\n#include <QtCore/qglobal.h>\n" content "${content}")
  file(CONFIGURE OUTPUT ${CONTROL_LIBRARY_GENERATED_DIR}/${header} CONTENT "${content}" @ONLY)
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${CONTROL_LIBRARY_GENERATED_DIR}>)
endfunction()

# On Linux, the version script (cmake/<target>.map) names what the library exports, as
# a second guard beside the export macros: inline functions of Qt's classes that the
# library happens to use stay inside it.
function(control_library_version_script target)
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(script ${PROJECT_SOURCE_DIR}/cmake/${target}.map)
    target_link_options(${target} PRIVATE "LINKER:--version-script=${script}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
  endif()
endfunction()

function(install_hosting_interface)
  set_property(GLOBAL APPEND PROPERTY CONTROL_LIBRARY_PUBLIC_HEADERS ${HOSTING_INTERFACE_HEADER})
  get_filename_component(folder ${HOSTING_INTERFACE_HEADER} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/${HOSTING_INTERFACE_HEADER}
          DESTINATION ${HOSTING_INCLUDE_DIR}/${folder} COMPONENT Hosting_Development)
endfunction()

function(install_control_library target)
  cmake_parse_arguments(ARG "" "PACKAGE;DESCRIPTION;DESIGNER_PLUGIN;DATA_DESTINATION" "HEADERS;FILES" ${ARGN})
  set(runtime ${ARG_PACKAGE}_Runtime)
  set(development ${ARG_PACKAGE}_Development)
  set(include_dir ${CMAKE_INSTALL_INCLUDEDIR}/${ARG_PACKAGE})
  set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/${ARG_PACKAGE})

  set_target_properties(${target} PROPERTIES
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR} EXPORT_NAME ${ARG_PACKAGE})
  # The public headers include Qt Widgets headers; in the build tree they are found in
  # their source folders.
  target_link_libraries(${target} INTERFACE Qt6::Widgets)
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
  install(TARGETS ${target} EXPORT ${ARG_PACKAGE}Targets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${runtime} NAMELINK_COMPONENT ${development}
    INCLUDES DESTINATION ${include_dir} ${HOSTING_INCLUDE_DIR})
  if(ARG_FILES)
    install(FILES ${ARG_FILES} DESTINATION ${ARG_DATA_DESTINATION} COMPONENT ${runtime})
  endif()

  set_property(GLOBAL APPEND PROPERTY CONTROL_LIBRARY_PUBLIC_HEADERS ${ARG_HEADERS})
  foreach(header IN LISTS ARG_HEADERS)
    if(EXISTS ${CONTROL_LIBRARY_GENERATED_DIR}/${header})
      set(file ${CONTROL_LIBRARY_GENERATED_DIR}/${header})
    else()
      set(file ${PROJECT_SOURCE_DIR}/${header})
    endif()
    get_filename_component(folder ${header} DIRECTORY)
    install(FILES ${file} DESTINATION ${include_dir}/${folder} COMPONENT ${development})
  endforeach()

  install(EXPORT ${ARG_PACKAGE}Targets NAMESPACE ${ARG_PACKAGE}:: DESTINATION ${package_dir}
          COMPONENT ${development})
  set(config_dir ${CMAKE_CURRENT_BINARY_DIR}/package)
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/ControlLibraryConfig.cmake.in
    ${config_dir}/${ARG_PACKAGE}Config.cmake INSTALL_DESTINATION ${package_dir})
  write_basic_package_version_file(${config_dir}/${ARG_PACKAGE}ConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
  install(FILES ${config_dir}/${ARG_PACKAGE}Config.cmake ${config_dir}/${ARG_PACKAGE}ConfigVersion.cmake
          DESTINATION ${package_dir} COMPONENT ${development})

  # pkg-config finds the prefix from where the file lies, so that the file holds below
  # any prefix and under DESTDIR.
  string(TOLOWER ${ARG_PACKAGE} pc_name)
  set(pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
  cmake_path(RELATIVE_PATH CMAKE_INSTALL_PREFIX BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}/${pc_dir}
             OUTPUT_VARIABLE PC_PREFIX_FROM_FILE)
  string(REGEX REPLACE "/$" "" PC_PREFIX_FROM_FILE "${PC_PREFIX_FROM_FILE}")
  set(PC_NAME ${ARG_PACKAGE})
  set(PC_DESCRIPTION ${ARG_DESCRIPTION})
  set(PC_LIBRARY ${target})
  set(PC_INCLUDE_DIR ${include_dir})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/controllibrary.pc.in ${config_dir}/${pc_name}.pc @ONLY)
  install(FILES ${config_dir}/${pc_name}.pc DESTINATION ${pc_dir} COMPONENT ${development})

  install(TARGETS ${ARG_DESIGNER_PLUGIN} LIBRARY DESTINATION ${DESIGNER_PLUGIN_INSTALL_DIR}
          COMPONENT ${development})
endfunction()
