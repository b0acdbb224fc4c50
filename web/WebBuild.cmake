# The web build (Emscripten): the game as web/index.html with its scripts, its service worker,
# manifest and icons, rimshot.js and rimshot.wasm in <build>/page, which web/make-dist.py
# makes a static site of. The libraries come from scripts/web-deps, built for
# WebAssembly from Debian's source packages and installed as static libraries only.

# Only static targets are installed; the names the tree links are theirs.
foreach(library SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${library}::${library})
    add_library(${library}::${library} ALIAS ${library}::${library}-static)
  endif()
endforeach()

# Emscripten's C++ library has only <experimental/coroutine> (engine/core/Coroutine.h picks
# it), which its clang marks as going away in a later release than the one the build uses.
foreach(target ${rimshot_engine_modules} rimshot_engine_sdl rimshot_media rimshot_services rimshot_play rimshot_scenes
               rimshot_app)
  target_compile_options(${target} PRIVATE -Wno-deprecated-experimental-coroutine)
endforeach()

set(page_dir ${PROJECT_BINARY_DIR}/page)
set(font_dir ${PROJECT_BINARY_DIR}/fonts)

# DejaVu Sans cut down to the glyphs the game's texts can use: the whole font is 760 KB.
file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/scenes/*.cpp ${PROJECT_SOURCE_DIR}/screens/*.cpp
     ${PROJECT_SOURCE_DIR}/game/*.cpp ${PROJECT_SOURCE_DIR}/economy/*.cpp ${PROJECT_SOURCE_DIR}/field/*.cpp)
set(fonts ${font_dir}/DejaVuSans.ttf ${font_dir}/DejaVuSans-Bold.ttf)
add_custom_command(OUTPUT ${fonts}
  COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/web/subset-fonts.py ${font_dir} ${text_sources}
  DEPENDS ${PROJECT_SOURCE_DIR}/web/subset-fonts.py ${text_sources}
  COMMENT "Subsetting the fonts for the page" VERBATIM)
add_custom_target(rimshot_web_fonts DEPENDS ${fonts})

file(GLOB web_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/web/*.cpp)
add_executable(rimshot_web ${web_sources})
target_link_libraries(rimshot_web PRIVATE rimshot_app)
rimshot_forbid(rimshot_web box2d sqlite)
add_dependencies(rimshot_web rimshot_web_fonts)
set_target_properties(rimshot_web PROPERTIES OUTPUT_NAME rimshot SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${page_dir}
  LINK_DEPENDS "${PROJECT_SOURCE_DIR}/web/pre.js;${PROJECT_SOURCE_DIR}/web/library-deps.json;${fonts}")
target_link_options(rimshot_web PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  # SDL's audio resumes the browser's audio context and calls back through these.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/library-deps.json
  # SDL's renderer draws with WebGL's core alone; enabling every extension the browser offers
  # would ask the GPU process for each, some 40 ms before the first frame.
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  --pre-js ${PROJECT_SOURCE_DIR}/web/pre.js
  --embed-file ${font_dir}@/fonts)

set(page_sources index.html loader.js style.css old-store-reader.js store.js mixer.js mixer-worklet.js sw.js manifest.webmanifest)
set(page_files "")
foreach(name IN LISTS page_sources)
  add_custom_command(OUTPUT ${page_dir}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/${name} ${page_dir}/${name}
    DEPENDS ${PROJECT_SOURCE_DIR}/web/${name} VERBATIM)
  list(APPEND page_files ${page_dir}/${name})
endforeach()

# The page's icons, drawn by the art kit: the tool runs under Node.js, writing to the page.
add_executable(rimshot_web_icons ${PROJECT_SOURCE_DIR}/web/icons/WriteWebIcons.cpp)
target_link_libraries(rimshot_web_icons PRIVATE rimshot_media)
rimshot_forbid(rimshot_web_icons sdl box2d sqlite emscripten)
# Compiled at once from the file: the old runtime would fetch() a path under a Node.js that has fetch.
target_link_options(rimshot_web_icons PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sWASM_ASYNC_COMPILATION=0)
set(icon_files "")
foreach(name icon-192.png icon-512.png icon-maskable-512.png apple-touch-icon.png favicon-32.png)
  list(APPEND icon_files ${page_dir}/${name})
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${page_dir}
  COMMAND node $<TARGET_FILE:rimshot_web_icons> ${page_dir}
  DEPENDS rimshot_web_icons COMMENT "Drawing the page's icons" VERBATIM)
# The manifest's screenshots are the README's pictures of the title and of play (scripts/screenshots).
foreach(shot title play)
  add_custom_command(OUTPUT ${page_dir}/screenshot-${shot}.png
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/docs/${shot}.png ${page_dir}/screenshot-${shot}.png
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/${shot}.png VERBATIM)
  list(APPEND page_files ${page_dir}/screenshot-${shot}.png)
endforeach()
add_custom_target(rimshot_web_page DEPENDS ${page_files} ${icon_files})
add_dependencies(rimshot_web rimshot_web_page)
