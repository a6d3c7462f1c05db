# Run with `cmake -P`: the game asks for the start's order of its code with every compiler, and with one other than
# clang, whose linker options it does not use, that does nothing.
set(CMAKE_CXX_COMPILER_ID GNU)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/CodeLayout.cmake)
zorvala_start_order(zorvala)
