# nautelo_library(<folder> [PUBLIC <library>...] [PRIVATE <library>...])
#
# Makes the library nautelo::<folder> out of every source in src/<folder>.
function(nautelo_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
    add_library(nautelo_${folder} STATIC ${sources})
    add_library(nautelo::${folder} ALIAS nautelo_${folder})
    target_include_directories(nautelo_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(nautelo_${folder} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()
