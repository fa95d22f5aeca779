# One precompiled header serves every target: the standard library, GLM and fmt, which never change.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <ranges> <set>
    <span> <string> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# The sanitizer build reads its sources eight to a unit, which takes half the time of reading them one by one. The
# files below are read alone: a private name or a using-directive of theirs would meet another file's there.
set(zibbits_read_alone
    art/ui/sprites.cpp
    engine/nav/nav_mesh.cpp
    engine/physics/character_controller.cpp
    engine/render/gl/sky_pass.cpp
    modes/glastor/rivals/wave_game.cpp
    modes/lunvik/interface/panels/index_window.cpp
    modes/lunvik/interface/panels/small_panels.cpp
    modes/lunvik/interface/panels/upgrade_power_panel.cpp
    modes/lunvik/world/rivals/bot_states.cpp
    modes/ormund/content/items.cpp
    modes/ormund/content/road.cpp
    modes/ormund/hud/info_panel.cpp
    modes/shared/camera/look_cameras.cpp
    modes/shared/chest/chest_timer.cpp
    modes/shared/house_lock/barrier.cpp
    modes/shared/houses/items.cpp
    modes/shared/houses/shared_player_values.cpp
    modes/shared/houses/side_profiles.cpp
    modes/shared/houses/tables.cpp
    modes/shared/inventory/house_inventory.cpp
    modes/shared/leaderboard/leaderboard.cpp
    modes/shared/walker/third_person_move.cpp)
list(TRANSFORM zibbits_read_alone PREPEND ${CMAKE_SOURCE_DIR}/)
set_source_files_properties(${zibbits_read_alone} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

function(zibbits_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources} ${CMAKE_BINARY_DIR}/precompiled.cpp)
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# zibbits_layer(<folder> [USES <layer>...] [WRAPS <library>...])
# Every source under the folder but a main.cpp, as one library: modes/fendly becomes modes_fendly.
function(zibbits_layer folder)
    cmake_parse_arguments(ARG "" "" "USES;WRAPS" ${ARGN})
    string(REPLACE "/" "_" target ${folder})
    add_library(${target} STATIC)
    zibbits_sources(${target} ${folder})
    target_link_libraries(${target} PUBLIC fmt::fmt ${ARG_USES} PRIVATE ${ARG_WRAPS})
endfunction()

# zibbits_program(<name> <folder> [USES <layer>...]): the main.cpp of a layer, linked with it.
function(zibbits_program name folder)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    string(REPLACE "/" "_" layer ${folder})
    add_executable(${name} ${CMAKE_SOURCE_DIR}/${folder}/main.cpp)
    target_precompile_headers(${name} REUSE_FROM precompiled)
    target_link_libraries(${name} PRIVATE ${layer} ${ARG_USES})
endfunction()
