# Ninja's moc step does not notice a header added to a globbed target, so a new Q_OBJECT class would
# link without its moc code: when the folder's headers change, the step's stamp is dropped so it runs.
function(corvane_autogen_on_new_headers target dir)
  file(GLOB _hdr CONFIGURE_DEPENDS ${dir}/*.h)
  set(_list ${CMAKE_CURRENT_BINARY_DIR}/${target}_headers.txt)
  set(_old "")
  if(EXISTS ${_list})
    file(READ ${_list} _old)
  endif()
  if(NOT _old STREQUAL "${_hdr}")
    file(WRITE ${_list} "${_hdr}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# corvane_library(<name> [DEPS <targets>...])
# One static library per folder, made of every .cpp/.h in that folder and in its layouts/ subfolder
# (where a folder keeps its form tables, one file per layout); other subfolders are excluded.
function(corvane_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/layouts/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/layouts/*.h)
  if(NOT _src)
    # An empty folder still gives a library so that the link lines stay fixed.
    set(_stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${_stub} "namespace { [[maybe_unused]] int ${name}_empty; }\n")
    set(_src ${_stub})
  endif()
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  corvane_autogen_on_new_headers(${name} ${CMAKE_CURRENT_SOURCE_DIR})
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/layouts)
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/layouts)
  endif()
endfunction()
