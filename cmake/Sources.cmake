# Sources are found by folder so that a new class needs no edit here.
function(lumendeck_glob_sources out dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(FILTER files EXCLUDE REGEX "_test\\.cpp$")
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Test code compiles at -O1 in every build type: above it the build time grows (the wire tests take half a minute
# each at -O2) for little, below it the sanitizer builds run the tests several times slower.
function(lumendeck_test_optimization target)
  target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Release,MinSizeRel>>:-O1>)
  # GCC's maybe-uninitialized warns falsely inside libstdc++'s std::regex at -O1 under the sanitizers.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
endfunction()

# Tests live beside the code: every *_test.cpp of a folder joins that folder's test executable.
function(lumendeck_add_tests name dir)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*_test.cpp)
  if(NOT tests)
    return()
  endif()
  add_executable(${name}_tests ${tests})
  lumendeck_test_optimization(${name}_tests)
  target_link_libraries(${name}_tests PRIVATE lumendeck_testing GTest::gtest_main nlohmann_json::nlohmann_json)
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS gtest ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")
endfunction()
