# Run by CPack after it has built the Debian packages (CPACK_POST_BUILD_SCRIPTS), on
# each of CPACK_PACKAGE_FILES:
#
# - a package whose shared libraries CPack registers through maintainer scripts that
#   call ldconfig gets the dpkg trigger "activate-noawait ldconfig" instead, which runs
#   ldconfig once after all packages of an installation are unpacked;
# - the packages named in CPACK_QUORVIN_MULTIARCH_SAME are marked "Multi-Arch: same"
#   (installable beside the same package of another architecture), those in
#   CPACK_QUORVIN_MULTIARCH_FOREIGN "Multi-Arch: foreign" (they serve every
#   architecture); CPack writes no Multi-Arch field itself.
#
# The package is then built again from its unpacked tree with dpkg-deb.
find_program(DPKG_DEB dpkg-deb REQUIRED)

foreach(package_file IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package_file MATCHES "\\.deb$")
    continue()
  endif()
  set(tree ${package_file}.tree)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND ${DPKG_DEB} --raw-extract ${package_file} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  set(control_dir ${tree}/DEBIAN)
  file(READ ${control_dir}/control control)
  string(REGEX MATCH "Package: ([^\n]+)" _ "${control}")
  set(package ${CMAKE_MATCH_1})

  # The project ships no maintainer scripts of its own: a postinst or postrm in a
  # package is CPack's call of ldconfig.
  set(calls_ldconfig FALSE)
  foreach(script postinst postrm)
    if(EXISTS ${control_dir}/${script})
      file(READ ${control_dir}/${script} content)
      if(NOT content MATCHES "ldconfig")
        message(FATAL_ERROR "${package}: ${script} does more than call ldconfig:\n${content}")
      endif()
      file(REMOVE ${control_dir}/${script})
      set(calls_ldconfig TRUE)
    endif()
  endforeach()
  if(calls_ldconfig)
    file(WRITE ${control_dir}/triggers "activate-noawait ldconfig\n")
  endif()

  set(multi_arch "")
  if(package IN_LIST CPACK_QUORVIN_MULTIARCH_SAME)
    set(multi_arch same)
  elseif(package IN_LIST CPACK_QUORVIN_MULTIARCH_FOREIGN)
    set(multi_arch foreign)
  endif()
  if(multi_arch)
    string(REGEX REPLACE "(Architecture: [^\n]+\n)" "\\1Multi-Arch: ${multi_arch}\n" control "${control}")
    file(WRITE ${control_dir}/control "${control}")
  endif()

  execute_process(COMMAND ${DPKG_DEB} --root-owner-group -Zxz --build ${tree} ${package_file}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endforeach()
