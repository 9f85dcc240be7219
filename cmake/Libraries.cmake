find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(FMT REQUIRED IMPORTED_TARGET fmt)
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE PkgConfig::FMT Threads::Threads)

# Only the platform's sources see these.
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
    sdl2 glesv2 bullet openal freetype2 fontconfig pugixml libcurl libcrypto zlib stb)
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::PLATFORM Recast Detour DetourCrowd)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(platform_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})

pkg_check_modules(GAME REQUIRED IMPORTED_TARGET zlib liblzma libcrypto)
add_library(game_libraries INTERFACE)
target_link_libraries(game_libraries INTERFACE PkgConfig::GAME)
