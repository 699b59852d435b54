# How folders become targets.

# A static library of every source under `folder`; an empty one still passes its dependencies on.
function(vyrmane_library target folder include_root)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${include_root})
        target_link_libraries(${target} INTERFACE ${ARG_PUBLIC})
        return()
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${include_root})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    # Classes that register themselves by name are referred to by no symbol, so link the whole archive.
    target_link_options(${target} INTERFACE "LINKER:--whole-archive,$<TARGET_FILE:${target}>,--no-whole-archive")
endfunction()

# The library vyrmane_<name> from src/<name>.
function(vyrmane_folder name)
    vyrmane_library(vyrmane_${name} ${PROJECT_SOURCE_DIR}/src/${name} ${PROJECT_SOURCE_DIR}/src ${ARGN})
endfunction()
