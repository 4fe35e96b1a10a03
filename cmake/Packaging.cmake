# The app's read-only folder, which the programs find at ../share/nautelo from their own place.
set(NAUTELO_PACKAGE_DIR ${PROJECT_BINARY_DIR}/share/nautelo)

# Fills that folder. A step that generates packaged files makes itself a dependency of it.
add_custom_target(nautelo_package ALL)

# nautelo_package_files(<name> FROM <folder> TO <packaged folder> FILES <relative path>...)
function(nautelo_package_files name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FROM;TO" "FILES")
    foreach(file IN LISTS arg_FILES)
        set(copy ${NAUTELO_PACKAGE_DIR}/${arg_TO}/${file})
        add_custom_command(OUTPUT ${copy}
            COMMAND ${CMAKE_COMMAND} -E copy ${arg_FROM}/${file} ${copy}
            DEPENDS ${arg_FROM}/${file}
            COMMENT "Packaging ${arg_TO}/${file}")
        list(APPEND copies ${copy})
    endforeach()
    add_custom_target(package_${name} DEPENDS ${copies})
    add_dependencies(nautelo_package package_${name})
endfunction()

# Packages a top-level folder of the source tree under its own name.
function(nautelo_package_folder folder)
    set(source ${PROJECT_SOURCE_DIR}/${folder})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*)
    nautelo_package_files(${folder} FROM ${source} TO ${folder} FILES ${files})
endfunction()
