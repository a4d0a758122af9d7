# The folder in which the build assembles the programs and their data files.
set(ORVANTIS_PACKAGE_DIR "${PROJECT_BINARY_DIR}/package" CACHE PATH "Where the package is assembled")

# "product/version.h" gives the name and version of project() to every layer.
string(TOUPPER "${PROJECT_NAME}" PRODUCT_NAME)
configure_file("${CMAKE_CURRENT_LIST_DIR}/version.h.in" "${PROJECT_BINARY_DIR}/generated/product/version.h" @ONLY)
add_library(product INTERFACE)
target_include_directories(product INTERFACE "${PROJECT_BINARY_DIR}/generated")

# add_layer(<name> SOURCES <file>... [USES <layer>...])
#
# Makes the current folder the library <name>, whose headers are included as "<name>/header.h".
# Each layer gets an include directory of its own that holds nothing but a link to its folder,
# so including a header of a layer that is not named in USES does not compile.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;USES")
    set(root "${PROJECT_BINARY_DIR}/layers/${name}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${name}" SYMBOLIC)
    add_library(${name} STATIC ${layer_SOURCES})
    target_include_directories(${name} PUBLIC "${root}")
    target_link_libraries(${name} PUBLIC ${layer_USES} product)
endfunction()

# add_program(<name> SOURCES <file>... [USES <layer>...])
#
# Builds the native program <name>.EXE into the package.
function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 program "" "" "SOURCES;USES")
    add_executable(${name} ${program_SOURCES})
    target_link_libraries(${name} PRIVATE ${program_USES})
    set_target_properties(${name} PROPERTIES SUFFIX ".EXE" RUNTIME_OUTPUT_DIRECTORY "${ORVANTIS_PACKAGE_DIR}")
endfunction()
