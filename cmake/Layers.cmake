# What each library's code can include. The build tree holds an include folder per layer
# (include/<layer>/), made of links to the layer's source folders; a library puts its own on
# its public include path, so it sees its own headers and, through what it links, those of
# the layers below, and a header of a layer above is not found. The third-party libraries'
# headers sit in folders the compiler always searches, so a library that may not use one
# gets a "poison" folder first on its include path whose copies of those headers stop the
# build, naming the module that may use them (docs/ARCHITECTURE.md).

set(RIMSHOT_INCLUDE_ROOT ${PROJECT_BINARY_DIR}/include)
set(RIMSHOT_POISON_ROOT ${PROJECT_BINARY_DIR}/poison)

# rimshot_layer_includes(layer folder...): include/<layer>/<folder> links to the source
# folder; a folder may be a module below a top folder ("engine/core").
function(rimshot_layer_includes layer)
  foreach(folder IN LISTS ARGN)
    set(link ${RIMSHOT_INCLUDE_ROOT}/${layer}/${folder})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${link})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
    endif()
  endforeach()
endfunction()

# rimshot_poison(name "who may use it" header...): poison/<name>/ holds each header as a
# file that stops the build with the rule.
function(rimshot_poison name rule)
  foreach(header IN LISTS ARGN)
    set(file ${RIMSHOT_POISON_ROOT}/${name}/${header})
    set(text "#error \"${header}: ${rule} (docs/ARCHITECTURE.md)\"\n")
    if(EXISTS ${file})
      file(READ ${file} old)
      if(old STREQUAL text)
        continue()
      endif()
    endif()
    file(WRITE ${file} "${text}")
  endforeach()
endfunction()

# SDL's headers are found by their bare names and, from /usr/include, under SDL2/.
get_target_property(sdl_dirs SDL2::SDL2 INTERFACE_INCLUDE_DIRECTORIES)
set(sdl_headers "")
foreach(dir IN LISTS sdl_dirs)
  file(GLOB headers RELATIVE ${dir} ${dir}/SDL*.h)
  list(APPEND sdl_headers ${headers})
endforeach()
list(APPEND sdl_headers SDL_ttf.h SDL_mixer.h)
list(REMOVE_DUPLICATES sdl_headers)
list(TRANSFORM sdl_headers PREPEND SDL2/ OUTPUT_VARIABLE sdl_prefixed)
rimshot_poison(sdl "SDL is used only by engine/sdl/ and app/" ${sdl_headers} ${sdl_prefixed})

set(box2d_headers box2d/box2d.h)
if(EXISTS /usr/include/box2d)
  file(GLOB box2d_headers RELATIVE /usr/include /usr/include/box2d/*.h)
endif()
rimshot_poison(box2d "Box2D is used only by engine/physics/" ${box2d_headers})
rimshot_poison(sqlite "SQLite is used only by engine/prefs/private/" sqlite3.h sqlite3ext.h)
rimshot_poison(emscripten "Emscripten is used only by engine/sdl/ and app/web/"
  emscripten.h emscripten/emscripten.h emscripten/html5.h emscripten/bind.h emscripten/val.h
  emscripten/fetch.h emscripten/threading.h emscripten/console.h emscripten/em_asm.h
  emscripten/em_js.h emscripten/websocket.h emscripten/wasm_worker.h)

# rimshot_forbid(target library... [SOURCES file...]): the target's code (or only those of
# its sources) cannot include those libraries' headers.
function(rimshot_forbid target)
  cmake_parse_arguments(PARSE_ARGV 1 forbid "" "" "SOURCES")
  set(dirs "")
  foreach(library IN LISTS forbid_UNPARSED_ARGUMENTS)
    list(APPEND dirs ${RIMSHOT_POISON_ROOT}/${library})
  endforeach()
  if(forbid_SOURCES)
    set_property(SOURCE ${forbid_SOURCES} TARGET_DIRECTORY ${target} APPEND PROPERTY INCLUDE_DIRECTORIES ${dirs})
  else()
    target_include_directories(${target} BEFORE PRIVATE ${dirs})
  endif()
endfunction()
