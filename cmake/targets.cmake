# The kinds of target this project has. The build tree has the shape of an installation, so
# programs find one another and the shipped data the same way in both.

set(QV_PROGRAM_DIR libexec/quarrow)
set(QV_DATA_DIR share/quarrow)

add_custom_target(programs)

# qv_library(<name> <dependency>...): every source below the current folder but the main.cpp files
# and those of sub-folders that are libraries of their own (they have a CMakeLists.txt).
function(qv_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS own_lists)
        cmake_path(GET list PARENT_PATH folder)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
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
    add_dependencies(programs ${name})
    install(TARGETS ${name} DESTINATION ${QV_PROGRAM_DIR})
endfunction()

# qv_tests(<name> <library>...): every source below the current folder as one test executable.
function(qv_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gmock_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
    add_dependencies(${name} shipped_data)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# qv_ship(<path in the home> <kind> <source>...): a file that datagen makes from the sources.
function(qv_ship path kind)
    set(output ${PROJECT_BINARY_DIR}/${QV_DATA_DIR}/${path})
    cmake_path(GET path PARENT_PATH directory)
    qv_ship_directory(${directory})
    add_custom_command(OUTPUT ${output}
        COMMAND datagen ${kind} ${output} ${ARGN}
        DEPENDS datagen ${ARGN}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        COMMENT "Making ${path}")
    string(MAKE_C_IDENTIFIER ship_${path} target)
    add_custom_target(${target} DEPENDS ${output})
    add_dependencies(shipped_data ${target})
endfunction()

# qv_ship_texts(<directory in the home> <pattern>...): text files under their own names.
function(qv_ship_texts directory)
    file(GLOB names CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    foreach(name IN LISTS names)
        qv_ship(${directory}/${name} text ${name})
    endforeach()
endfunction()

# qv_ship_directory(<path in the home>): a directory, even when no shipped file lies in it.
function(qv_ship_directory path)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/${QV_DATA_DIR}/${path})
endfunction()

# Adds each sub-folder of the current folder that has a CMakeLists.txt.
function(qv_add_folders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
