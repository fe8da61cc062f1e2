# add_unit_test(NAME <name> SOURCES <files...> LIBS <targets...> [GUI])
#
# One test executable per test file, registered with CTest. Every test runs on the offscreen
# platform, so no display is needed; GUI marks tests that create widgets (QTEST_MAIN).
function(add_unit_test)
    cmake_parse_arguments(ARG "GUI" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE Qt6::Test ${ARG_LIBS})
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
    set_tests_properties(${ARG_NAME} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_ASSUME_STDERR_HAS_CONSOLE=1"
        TIMEOUT 300)
endfunction()
