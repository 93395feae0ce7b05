# What the web build adds once the libraries stand: the node program's link options and the tests
# that need no SDL, built with Debian's GoogleTest sources.
target_link_options(epochs PRIVATE ${EPOCHS_NODE_LINK_OPTIONS})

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
