# The environment variable MEKRO_INCLUDE, with the real program: on Windows
# #include <name> searches the --include-dir folders, then the folders of
# MEKRO_INCLUDE in their order; elsewhere the variable changes nothing.
#
# tests/CMakeLists.txt includes this file to add the test; the test runs
# this same file again with cmake -P.

if(CMAKE_SCRIPT_MODE_FILE)
  file(REMOVE_RECURSE ${WORK})
  file(WRITE ${WORK}/main.asm
       "#include <mekro-env-a.inc>\n#include <mekro-env-b.inc>\n#include <mekro-env-c.inc>\n#include <mekro-env-d.inc>\n")
  file(WRITE ${WORK}/d/mekro-env-a.inc "a from d\n")
  file(WRITE ${WORK}/e1/mekro-env-a.inc "a from e1\n")
  file(WRITE ${WORK}/e1/mekro-env-b.inc "b from e1\n")
  file(WRITE ${WORK}/e2/mekro-env-b.inc "b from e2\n")
  file(WRITE ${WORK}/e2/mekro-env-c.inc "c from e2\n")
  file(WRITE ${WORK}/e3/mekro-env-d.inc "d from e3\n")
  string(REPLACE "|" ";" emulator "${MEKRO_EMULATOR}")
  # e3 by its full Windows name, drive and backslashes (wine's drive Z: is /).
  set(e3 ${WORK}/e3)
  if(emulator)
    set(e3 Z:${e3})
  endif()
  string(REPLACE "/" "\\" e3 "${e3}")
  set(ENV{MEKRO_INCLUDE} "e1;;e2\\;${e3}")
  execute_process(COMMAND ${emulator} ${MEKRO} -l --include-dir=d main.asm WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(WINDOWS)
    set(want_rc 0)
    set(want_out "Working...\ndone, no errors\n")
    set(want_file ".line 1,d/mekro-env-a.inc,main.asm\na from d\n"
                  ".line 1,e1/mekro-env-b.inc,main.asm\nb from e1\n"
                  ".line 1,e2\\mekro-env-c.inc,main.asm\nc from e2\n"
                  ".line 1,${e3}/mekro-env-d.inc,main.asm\nd from e3\n")
  else()
    set(want_rc 255)
    set(want_out "Working...\nmain.asm:2: can't open include file \"mekro-env-b.inc\"\n"
                 "main.asm:3: can't open include file \"mekro-env-c.inc\"\n"
                 "main.asm:4: can't open include file \"mekro-env-d.inc\"\nsummary: 3 error(s)\n")
    set(want_file ".line 1,d/mekro-env-a.inc,main.asm\na from d\n")
  endif()
  string(CONCAT want_out ${want_out})
  string(CONCAT want_file ${want_file})
  string(REPLACE ".line" "\t.line" want_file "${want_file}")
  file(READ ${WORK}/mekro.out got)
  if(NOT rc STREQUAL want_rc OR NOT out STREQUAL want_out OR NOT err STREQUAL "" OR NOT got STREQUAL want_file)
    message(FATAL_ERROR "MEKRO_INCLUDE=$ENV{MEKRO_INCLUDE} mekro -l --include-dir=d main.asm: status ${rc}\n"
                        "standard output:\n${out}\nstandard error:\n${err}\nmekro.out:\n${got}\n"
                        "expected status ${want_rc}\n${want_out}\nand mekro.out:\n${want_file}")
  endif()
  return()
endif()

add_test(NAME env/mekro-include
         COMMAND ${CMAKE_COMMAND} -DMEKRO=$<TARGET_FILE:mekro> "-DMEKRO_EMULATOR=${MEKRO_TEST_EMULATOR}"
                 -DWINDOWS=${WIN32} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/include-env -P ${CMAKE_CURRENT_LIST_FILE})
