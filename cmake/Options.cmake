set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Saves and balance depend on float arithmetic giving the same digits everywhere.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
# SDL asks for this, and the precompiled header must agree with every target.
add_compile_definitions(_REENTRANT)
# g++ 12 sees overlaps and overruns in inlined std::string and std::vector code that are not there.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)

set(PELLBOLT_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
if(PELLBOLT_SANITIZE)
  add_compile_options(-fsanitize=${PELLBOLT_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${PELLBOLT_SANITIZE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let checkouts share the cache; the sloppiness is what precompiled headers need.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Every preset shares one bake.
set(PELLBOLT_ASSETS ${PROJECT_SOURCE_DIR}/build/assets)
