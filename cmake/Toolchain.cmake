set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

set(OVERRIPE_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
set(OVERRIPE_PLATFORM_FLAGS "" CACHE STRING "Extra compiler flags for the platform layer")

# Without contraction, floats give the same results on every machine.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers)
# GCC 12 raises these inside the standard library for correct code.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                    -Wno-stringop-overread)
# A bad index into a standard container stops the program instead of corrupting the player's record.
add_compile_definitions(_GLIBCXX_ASSERTIONS GLM_FORCE_CTOR_INIT)

if(OVERRIPE_SANITIZE)
    add_compile_options(-fsanitize=${OVERRIPE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${OVERRIPE_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With these settings, checkouts in different folders share their cached objects.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Only library headers are precompiled, so editing one of ours rebuilds just the files that use it.
function(precompile_common_headers target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <any> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
        <set> <span> <string> <unordered_map> <variant> <vector>
        <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <tsl/ordered_map.h> ${ARGN})
endfunction()
