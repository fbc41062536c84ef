# Fills Resources/ beside the executable: the sheets cut into pictures, and everything else copied. The icon's
# sizes go to icons/.
set(assets ${PROJECT_SOURCE_DIR}/assets)
set(resources ${PROJECT_BINARY_DIR}/Resources)
set(stamps ${PROJECT_BINARY_DIR}/sheets)
file(MAKE_DIRECTORY ${resources} ${stamps})

pkg_check_modules(Exporting REQUIRED IMPORTED_TARGET librsvg-2.0 pugixml)
add_executable(export_pictures tools/export_pictures/main.cpp tools/export_pictures/Sheet.cpp)
target_link_libraries(export_pictures PRIVATE PkgConfig::Exporting)

file(GLOB sheets CONFIGURE_DEPENDS ${assets}/pictures/*.svg)
foreach(sheet IN LISTS sheets)
    cmake_path(GET sheet STEM name)
    # The icon's files are named from the build folder: the desktop's sizes go beside Resources/, not in it.
    set(folder ${resources})
    if(name STREQUAL "icon")
        set(folder ${PROJECT_BINARY_DIR})
    endif()
    add_custom_command(
        OUTPUT ${stamps}/${name}
        COMMAND export_pictures ${sheet} ${folder} ${stamps}/${name}
        DEPENDS export_pictures ${sheet}
        DEPFILE ${stamps}/${name}.d
        COMMENT "Exporting ${name}.svg"
        VERBATIM)
    list(APPEND sheet_stamps ${stamps}/${name})
endforeach()
add_custom_target(resources ALL DEPENDS ${sheet_stamps})

# Copied at configure time, which any change to one of them brings about: their names are too odd for a build rule.
file(GLOB plain_files CONFIGURE_DEPENDS ${assets}/*.plist ${assets}/particles/*.plist ${assets}/sounds/*.mp3
     ${assets}/skeletons/*.json ${assets}/skeletons/*.atlas)
foreach(file IN LISTS plain_files)
    cmake_path(GET file FILENAME name)
    configure_file(${file} ${resources}/${name} COPYONLY)
endforeach()

# Names that differ only in case cannot both be committed.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${assets}/sounds/aliases.txt)
file(STRINGS ${assets}/sounds/aliases.txt aliases REGEX "^[^#].*=")
foreach(alias IN LISTS aliases)
    string(REGEX MATCH "(.*)=(.*)" alias ${alias})
    configure_file(${assets}/sounds/${CMAKE_MATCH_2} ${resources}/${CMAKE_MATCH_1} COPYONLY)
endforeach()
