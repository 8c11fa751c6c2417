# Compiler, cache and the flags that every target shares.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC 12 destroys temporaries inside a co_await expression twice. Build with clang-19: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Wshadow -Wno-missing-field-initializers -gline-tables-only)
add_link_options(-fuse-ld=mold)

# Gives a target the flags of this build. A checked build optimises only OPTIMIZED targets, the ones that
# every frame of every test runs through; the others compile twice as fast without, unless they are to be fuzzed.
function(keeneye_flags target)
    cmake_parse_arguments(ARG "OPTIMIZED" "" "" ${ARGN})
    if(KEENEYE_CHECKED)
        set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined)
        target_compile_options(${target} PRIVATE ${sanitizers} -Werror -fno-omit-frame-pointer $<IF:$<BOOL:${ARG_OPTIMIZED}>,-O1,-O0>)
        target_link_options(${target} PUBLIC ${sanitizers})
        if(KEENEYE_FUZZING)
            target_compile_options(${target} PRIVATE -O1 -fsanitize=fuzzer-no-link -D_GLIBCXX_ASSERTIONS)
        endif()
    else()
        target_compile_options(${target} PRIVATE -O2)
        target_compile_definitions(${target} PRIVATE NDEBUG)
    endif()
endfunction()

# A static library of every source file below `folder`.
function(keeneye_library name folder)
    cmake_parse_arguments(ARG "OPTIMIZED" "" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        add_library(${name} INTERFACE)
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    keeneye_flags(${name} ${ARGN})
endfunction()
