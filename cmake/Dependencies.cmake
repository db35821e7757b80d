find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui HttpServer Multimedia Network Qml Quick Quick3D ShaderTools Svg Test WebSockets)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(ZXing REQUIRED)

add_library(tinygltf INTERFACE)
find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)
target_link_libraries(tinygltf INTERFACE ${TINYGLTF_LIBRARY})

# Debian ships OpenCV's CMake package only with all of OpenCV; these few modules are found by hand.
add_library(opencv INTERFACE)
find_path(OPENCV_INCLUDE_DIR opencv2/core.hpp PATH_SUFFIXES opencv4 REQUIRED)
target_include_directories(opencv SYSTEM INTERFACE ${OPENCV_INCLUDE_DIR})
foreach(module core imgproc features2d flann calib3d video)
    find_library(OPENCV_${module}_LIBRARY opencv_${module} REQUIRED)
    target_link_libraries(opencv INTERFACE ${OPENCV_${module}_LIBRARY})
endforeach()
