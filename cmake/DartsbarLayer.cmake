# dartsbar_layer(<name> [PARTS <sub-folders...>] [DEPS <targets...>])
#
# Declares the library of one layer from the sources in the calling folder
# and the sub-folders named as its PARTS (a sub-folder that is a layer of its
# own, such as platform/sdl, is not a part). A layer without sources yet is an INTERFACE library,
# so the layer graph is the same at every stage of the project.
function(dartsbar_layer name)
  cmake_parse_arguments(ARG "" "" "PARTS;DEPS" ${ARGN})
  set(patterns ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(part IN LISTS ARG_PARTS)
    list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${part}/*.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# dartsbar_tests(<folder> [PARTS <sub-folders...>] [DEPS <targets...>])
#
# One test program per layer folder of tests/, from every *.cpp in it and in
# the sub-folders that mirror the layer's PARTS.
function(dartsbar_tests folder)
  cmake_parse_arguments(ARG "" "" "PARTS;DEPS" ${ARGN})
  set(patterns ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  foreach(part IN LISTS ARG_PARTS)
    list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/${part}/*.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" exe "tests_${folder}")
  add_executable(${exe} ${sources})
  target_include_directories(${exe} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${exe} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${exe}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    # One value per property: gtest_discover_tests splits lists at ';', so two
    # variables in one ENVIRONMENT value would lose the second.
    PROPERTIES ENVIRONMENT "DARTSBAR_ASSETS=${PROJECT_SOURCE_DIR}/assets"
               ENVIRONMENT_MODIFICATION "SDL_AUDIODRIVER=set:dummy"
    DISCOVERY_TIMEOUT 60)
endfunction()
