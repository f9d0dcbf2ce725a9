# Renders each recipe in content/sounds to data/sounds/NAME.wav.
find_program(SOX sox REQUIRED)

set(renderer ${PROJECT_SOURCE_DIR}/tools/sounds/render.sh)
set(instruments ${PROJECT_SOURCE_DIR}/tools/sounds/instruments.sh)
file(GLOB recipes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/sounds/*.sound)
file(MAKE_DIRECTORY ${FERROWIND_DATA}/sounds)

set(waves)
foreach(recipe ${recipes})
    cmake_path(GET recipe STEM name)
    set(wave ${FERROWIND_DATA}/sounds/${name}.wav)
    add_custom_command(OUTPUT ${wave}
        COMMAND bash ${renderer} ${recipe} ${wave}
        DEPENDS ${recipe} ${renderer} ${instruments}
        COMMENT "Rendering sound ${name}"
        VERBATIM)
    list(APPEND waves ${wave})
endforeach()

add_custom_target(sounds ALL DEPENDS ${waves})
