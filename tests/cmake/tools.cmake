# Real tools: mekro's output with the assemblers it is made for (ca65 and
# sim65, 64tass, acme, xa, dasm, the GNU assembler) and GNU make. Each test
# is a script in tests/tools/ that is skipped when its tool is missing;
# .ci/run installs them. They need a POSIX shell, so a Windows build leaves
# them out.
if(NOT WIN32 AND NOT CMAKE_CROSSCOMPILING)
  find_program(MEKRO_BASH bash)
  if(MEKRO_BASH)
    foreach(tool ca65 xa 64tass acme dasm make c-header struct struct-flags notes)
      add_test(NAME tools/${tool}
               COMMAND ${MEKRO_BASH} ${PROJECT_SOURCE_DIR}/tests/tools/${tool}.sh $<TARGET_FILE:mekro>)
      set_tests_properties(tools/${tool} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
    endforeach()
    # Each assembler's own lexical rules, read with --syntax: the traps of
    # its sources assemble as the files themselves do.
    foreach(tool ca65 64tass acme xa dasm)
      add_test(NAME tools/${tool}-syntax
               COMMAND ${MEKRO_BASH} ${PROJECT_SOURCE_DIR}/tests/tools/${tool}-syntax.sh $<TARGET_FILE:mekro>)
      set_tests_properties(tools/${tool}-syntax PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
    endforeach()
    # The make rules of the manual page, with every assembler installed.
    add_test(NAME tools/manual-make-rules
             COMMAND ${MEKRO_BASH} ${PROJECT_SOURCE_DIR}/tests/tools/manual.sh $<TARGET_FILE:mekro>
                     ${PROJECT_SOURCE_DIR}/doc/mekro.1)
    set_tests_properties(tools/manual-make-rules PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
  endif()
endif()
