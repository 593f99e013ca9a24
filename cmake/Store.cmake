# The target `store` fills PLINKORA_STORE with the files of assets/ and the fonts; art/ adds its own.
set(stored_files "")

function(store_file source name)
    add_custom_command(
        OUTPUT ${PLINKORA_STORE}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${PLINKORA_STORE}/${name}
        DEPENDS ${source}
        COMMENT "Storing ${name}")
    set(stored_files ${stored_files} ${PLINKORA_STORE}/${name} PARENT_SCOPE)
endfunction()

function(store_font name)
    find_file(PLINKORA_FONT_${name} NAMES ${ARGN} PATHS /usr/share/fonts/truetype
              PATH_SUFFIXES lxgw-wenkai smiley-sans REQUIRED)
    store_file(${PLINKORA_FONT_${name}} Fonts/${name}.ttf)
    set(stored_files ${stored_files} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(asset IN LISTS assets)
    store_file(${PROJECT_SOURCE_DIR}/assets/${asset} ${asset})
endforeach()
store_font(body LXGWWenKai-Bold.ttf)
store_font(display SmileySans-Oblique.ttf)

add_custom_target(store-without-art DEPENDS ${stored_files})
add_custom_target(store ALL)
add_dependencies(store store-without-art)
