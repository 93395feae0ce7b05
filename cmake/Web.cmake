# SPDX-License-Identifier: MIT
# The web build: Debian's emscripten, offline. Its ports (SDL, freetype) would need downloads, so the
# web build has no SDL at all; the JSON library is Debian's header-only one, seen through a folder of
# its own so that the host's other headers stay out of the wasm build.
set(EPOCHS_WINDOW OFF CACHE BOOL "" FORCE)
set(EPOCHS_BENCH OFF CACHE BOOL "" FORCE)

set(EPOCHS_HOST_INCLUDE ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${EPOCHS_HOST_INCLUDE})
if(NOT EXISTS /usr/include/nlohmann/json.hpp)
  message(FATAL_ERROR "The web build needs Debian's nlohmann-json3-dev (run scripts/setup.sh)")
endif()
file(CREATE_LINK /usr/include/nlohmann ${EPOCHS_HOST_INCLUDE}/nlohmann SYMBOLIC)
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${EPOCHS_HOST_INCLUDE})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)

# Node runs the headless program on the real file system, reading its script and writing its dump
# like the native one; one file holds the program and its wasm.
set(EPOCHS_NODE_LINK_OPTIONS -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1
                             -sENVIRONMENT=node)
add_compile_options(-Wno-deprecated-experimental-coroutine)
