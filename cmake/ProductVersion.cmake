# Hands the project's version and build number to the code: the interface library
# product_version carries the folder of the generated header productversion.h.
configure_file(${CMAKE_CURRENT_LIST_DIR}/productversion.h.in
               ${PROJECT_BINARY_DIR}/generated/productversion.h @ONLY)
add_library(product_version INTERFACE)
target_include_directories(product_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
