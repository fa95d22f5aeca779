find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)

pkg_check_modules(Libraries REQUIRED sdl2 SDL2_mixer glesv2 freetype2 bullet sqlite3 stb)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)

# Folders and libraries only: the macros that come with them would clash with the precompiled header.
add_library(platform_libraries INTERFACE)
target_include_directories(platform_libraries SYSTEM INTERFACE ${Libraries_INCLUDE_DIRS})
target_link_libraries(platform_libraries INTERFACE ${Libraries_LINK_LIBRARIES} ${RECAST_LIBRARY} ${DETOUR_LIBRARY})
