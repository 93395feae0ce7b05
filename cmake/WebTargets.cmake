# SPDX-License-Identifier: MIT
# What the web build adds once the libraries stand: the node program's link options, the page, and
# the tests that need no SDL, built with Debian's GoogleTest sources.
target_link_options(epochs PRIVATE ${EPOCHS_NODE_LINK_OPTIONS})

# The page: build/web/site holds everything it loads, put together by cmake/BuildSite.py from what is
# built into build/web/page: the program, the fonts and the icons. The clips are made by the same code
# as the window's; the font is the window's too, cut down to what a game shows.
set(EPOCHS_STAGE ${CMAKE_BINARY_DIR}/page)
set(EPOCHS_SITE ${CMAKE_BINARY_DIR}/site)
file(GLOB EPOCHS_PAGE_SOURCES CONFIGURE_DEPENDS src/platform/web/*.cpp)
add_executable(epochs_page ${EPOCHS_PAGE_SOURCES})
target_link_libraries(epochs_page PRIVATE epochs_host epochs_draw epochs_audio)
set_target_properties(epochs_page PROPERTIES OUTPUT_NAME epochs RUNTIME_OUTPUT_DIRECTORY ${EPOCHS_STAGE})
target_link_options(epochs_page PRIVATE -sENVIRONMENT=web -sMODULARIZE=1 -sEXPORT_NAME=createEpochs
                    -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1
                    "-sEXPORTED_RUNTIME_METHODS=['FS','ccall']")
set(EPOCHS_STAGED)
# The page carries only the letters a game can show (Latin text, punctuation, arrows), a twentieth
# of the font's weight.
find_program(EPOCHS_PYFTSUBSET pyftsubset REQUIRED)
# The page's build checks that every language's every letter is among them.
set(EPOCHS_PAGE_LETTERS U+0020-007E,U+00A0-00FF,U+0152-0153,U+2010-203A,U+2190-2193,U+20AC,U+2212)
foreach(name DejaVuSans.ttf DejaVuSans-Bold.ttf)
  set(from /usr/share/fonts/truetype/dejavu/${name})
  set(to ${EPOCHS_STAGE}/fonts/${name})
  add_custom_command(OUTPUT ${to}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${EPOCHS_STAGE}/fonts
    COMMAND ${EPOCHS_PYFTSUBSET} ${from} --output-file=${to} --layout-features=kern,liga
            --unicodes=${EPOCHS_PAGE_LETTERS}
    DEPENDS ${from})
  list(APPEND EPOCHS_STAGED ${to})
endforeach()
# The icons of the installed app, the favicon and the touch icon, painted by the game's picture code.
add_executable(epochs_app_icons src/platform/web/icons/WriteAppIcons.cpp)
target_link_libraries(epochs_app_icons PRIVATE epochs_draw)
target_link_options(epochs_app_icons PRIVATE ${EPOCHS_NODE_LINK_OPTIONS})
set(EPOCHS_ICONS rounded:32 rounded:192 rounded:512 maskable:192 maskable:512 touch:180)
set(EPOCHS_ICON_FILES)
foreach(icon ${EPOCHS_ICONS})
  string(REPLACE ":" "-" file ${icon})
  list(APPEND EPOCHS_ICON_FILES ${EPOCHS_STAGE}/icons/${file}.rgba)
endforeach()
add_custom_command(OUTPUT ${EPOCHS_ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${EPOCHS_STAGE}/icons
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:epochs_app_icons> ${EPOCHS_STAGE}/icons ${EPOCHS_ICONS}
  DEPENDS epochs_app_icons)
list(APPEND EPOCHS_STAGED ${EPOCHS_ICON_FILES})

find_package(Python3 COMPONENTS Interpreter REQUIRED)
find_program(EPOCHS_BROTLI brotli REQUIRED)
set(EPOCHS_SITE_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/web/site)
set(EPOCHS_PAGE_SCRIPTS paint.js storage.js writer.js page.js)
list(TRANSFORM EPOCHS_PAGE_SCRIPTS PREPEND ${EPOCHS_SITE_SOURCES}/)
set(EPOCHS_SCRIPT_ARGS ${EPOCHS_PAGE_SCRIPTS})
list(TRANSFORM EPOCHS_SCRIPT_ARGS PREPEND --script=)
set(EPOCHS_SITE_TEMPLATES index.html sw.js manifest.webmanifest)
list(TRANSFORM EPOCHS_SITE_TEMPLATES PREPEND ${EPOCHS_SITE_SOURCES}/)
# Every language's texts: the page shows its own words in the browser's language before any script, and
# the build checks that the cut-down fonts hold every letter of them.
set(EPOCHS_TRANSLATIONS en=TextsEn de=TextsDe fr=TextsFr es=TextsEs pt-BR=TextsPtBR)
set(EPOCHS_TRANSLATION_ARGS)
set(EPOCHS_TRANSLATION_FILES)
foreach(pair ${EPOCHS_TRANSLATIONS})
  string(REPLACE "=" ";" parts ${pair})
  list(GET parts 0 code)
  list(GET parts 1 file)
  list(APPEND EPOCHS_TRANSLATION_ARGS --translation=${code}=${CMAKE_SOURCE_DIR}/data/${file}.json)
  list(APPEND EPOCHS_TRANSLATION_FILES ${CMAKE_SOURCE_DIR}/data/${file}.json)
endforeach()
set(EPOCHS_SITE_STAMP ${CMAKE_BINARY_DIR}/site.stamp)
add_custom_command(OUTPUT ${EPOCHS_SITE_STAMP}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/BuildSite.py --stage ${EPOCHS_STAGE}
          --texts ${CMAKE_SOURCE_DIR}/data/TextsEn.json --brotli ${EPOCHS_BROTLI} --out ${EPOCHS_SITE}
          --stamp ${EPOCHS_SITE_STAMP} --index ${EPOCHS_SITE_SOURCES}/index.html
          --worker ${EPOCHS_SITE_SOURCES}/sw.js --manifest ${EPOCHS_SITE_SOURCES}/manifest.webmanifest
          ${EPOCHS_SCRIPT_ARGS} ${EPOCHS_TRANSLATION_ARGS}
          --font-letters=${EPOCHS_PAGE_LETTERS}
  DEPENDS epochs_page ${EPOCHS_STAGED} ${EPOCHS_PAGE_SCRIPTS} ${EPOCHS_SITE_TEMPLATES}
          ${CMAKE_SOURCE_DIR}/cmake/BuildSite.py ${EPOCHS_TRANSLATION_FILES}
  COMMENT "Putting the page's site together")
add_custom_target(epochs_site ALL DEPENDS ${EPOCHS_SITE_STAMP})

if(BUILD_TESTING)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # Every test that needs neither SDL's drawing nor a second process (the command-line tests start one).
  file(GLOB_RECURSE EPOCHS_WEB_TEST_SOURCES CONFIGURE_DEPENDS tests/engine/*.cpp tests/game/*.cpp
       tests/support/*.cpp)
  list(FILTER EPOCHS_WEB_TEST_SOURCES EXCLUDE REGEX "tests/game/presentation/")
  add_executable(epochs_web_tests ${EPOCHS_WEB_TEST_SOURCES})
  target_include_directories(epochs_web_tests PRIVATE tests)
  target_link_libraries(epochs_web_tests PRIVATE epochs_app gtest gtest_main)
  target_link_options(epochs_web_tests PRIVATE ${EPOCHS_NODE_LINK_OPTIONS})
endif()
