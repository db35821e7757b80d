set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Client and server must round alike, so multiplications and additions are never fused.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off -fPIC)
add_link_options(-fuse-ld=lld-16)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    # CMake's own form also names the header by its absolute path, which defeats the cache between checkouts.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()

# What the game's code is compiled with. The asset generator does without, to stay fast.
add_library(skarn_options INTERFACE)
target_include_directories(skarn_options INTERFACE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
target_compile_definitions(skarn_options INTERFACE QT_NO_KEYWORDS SKARN_VERSION="${PROJECT_VERSION}")
if(SKARN_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all)
    target_compile_options(skarn_options INTERFACE ${sanitizers})
    target_link_options(skarn_options INTERFACE ${sanitizers})
endif()

# moc stumbles over some C++20 headers of the standard library and needs none of them, so it is not told where they are.
list(FILTER CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES EXCLUDE REGEX "/c\\+\\+/")
