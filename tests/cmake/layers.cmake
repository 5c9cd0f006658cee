# The folders of src/ stand in layers, and a file includes only from its own
# folder and from folders of lower layers:
#
#   driver                        the run, the command line, directive dispatch, #include
#   cond                          #if and its expressions
#   macro map                     the table, definitions, expansion; --map
#   input output label            lines in, bytes out, label groups
#   scan                          the byte table and the scans built on it
#   base                          files, positions, reports, numbers
#
# Folders of one layer include nothing of each other. A new folder has to be
# given a layer here before it may be included.
#
# tests/CMakeLists.txt includes this file to add the test; the test runs this
# same file again with cmake -P.

if(CMAKE_SCRIPT_MODE_FILE)
  set(layer_base 0)
  set(layer_scan 1)
  set(layer_input 2)
  set(layer_output 2)
  set(layer_map 3)
  set(layer_label 2)
  set(layer_macro 3)
  set(layer_cond 4)
  set(layer_driver 5)

  set(faults "")
  file(GLOB_RECURSE sources RELATIVE ${SRC} ${SRC}/*.hpp ${SRC}/*.cpp)
  foreach(source ${sources})
    get_filename_component(folder ${source} DIRECTORY)
    if(folder STREQUAL "")
      continue()  # main.cpp stands above every folder
    endif()
    if(NOT DEFINED layer_${folder})
      string(APPEND faults "\n  ${source}: the folder ${folder} has no layer")
      continue()
    endif()
    file(STRINGS ${SRC}/${source} includes REGEX "^#include \"[a-z_]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" used "${line}")
      if(used STREQUAL folder)
        continue()
      endif()
      if(NOT DEFINED layer_${used})
        string(APPEND faults "\n  ${source}: ${line}: the folder ${used} has no layer")
      elseif(NOT layer_${used} LESS layer_${folder})
        string(APPEND faults "\n  ${source}: ${line}: ${used} is not below ${folder}")
      endif()
    endforeach()
  endforeach()
  if(NOT faults STREQUAL "")
    message(FATAL_ERROR "includes against the layers of src/:${faults}")
  endif()
  return()
endif()

add_test(NAME layers/includes
         COMMAND ${CMAKE_COMMAND} -DSRC=${PROJECT_SOURCE_DIR}/src -P ${CMAKE_CURRENT_LIST_FILE})
