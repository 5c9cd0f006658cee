# Install: `cmake --install` into a fresh prefix puts the program, its
# manual page and its library there, and the installed program runs on its
# own and finds its library under --ext.
#
# tests/CMakeLists.txt includes this file to add the test; the test runs
# this same file again with cmake -P.

if(CMAKE_SCRIPT_MODE_FILE)
  file(REMOVE_RECURSE ${WORK})
  set(prefix ${WORK}/prefix)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (status ${rc}):\n${out}${err}")
  endif()

  set(program ${prefix}/${BINDIR}/mekro${SUFFIX})
  set(page ${prefix}/${MANDIR}/man1/mekro.1)
  if(NOT EXISTS ${program} OR IS_DIRECTORY ${program})
    message(FATAL_ERROR "no program at ${program}:\n${out}")
  endif()
  if(NOT EXISTS ${page})
    message(FATAL_ERROR "no manual page at ${page}:\n${out}")
  endif()
  file(READ ${page} installed)
  file(READ ${SOURCE}/doc/mekro.1 original)
  if(NOT installed STREQUAL original)
    message(FATAL_ERROR "${page} is not doc/mekro.1")
  endif()
  set(library ${prefix}/${DATADIR}/mekro/include/mekro/struct.inc)
  if(NOT EXISTS ${library})
    message(FATAL_ERROR "no library at ${library}:\n${out}")
  endif()
  file(READ ${library} installed)
  file(READ ${SOURCE}/lib/mekro/struct.inc original)
  if(NOT installed STREQUAL original)
    message(FATAL_ERROR "${library} is not lib/mekro/struct.inc")
  endif()

  # The installed program, away from the build tree.
  set(run ${WORK}/run)
  file(MAKE_DIRECTORY ${run})
  file(WRITE ${run}/t.asm
       "#define N 3\n#begindef LOOP\n%%next,push,pcur%%:\n  bne %%ptop,pop%%\n#enddef\n  lda #N ; three\n  LOOP\n")
  string(REPLACE "|" ";" emulator "${MEKRO_EMULATOR}")
  execute_process(COMMAND ${emulator} ${program} -l t.asm WORKING_DIRECTORY ${run}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(expected_stdout "Working...\ndone, no errors\n")
  if(NOT rc EQUAL 0 OR NOT out STREQUAL expected_stdout OR NOT err STREQUAL "")
    message(FATAL_ERROR "installed mekro: status ${rc}\n${out}${err}")
  endif()
  file(READ ${run}/mekro.out got)
  set(expected "\t.line 6,t.asm\nlda #3 \n\t.line 7,t.asm\n__1:\n  bne __1\n")
  if(NOT got STREQUAL expected)
    message(FATAL_ERROR "installed mekro wrote\n${got}\nexpected\n${expected}")
  endif()

  # Its library, from the prefix it was installed into.
  file(WRITE ${run}/s.asm "#include <mekro/struct.inc>\n  IF_EQ\n  nop\n  ENDIF\n")
  execute_process(COMMAND ${emulator} ${program} -q --ext s.asm WORKING_DIRECTORY ${run}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "" OR NOT err STREQUAL "")
    message(FATAL_ERROR "installed mekro --ext: status ${rc}\n${out}${err}")
  endif()
  file(READ ${run}/mekro.out got)
  set(expected "bne __1\nnop\n\n__1 = *\n")
  if(NOT got STREQUAL expected)
    message(FATAL_ERROR "installed mekro --ext wrote\n${got}\nexpected\n${expected}")
  endif()
  return()
endif()

add_test(NAME install/prefix
         COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR} -DSOURCE=${PROJECT_SOURCE_DIR}
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/install-test
                 -DBINDIR=${CMAKE_INSTALL_BINDIR} -DMANDIR=${CMAKE_INSTALL_MANDIR}
                 -DDATADIR=${CMAKE_INSTALL_DATADIR}
                 -DSUFFIX=${CMAKE_EXECUTABLE_SUFFIX} "-DMEKRO_EMULATOR=${MEKRO_TEST_EMULATOR}"
                 -P ${CMAKE_CURRENT_LIST_FILE})
