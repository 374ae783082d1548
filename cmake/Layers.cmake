# add_layer(NAME [USES LAYER...]): the library made of src/NAME.
# A layer is given an include folder that links to its own sources alone, so including a header of a layer that
# it does not use fails to compile.
function(add_layer name)
    cmake_parse_arguments(LAYER "" "" USES ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp src/${name}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    set(includes ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includes})
    if(NOT EXISTS ${includes}/${name})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${name} ${includes}/${name} SYMBOLIC)
    endif()

    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name} PUBLIC ${includes})
    target_link_libraries(${name} PUBLIC ${LAYER_USES})
endfunction()
