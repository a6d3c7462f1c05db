find_package(GTest REQUIRED)
include(GoogleTest)

# One test program for each layer, linked with that layer alone: a wrong arrow fails to link.
function(zorvala_tests name)
  cmake_parse_arguments(arg "" "LIKE" "FOLDERS;USES" ${ARGN})
  list(TRANSFORM arg_FOLDERS REPLACE "(.+)" "tests/\\1/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDERS})
  zorvala_program(${name} SOURCES ${sources} LIKE ${arg_LIKE} USES ${arg_USES} GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE tests)
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h>)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()

zorvala_tests(schema-tests FOLDERS Base Schema LIKE Schema USES Schema)
zorvala_tests(engine-tests FOLDERS Engine Platform LIKE Engine USES Platform)
# The HTTP library is the tests' own client.
zorvala_tests(backend-tests FOLDERS Backend LIKE Backend USES Backend PkgConfig::HttpLib)
add_dependencies(backend-tests zorvala-backend zorvala-listener)
# The gallery's entries open the pages for the tests that look at them as the gallery does.
zorvala_tests(game-tests FOLDERS Game docs gallery LIKE Game USES Dev)
add_dependencies(game-tests zorvala-listener)
# The game program's own back end, as the game starts it.
target_sources(game-tests PRIVATE src/Apps/LocalBackend.cpp)

add_test(NAME content-tools COMMAND ${ZORVALA_PYTHON} -B -m unittest discover -s ${CMAKE_SOURCE_DIR}/tests/tools)

# Every journey is a test, and so is the gallery, in shards that run side by side.
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/Journeys.cmake CONTENT [[
  execute_process(COMMAND "$<TARGET_FILE:zorvala-dev>" journey --list OUTPUT_VARIABLE names COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^\n]+" names "${names}")
  foreach(name IN LISTS names)
    add_test(journey.${name} "$<TARGET_FILE:zorvala-dev>" journey ${name})
    set_tests_properties(journey.${name} PROPERTIES TIMEOUT 1500 COST 100)
  endforeach()
]])
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/Journeys.cmake)
foreach(shard RANGE 7)
  add_test(NAME gallery.${shard} COMMAND zorvala-dev gallery --out gallery --shard ${shard} 8)
  set_tests_properties(gallery.${shard} PROPERTIES TIMEOUT 1500 COST 50)
endforeach()

add_test(NAME monkey.newcomer COMMAND zorvala-dev monkey --seed 2 --minutes 3)
add_test(NAME monkey.faults COMMAND zorvala-dev monkey --seed 3 --minutes 3 --faults 0.1)
set_tests_properties(monkey.newcomer monkey.faults PROPERTIES TIMEOUT 1500 COST 100)

# The arrows: a layer sees its own headers and those of the layers below it, and no others. Each probe includes one
# header into a layer, with that layer's include folders alone; one that goes against the arrows must not be found.
function(zorvala_arrow_probe layer header expectation)
  string(MAKE_C_IDENTIFIER "${layer}-${header}" probe)
  add_test(NAME arrows.${probe}
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -x c++ -include ${header}
            "-I$<JOIN:$<TARGET_PROPERTY:${layer},INCLUDE_DIRECTORIES>,;-I>" /dev/null
    COMMAND_EXPAND_LISTS)
  if(expectation STREQUAL "refused")
    set_tests_properties(arrows.${probe} PROPERTIES PASS_REGULAR_EXPRESSION "'${header}' file not found")
  endif()
endfunction()
foreach(arrow IN ITEMS "Engine Base/Text.h" "Schema Base/Text.h" "Platform Engine/Core/Task.h" "Backend Schema/Enums.h"
                       "Game Platform/Http/HttpMessage.h" "Game Schema/Enums.h" "Dev Backend/Server.h")
  separate_arguments(arrow)
  zorvala_arrow_probe(${arrow} allowed)
endforeach()
foreach(arrow IN ITEMS "Base Engine/Core/Task.h" "Engine Game/MainApp.h" "Engine Platform/Http/HttpMessage.h"
                       "Engine Schema/Enums.h" "Schema Engine/Core/Task.h" "Platform Game/MainApp.h"
                       "Backend Engine/Core/Task.h" "Backend Game/MainApp.h" "Game Backend/Server.h")
  separate_arguments(arrow)
  zorvala_arrow_probe(${arrow} refused)
endforeach()

# Where the linker put the game's code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_test(NAME code-layout COMMAND ${ZORVALA_PYTHON} -B ${CMAKE_SOURCE_DIR}/tests/tools/code_layout.py
           $<TARGET_FILE:zorvala> $<$<BOOL:${ZORVALA_PACKED_RELOCATIONS}>:--packed>)
endif()
add_test(NAME code-layout-elsewhere COMMAND ${CMAKE_COMMAND} -P ${CMAKE_SOURCE_DIR}/tests/tools/code_layout_elsewhere.cmake)

# The libraries that the programs load while they run, the HTTP server's among them, are not loaded before they start.
add_test(NAME needed-libraries COMMAND ${ZORVALA_PYTHON} -B ${CMAKE_SOURCE_DIR}/tests/tools/needed_libraries.py
         $<TARGET_FILE:zorvala-listener> $<TARGET_FILE:zorvala> $<TARGET_FILE:zorvala-backend> $<TARGET_FILE:zorvala-dev>)

# The start's threads wait until the window has connected to its display.
add_test(NAME start-threads COMMAND ${ZORVALA_PYTHON} -B ${CMAKE_SOURCE_DIR}/tests/tools/start_threads.py
         $<TARGET_FILE:zorvala>)

# Where the library that reads the pictures or the one that draws the text is broken, the game says which and stops.
add_test(NAME missing-libraries COMMAND ${ZORVALA_PYTHON} -B ${CMAKE_SOURCE_DIR}/tests/tools/missing_libraries.py
         $<TARGET_FILE:zorvala>)
