# Where the linker puts the game's code. The kernel maps a program's pages around each one that it first touches, so
# code run at the start that lies spread over the program brings nearly all of it into memory. The start's code is
# put together instead: the static initialisers by their sections' names, the rest by a list (zorvala_start_order).

# zorvala_start_order(target): the functions that the game runs from its start to its title page first, in the order
# they first run, from the list that tools/start-order writes. A function that the list misses, or names no longer,
# only lies elsewhere. Built with another compiler, the game's code lies as the linker puts it.
function(zorvala_start_order target)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  set(list ${CMAKE_SOURCE_DIR}/cmake/start-order.txt)
  target_link_options(${target} PRIVATE LINKER:--symbol-ordering-file=${list} LINKER:--no-warn-symbol-ordering)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${list})
endfunction()

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  return()
endif()

# Each function in a section of its own, which the linker can place by itself.
add_compile_options(-ffunction-sections)
# The static initialisers in sections of their own, away from the code that runs later.
add_link_options(LINKER:-z,keep-text-section-prefix)

# Relative relocations packed: the loader reads some kilobytes for them instead of a megabyte. The C library must know
# the packed form, or the program would not start.
include(CheckCXXSourceRuns)
set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=lld-19 LINKER:-z,pack-relative-relocs)
check_cxx_source_runs("static int value; int* const pointer = &value; int main() { return *pointer; }"
                      ZORVALA_PACKED_RELOCATIONS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(ZORVALA_PACKED_RELOCATIONS)
  add_link_options(LINKER:-z,pack-relative-relocs)
endif()
