# What the web build adds once the libraries stand: the node program's link options, the page, and
# the tests that need no SDL, built with Debian's GoogleTest sources.
target_link_options(epochs PRIVATE ${EPOCHS_NODE_LINK_OPTIONS})

# The page: build/web/site holds everything it loads. The clips are made by the same code as the
# window's; the font is the window's too, cut down to what a game shows.
set(EPOCHS_SITE ${CMAKE_BINARY_DIR}/site)
file(GLOB EPOCHS_PAGE_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp)
add_executable(epochs_page ${EPOCHS_PAGE_SOURCES} src/platform/sdl/ClipSynth.cpp)
target_link_libraries(epochs_page PRIVATE epochs_game epochs_draw)
set_target_properties(epochs_page PROPERTIES OUTPUT_NAME epochs RUNTIME_OUTPUT_DIRECTORY ${EPOCHS_SITE})
target_link_options(epochs_page PRIVATE -sENVIRONMENT=web -sMODULARIZE=1 -sEXPORT_NAME=createEpochs
                    -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1
                    "-sEXPORTED_RUNTIME_METHODS=['FS','ccall']")
set(EPOCHS_SITE_COPIES)
foreach(name index.html page.js)
  set(from ${CMAKE_SOURCE_DIR}/src/platform/web/site/${name})
  add_custom_command(OUTPUT ${EPOCHS_SITE}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${from} ${EPOCHS_SITE}/${name}
                     DEPENDS ${from})
  list(APPEND EPOCHS_SITE_COPIES ${EPOCHS_SITE}/${name})
endforeach()
# The page carries only the letters a game can show (Latin text, punctuation, arrows), a twentieth
# of the font's weight.
find_program(EPOCHS_PYFTSUBSET pyftsubset REQUIRED)
foreach(name DejaVuSans.ttf DejaVuSans-Bold.ttf)
  set(from /usr/share/fonts/truetype/dejavu/${name})
  set(to ${EPOCHS_SITE}/fonts/${name})
  add_custom_command(OUTPUT ${to}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${EPOCHS_SITE}/fonts
    COMMAND ${EPOCHS_PYFTSUBSET} ${from} --output-file=${to} --layout-features=kern,liga
            --unicodes=U+0020-007E,U+00A0-00FF,U+0152-0153,U+2010-203A,U+2190-2193,U+20AC,U+2212
    DEPENDS ${from})
  list(APPEND EPOCHS_SITE_COPIES ${to})
endforeach()
add_custom_target(epochs_site ALL DEPENDS ${EPOCHS_SITE_COPIES})

if(BUILD_TESTING)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # Every test that needs neither SDL's drawing nor a second process (the command-line tests start one).
  file(GLOB_RECURSE EPOCHS_WEB_TEST_SOURCES CONFIGURE_DEPENDS tests/engine/*.cpp tests/game/*.cpp)
  list(FILTER EPOCHS_WEB_TEST_SOURCES EXCLUDE REGEX "tests/game/presentation/")
  add_executable(epochs_web_tests ${EPOCHS_WEB_TEST_SOURCES})
  target_include_directories(epochs_web_tests PRIVATE tests)
  target_link_libraries(epochs_web_tests PRIVATE epochs_app gtest gtest_main)
  target_link_options(epochs_web_tests PRIVATE ${EPOCHS_NODE_LINK_OPTIONS})
endif()
