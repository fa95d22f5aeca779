# GCC 12 destroys temporaries inside a co_await expression twice, and the game is full of co_await.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Zibbits needs Clang 19 or later. Configure with a preset: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Settings structs are filled by designated initialisers that leave the other fields at their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# libstdc++ 12 trips over its own deprecations inside std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
# Nothing reads errno after arithmetic: without it, square roots and std::lrint are single instructions.
add_compile_options(-fno-math-errno)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
add_link_options(-fuse-ld=mold)
include_directories(${CMAKE_SOURCE_DIR})

if(ZIBBITS_SANITIZE)
    # The coverage counters cost little, and let the fuzz targets find their way through all of the code.
    add_compile_options(-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Without this sloppiness ccache gives up on every file that uses the precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
