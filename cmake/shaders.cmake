# Bakes every assets/shaders/<name>.frag into shaders/<name>.frag.qsb of the build folder.

find_program(QSB qsb HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} REQUIRED)
file(GLOB shader_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/shaders/*.frag)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/shaders)

foreach(source ${shader_sources})
    cmake_path(GET source FILENAME name)
    set(baked ${PROJECT_BINARY_DIR}/shaders/${name}.qsb)
    add_custom_command(OUTPUT ${baked} DEPENDS ${source} VERBATIM
                       COMMAND ${QSB} --glsl "100 es,120,150" -o ${baked} ${source})
    list(APPEND baked_shaders ${baked})
endforeach()
add_custom_target(vyrmane_shaders DEPENDS ${baked_shaders})
