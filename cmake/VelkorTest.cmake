# velkor_add_test(NAME SOURCES... LIBRARIES...): one test program, run by CTest. Window tests
# run under the offscreen platform, so no display is needed, and keep the program's automatic
# design copy in the build folder, not in the user's home.
function(velkor_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/${name}-data")
endfunction()
