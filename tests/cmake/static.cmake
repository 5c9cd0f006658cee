# The static link: a program linked statically asks for no program
# interpreter (the dynamic loader), and one linked with -static-pie is still
# position-independent, so that it loads at a random address.
#
# tests/CMakeLists.txt includes this file to add the test; the test runs
# this same file again with cmake -P.

if(CMAKE_SCRIPT_MODE_FILE)
  execute_process(COMMAND ${READELF} -hlW ${PROGRAM} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${READELF} failed on ${PROGRAM} (status ${rc}):\n${err}")
  endif()
  if(out MATCHES "[\n ]INTERP ")
    message(FATAL_ERROR "${PROGRAM}, linked ${LINK}, asks for a program interpreter:\n${out}")
  endif()
  if(LINK STREQUAL "static-pie" AND NOT out MATCHES "Type: +DYN ")
    message(FATAL_ERROR "${PROGRAM}, linked static-pie, is not position-independent:\n${out}")
  endif()
  return()
endif()

if(MEKRO_LINK STREQUAL "dynamic" OR NOT CMAKE_READELF)
  return()
endif()
add_test(NAME link/static
         COMMAND ${CMAKE_COMMAND} -DREADELF=${CMAKE_READELF} -DPROGRAM=$<TARGET_FILE:mekro> -DLINK=${MEKRO_LINK}
                 -P ${CMAKE_CURRENT_LIST_FILE})
