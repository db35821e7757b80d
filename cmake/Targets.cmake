set(QT_QML_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml)

add_library(skarn_precompiled STATIC ${CMAKE_CURRENT_LIST_DIR}/Precompiled.cpp)
target_link_libraries(skarn_precompiled PUBLIC skarn_options Qt6::Core Qt6::Gui Qt6::Qml fmt::fmt
    nlohmann_json::nlohmann_json)
target_precompile_headers(skarn_precompiled PRIVATE
    <algorithm> <array> <chrono> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <random> <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
    <QAbstractListModel> <QColor> <QDateTime> <QEasingCurve> <QImage> <QMatrix4x4> <QObject> <QPointer> <QQmlEngine>
    <QQuaternion> <QTimer> <QUrl> <QVariant> <QVector3D> <fmt/format.h> <nlohmann/json.hpp>)

add_custom_target(qmllint
    COMMAND ${CMAKE_SOURCE_DIR}/tools/lint-qml.py $<TARGET_FILE:Qt6::qmllint> ${CMAKE_BINARY_DIR})

# Lists the files below `folder` with the given endings, leaving out those that match `exclude`.
function(skarn_glob result folder exclude)
    list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*. OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
    if(exclude)
        list(FILTER files EXCLUDE REGEX ${exclude})
    endif()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Makes the library skarn_<name> of the sources below FOLDER (by default the folder <name>).
#   LINKS      what it stands on
#   EXCLUDE    a pattern of files to leave out
#   QML        the name of the QML module that holds the folder's QML files and QML_ELEMENT classes
#   OPTIMISED  for number crunching that would be useless in a debug build
function(skarn_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "OPTIMISED" "FOLDER;EXCLUDE;QML" "LINKS")
    if(NOT arg_FOLDER)
        set(arg_FOLDER ${name})
    endif()
    set(target skarn_${name})

    skarn_glob(sources ${arg_FOLDER} "${arg_EXCLUDE}" cpp h)
    add_library(${target} STATIC ${sources} ${CMAKE_SOURCE_DIR}/cmake/Precompiled.cpp)
    set_target_properties(${target} PROPERTIES AUTOMOC ON OPTIMIZE_DEPENDENCIES ON)
    # moc watches only the files that it has seen, so it must be told when one is added.
    if(NOT "${sources}" STREQUAL "${${target}_KNOWN_SOURCES}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        set(${target}_KNOWN_SOURCES "${sources}" CACHE INTERNAL "")
    endif()
    target_link_libraries(${target} PUBLIC skarn_precompiled ${arg_LINKS})
    if(arg_OPTIMISED)
        target_compile_options(${target} PRIVATE -O2)
    else()
        target_precompile_headers(${target} REUSE_FROM skarn_precompiled)
    endif()
    if(arg_QML)
        skarn_qml_module(${target} ${arg_QML} ${arg_FOLDER} "${sources}")
    endif()
endfunction()

# Subfolders only order the sources: within its module, every QML file goes by its base name.
function(skarn_qml_module target uri folder sources)
    skarn_glob(qmlFiles ${folder} "" qml)
    skarn_glob(shaders ${folder} "" vert frag svg)
    # A whole shader, one that states its version, is for an item of our own and is baked for every graphics API;
    # the rest are bodies of 3D materials, which the 3D renderer completes and compiles at run time.
    set(bakedShaders "")
    foreach(file IN LISTS shaders)
        if(file MATCHES "\\.(vert|frag)$")
            file(STRINGS ${file} version LIMIT_COUNT 1 REGEX "^#version")
            if(version)
                list(APPEND bakedShaders ${file})
            endif()
        endif()
    endforeach()
    if(bakedShaders)
        list(REMOVE_ITEM shaders ${bakedShaders})
    endif()
    foreach(file IN LISTS qmlFiles shaders)
        cmake_path(GET file FILENAME alias)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        file(STRINGS ${file} isSingleton LIMIT_INPUT 200 REGEX "^pragma Singleton")
        if(isSingleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    get_property(lowerModules GLOBAL PROPERTY SKARN_QML_MODULES)
    set_property(GLOBAL APPEND PROPERTY SKARN_QML_MODULES ${uri})
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX / NO_CACHEGEN NO_LINT
        DEPENDENCIES QtQuick QtQuick3D ${lowerModules} QML_FILES ${qmlFiles} RESOURCES ${shaders})
    string(REGEX REPLACE "\\." "/" modulePath ${uri})
    if(bakedShaders)
        set(bakedNames "")
        foreach(file IN LISTS bakedShaders)
            cmake_path(GET file FILENAME name)
            list(APPEND bakedNames ${name}.qsb)
        endforeach()
        qt_add_shaders(${target} ${target}_shaders BATCHABLE SILENT PREFIX /${modulePath} FILES ${bakedShaders}
            OUTPUTS ${bakedNames})
    endif()

    # The generated type registration includes each header by its base name.
    foreach(file IN LISTS sources)
        cmake_path(GET file PARENT_PATH parent)
        list(APPEND headerFolders ${parent})
    endforeach()
    list(REMOVE_DUPLICATES headerFolders)
    list(TRANSFORM headerFolders PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    string(TOLOWER ${target} lowerTarget)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${lowerTarget}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${headerFolders}")

    add_dependencies(qmllint ${target})
endfunction()

# Makes a program of the given sources. Linking a library with a QML module brings in that module and those below it.
function(skarn_program target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_executable(${target} ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE skarn_precompiled ${arg_LINKS})
    target_precompile_headers(${target} REUSE_FROM skarn_precompiled)

    set(isReached FALSE)
    foreach(layer app screens battle ar presentation ui net protocol data core vision platform engine)
        if(skarn_${layer} IN_LIST arg_LINKS)
            set(isReached TRUE)
        endif()
        if(isReached AND TARGET skarn_${layer}plugin)
            target_link_libraries(${target} PRIVATE skarn_${layer}plugin)
        endif()
    endforeach()
endfunction()
