# A library made of every source under the given folders (new files join at the next configure).
function(slashbound_library name)
  set(_sources)
  foreach(_dir ${ARGN})
    file(GLOB_RECURSE _found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${_dir}/*.cpp ${CMAKE_SOURCE_DIR}/${_dir}/*.h)
    list(APPEND _sources ${_found})
  endforeach()
  if(NOT _sources)
    set(_stub ${CMAKE_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${_stub} "")
    set(_sources ${_stub})
  endif()
  add_library(${name} STATIC ${_sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${SLASHBOUND_WARNINGS})
endfunction()

# Packs every file of a folder into the binary as a named text resource.
function(slashbound_embed_resources target dir)
  file(GLOB _files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*)
  set(_out ${CMAKE_BINARY_DIR}/generated/PackedResources.cpp)
  add_custom_command(OUTPUT ${_out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${_out} -DDIR=${CMAKE_SOURCE_DIR}/${dir}
            -P ${CMAKE_SOURCE_DIR}/cmake/PackResources.cmake
    DEPENDS ${_files} ${CMAKE_SOURCE_DIR}/cmake/PackResources.cmake
    COMMENT "Packing resources")
  add_library(${target} OBJECT ${_out})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# One test executable per folder of tests/, each case discovered by ctest.
function(slashbound_test_suite area)
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${area}/*.cpp)
  if(NOT _sources)
    return()
  endif()
  add_executable(test_${area} ${_sources})
  # Every source sees the vector printers: a printer seen by only some of them would give the binary two
  # different instances of gtest's printing templates.
  target_compile_options(test_${area} PRIVATE ${SLASHBOUND_WARNINGS} -include ${CMAKE_SOURCE_DIR}/tests/support/Printers.h)
  # The support library's main sets the environment every test runs under (test discovery passes only one
  # variable through a test's properties).
  target_link_libraries(test_${area} PRIVATE sb_test_support ${ARGN} GTest::gtest GTest::gmock)
  gtest_discover_tests(test_${area} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${area}.")
endfunction()
