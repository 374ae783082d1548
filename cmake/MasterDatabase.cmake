# The game insists on a master database but reads nothing from it, and to SQLite an empty file is an empty one.
set(master_database ${ASSETS_DIR}/k604DB_Master.db)
add_custom_command(OUTPUT ${master_database} COMMAND ${CMAKE_COMMAND} -E touch ${master_database})
add_custom_target(master_database DEPENDS ${master_database})
add_dependencies(assets master_database)
