include(GoogleTest)

# scopeshot_add_test(NAME DIR [LABEL L] [LIBS ...]): one test executable from every *.cpp under tests/DIR,
# each GoogleTest case registered with CTest (with the CTest label L when given).
function(scopeshot_add_test name dir)
  cmake_parse_arguments(ARG "" "LABEL" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE ${SCOPESHOT_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} scopeshot_testmain GTest::gtest GTest::gmock)
  scopeshot_link_whole(${name})
  # The test main sets SDL's offscreen video and dummy audio drivers unless the environment chose others.
  target_compile_definitions(${name} PRIVATE SCOPESHOT_BIN="$<TARGET_FILE:scopeshot>")
  if(ARG_LABEL)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${ARG_LABEL})
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
  endif()
endfunction()
