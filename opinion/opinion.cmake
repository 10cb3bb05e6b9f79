# The reaction catalogue needs the model layer only: the simulator prints it too.
add_library(quorvale_reactions STATIC reactions.cpp reactions.hpp)
target_include_directories(quorvale_reactions PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(quorvale_reactions PUBLIC quorvale_modele)
qt_add_resources(quorvale_reactions "reactions" PREFIX "/opinion" FILES reactions.txt)

if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/CMakeLists.txt)
  add_subdirectory(tests)
endif()
