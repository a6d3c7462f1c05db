# Layers are object libraries, so that components which only register themselves are always linked.

# Each layer's headers are reached through a folder of their own, holding a link to the layer's sources, so that a
# layer sees only its own headers and those of the layers it uses: an include against the arrows is a compile error.
function(zorvala_include_folder name out)
  set(folder ${CMAKE_BINARY_DIR}/include/${name})
  if(NOT IS_SYMLINK ${folder}/${name})
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${name} ${folder}/${name} SYMBOLIC)
  endif()
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

# zorvala_layer(Name [HOT] [PRECOMPILE header] [GENERATED sources...] USES targets...)
# HOT layers are optimised even in debug builds, because every journey spends its time in them.
# A folder named Module holds the sources of a module that the layer loads while it runs (see `zorvala_module`), which
# the layer itself does not link.
function(zorvala_layer name)
  cmake_parse_arguments(arg "HOT" "PRECOMPILE" "GENERATED;USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/Module/")
  add_library(${name} OBJECT ${sources} ${arg_GENERATED})
  zorvala_include_folder(${name} folder)
  target_include_directories(${name} PUBLIC ${folder})
  target_link_libraries(${name} PUBLIC ${arg_USES} INTERFACE $<TARGET_OBJECTS:${name}>)
  target_precompile_headers(${name} PRIVATE src/Base/Precompiled.h ${arg_PRECOMPILE})
  if(arg_HOT)
    target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
  endif()
endfunction()

# zorvala_program(name SOURCES files... [LIKE layer] USES targets...)
# LIKE precompiles the same headers as that layer.
function(zorvala_program name)
  cmake_parse_arguments(arg "" "LIKE" "SOURCES;USES" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  zorvala_include_folder(Apps apps)
  target_include_directories(${name} PRIVATE ${apps})
  # Linked directly, a layer would bring its objects twice: by itself and through its interface.
  add_library(${name}-uses INTERFACE)
  target_link_libraries(${name}-uses INTERFACE ${arg_USES})
  target_link_libraries(${name} PRIVATE ${name}-uses)
  add_dependencies(${name} content)
  if(arg_LIKE)
    get_target_property(headers ${arg_LIKE} PRECOMPILE_HEADERS)
    target_precompile_headers(${name} PRIVATE ${headers})
  endif()
endfunction()

set(ZORVALA_MODULE_OPTIONS "" CACHE STRING "The compiler's options for the modules alone")

# zorvala_module(name FOLDER folder [SEES layers...] USES targets...)
# A module that a program loads while it runs, from beside itself, built from the sources of src/<folder>, a folder
# named Module within the layer that loads it. It sees the headers of the layers it names but links none of them, and exports nothing but what is marked for it: it reaches the
# program only through what it is handed, never by a name of the program's, which the linker checks.
function(zorvala_module name)
  cmake_parse_arguments(arg "" "FOLDER" "SEES;USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${arg_FOLDER}/*.cpp)
  add_library(${name} MODULE ${sources})
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin
                        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  foreach(folder IN ITEMS ${arg_SEES})
    zorvala_include_folder(${folder} include)
    target_include_directories(${name} PRIVATE ${include})
  endforeach()
  target_link_libraries(${name} PRIVATE ${arg_USES})
  target_compile_options(${name} PRIVATE ${ZORVALA_MODULE_OPTIONS})
  # The sanitizers' runtime lies in the program, which the module's checks call into.
  if(NOT ZORVALA_SANITIZE)
    target_link_options(${name} PRIVATE LINKER:-z,defs)
  endif()
endfunction()
