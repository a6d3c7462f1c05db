# The table accessors. They are written while configuring, and only where they changed, so that the
# generated sources can be listed like any others.
set(ZORVALA_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(GLOB generator_inputs CONFIGURE_DEPENDS tools/generate_tables.py tools/tables/schema.py content/database/schema.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${generator_inputs})
execute_process(
  COMMAND ${ZORVALA_PYTHON} -B tools/generate_tables.py --content content --out ${ZORVALA_GENERATED_DIR}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE ZORVALA_TABLE_SOURCES ${ZORVALA_GENERATED_DIR}/*.cpp)

# Atlases, sounds, layouts, the database and their catalog. The tool itself knows what is up to date.
add_custom_target(content ALL
  COMMAND ${ZORVALA_PYTHON} -B tools/build_content.py --content content --out ${CMAKE_BINARY_DIR}/assets
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Building content")
