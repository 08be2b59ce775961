# Installs the build tree BUILD_DIR into the fresh prefix PREFIX. The programs built
# against an earlier install (CONSUMER_DIR) go with it: their cached package and
# pkg-config results name the earlier install's folders.
file(REMOVE_RECURSE ${PREFIX} ${CONSUMER_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
