# Installs a control library so that other programs build against it and Qt Designer
# offers its control:
#
#   install_control_library(<library target> PACKAGE <name> HEADER <public header>
#                           DESIGNER_PLUGIN <plugin target> [FILES <files beside the library>...])
#
# - the shared library with the version in its file name and the major version in its
#   SONAME (lib<name>.so.2), in the run-time component <name>_Runtime, with FILES;
# - in the development component <name>_Development: the link lib<name>.so; the public
#   header and the project headers it includes, under include/<name> in their source
#   folders (so that "kestin/control/rotextbox.h" reads the same in the sources, in a
#   program and in a form that Qt Designer wrote); the CMake package <name> with the
#   imported target <name>::<name> and its version file; the Designer plugin.
include(CMakePackageConfigHelpers)

# The project headers that header includes ("folder/file.h" relative to the top of the
# sources), directly or through each other, header itself first.
function(collect_project_headers header result)
  set(found ${header})
  set(pending ${header})
  while(pending)
    list(POP_FRONT pending current)
    file(STRINGS ${PROJECT_SOURCE_DIR}/${current} lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" included "${line}")
      if(EXISTS ${PROJECT_SOURCE_DIR}/${included} AND NOT included IN_LIST found)
        list(APPEND found ${included})
        list(APPEND pending ${included})
      endif()
    endforeach()
  endwhile()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

function(install_control_library target)
  cmake_parse_arguments(ARG "" "PACKAGE;HEADER;DESIGNER_PLUGIN" "FILES" ${ARGN})
  set(runtime ${ARG_PACKAGE}_Runtime)
  set(development ${ARG_PACKAGE}_Development)
  set(include_dir ${CMAKE_INSTALL_INCLUDEDIR}/${ARG_PACKAGE})
  set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/${ARG_PACKAGE})

  set_target_properties(${target} PROPERTIES
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR} EXPORT_NAME ${ARG_PACKAGE})
  # The public headers include Qt Widgets headers.
  target_link_libraries(${target} INTERFACE Qt6::Widgets)
  install(TARGETS ${target} EXPORT ${ARG_PACKAGE}Targets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${runtime} NAMELINK_COMPONENT ${development}
    INCLUDES DESTINATION ${include_dir})
  if(ARG_FILES)
    install(FILES ${ARG_FILES} DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${runtime})
  endif()

  collect_project_headers(${ARG_HEADER} headers)
  foreach(header IN LISTS headers)
    get_filename_component(folder ${header} DIRECTORY)
    install(FILES ${PROJECT_SOURCE_DIR}/${header} DESTINATION ${include_dir}/${folder} COMPONENT ${development})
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

  install(TARGETS ${ARG_DESIGNER_PLUGIN} LIBRARY DESTINATION ${DESIGNER_PLUGIN_INSTALL_DIR}
          COMPONENT ${development})
endfunction()
