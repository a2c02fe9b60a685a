# ringvale_layer(NAME [DEPS ...]): a static library of every .cpp in the calling folder
# and its subfolders, its headers reachable as "<layer>/file.h" from src/.
function(ringvale_layer name)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_library(rv_${name} STATIC ${sources})
  target_include_directories(rv_${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(rv_${name} PUBLIC ${L_DEPS})
endfunction()

# ringvale_tests(NAME [DEPS ...]): one GoogleTest executable of every .cpp in the calling
# folder, registered with CTest case by case.
function(ringvale_tests name)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(test_${name} ${sources})
  target_include_directories(test_${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(test_${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(test_${name} PRIVATE
    RINGVALE_SOURCE_DIR="${CMAKE_SOURCE_DIR}" RINGVALE_ASSET_DIR="${CMAKE_SOURCE_DIR}/assets")
  include(GoogleTest)
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
