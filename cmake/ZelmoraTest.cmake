# One way to add a test program: GoogleTest, discovered by CTest, always
# offscreen and silent so it runs the same on a desktop and in CI.
find_package(GTest REQUIRED)
include(GoogleTest)

# One program per folder of tests/, named test_<folder> (tests/ui has one per
# subfolder: test_ui_janela, test_ui_dialogos). Each test is its own CTest
# test, named Suite.Case; a parameterised case keeps its row name, without
# the printed parameter bytes, so its name is the same on every build.
# NO_MAIN: the program brings its own main() (a QApplication, for windows).
function(zelmora_add_test name)
  cmake_parse_arguments(ARG "NO_MAIN" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest)
  if(NOT ARG_NO_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZELMORA_SILENCIO=1;LC_ALL=C.UTF-8")
endfunction()
