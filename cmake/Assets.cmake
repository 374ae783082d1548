# The target `assets` fills build/assets, where the programs look for it.
set(ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSETS_DIR})
add_custom_target(assets ALL)

# What is used as it is written is linked, so that an edit shows without a build.
foreach(folder art pages textfile)
    if(NOT IS_SYMLINK ${ASSETS_DIR}/${folder})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/${folder} ${ASSETS_DIR}/${folder} SYMBOLIC)
    endif()
endforeach()

include(cmake/MasterDatabase.cmake)

if(PORUKANE_RENDER_SOUND)
    include(cmake/Sound.cmake)
    add_dependencies(assets sounds)
endif()
