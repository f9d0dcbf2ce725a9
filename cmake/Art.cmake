# Turns content/art into data/art: an index of the sprites, and their pixels.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

ferrowind_sources(sources ${PROJECT_SOURCE_DIR}/tools/art)
add_executable(bake_art ${sources}
    src/engine/base/Files.cpp src/engine/base/Strings.cpp src/engine/render/SpritePixels.cpp)
target_include_directories(bake_art PRIVATE src)
target_link_libraries(bake_art
    PRIVATE fmt::fmt nlohmann_json::nlohmann_json pugixml::pugixml PkgConfig::Stb Threads::Threads)
# It goes over every pixel of the art, in a debug build too.
target_compile_options(bake_art PRIVATE -O2)

set(art ${PROJECT_SOURCE_DIR}/content/art)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS ${art}/*.svg ${art}/palettes.json ${art}/stacks.xml)
# Changes when a file is removed, which no time stamp would show.
set(listing ${PROJECT_BINARY_DIR}/drawings.txt)
file(CONFIGURE OUTPUT ${listing} CONTENT "${drawings}")

add_custom_command(OUTPUT ${FERROWIND_DATA}/art/index.txt
    COMMAND bake_art ${art} ${FERROWIND_DATA}/art
    DEPENDS bake_art ${drawings} ${listing}
    COMMENT "Rasterising the art"
    VERBATIM)
add_custom_target(art ALL DEPENDS ${FERROWIND_DATA}/art/index.txt)

add_custom_command(OUTPUT ${FERROWIND_DATA}/icon.png
    COMMAND ${RSVG_CONVERT} --width 128 --height 128 --keep-aspect-ratio --output ${FERROWIND_DATA}/icon.png
        ${art}/characters/emblem.svg
    DEPENDS ${art}/characters/emblem.svg
    COMMENT "Rasterising the window's icon"
    VERBATIM)
add_custom_target(icon ALL DEPENDS ${FERROWIND_DATA}/icon.png)
