# The kinds of target this project has. The build tree has the shape of an installation, so
# programs find one another and the shipped data the same way in both.

set(QV_PROGRAM_DIR libexec/quarrow)
set(QV_DATA_DIR share/quarrow)

# qv_library(<name> <dependency>...): every source below the current folder but the main.cpp files.
function(qv_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# qv_program(<name> <main.cpp> <library>): one of the suite's executables.
function(qv_program name main library)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${library})
    set_target_properties(${name} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${QV_PROGRAM_DIR})
    install(TARGETS ${name} DESTINATION ${QV_PROGRAM_DIR})
endfunction()

# qv_tests(<name> <library>...): every source below the current folder as one test executable.
function(qv_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gmock_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
    add_dependencies(${name} shipped_data)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# Adds each sub-folder of the current folder that has a CMakeLists.txt.
function(qv_add_folders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
