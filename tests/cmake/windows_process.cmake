# The Windows program in real processes, with standard streams that cmd
# hands it: standard output that is the output file, standard input from a
# pipe, an output that is a device, a pipe that nobody reads as standard
# output, and paths longer than 260 characters. Windows only.
#
# tests/CMakeLists.txt includes this file to add the tests; each test runs
# this same file again with cmake -P and CHECK naming the case.

if(CMAKE_SCRIPT_MODE_FILE)
  string(REPLACE "|" ";" emulator "${MEKRO_EMULATOR}")
  file(REMOVE_RECURSE ${WORK})
  # cmd finds the program in the folder it runs in.
  file(COPY ${MEKRO} DESTINATION ${WORK})
  get_filename_component(mekro ${MEKRO} NAME)
  file(WRITE ${WORK}/m.asm "first\n#msg hello\nsecond\n")
  file(WRITE ${WORK}/e.asm "first\n#bogus\nsecond\n")

  # Runs LINE under cmd /c in the work folder; status and standard output
  # in STATUS and STDOUT of the caller, standard error must stay empty.
  # cmd opens the files it redirects to as Windows does; wine hands on the
  # streams it got from a shell with no identity of their file to be read.
  function(run_cmd LINE)
    execute_process(COMMAND ${emulator} cmd /c "${LINE}" WORKING_DIRECTORY ${WORK}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT err STREQUAL "")
      message(FATAL_ERROR "${LINE}: wrote to standard error:\n${err}")
    endif()
    set(STATUS ${rc} PARENT_SCOPE)
    set(STDOUT "${out}" PARENT_SCOPE)
  endfunction()

  function(expect WHAT GOT WANT)
    if(NOT GOT STREQUAL WANT)
      message(FATAL_ERROR "${WHAT}: got\n[${GOT}]\nexpected\n[${WANT}]")
    endif()
  endfunction()

  if(CHECK STREQUAL "stdout_is_output")
    # Output and messages into one file, in the order they were made.
    run_cmd("${mekro} m.asm > mekro.out")
    expect("status" "${STATUS}" 0)
    file(READ ${WORK}/mekro.out got)
    expect("mekro.out" "${got}" "Working...\nfirst\nhello\nsecond\ndone, no errors\n")
    run_cmd("${mekro} -o out.s e.asm > out.s")
    expect("status" "${STATUS}" 255)
    file(READ ${WORK}/out.s got)
    expect("out.s" "${got}" "Working...\nfirst\ne.asm:2: unknown directive \"bogus\"\nsecond\nsummary: 1 error(s)\n")

  elseif(CHECK STREQUAL "stdin_pipe")
    # Messages to map come through a pipe, up to its end (Windows ends a
    # pipe with ERROR_BROKEN_PIPE, wine with a read of no bytes).
    file(WRITE ${WORK}/prog.s "\t.line 4,inc.asm,main.asm\n\tlda #1\n\t.line 9,main.asm\n\tjmp x\n")
    file(WRITE ${WORK}/msgs.txt "prog.s:2: error: one\nprog.s(4): Error: two\n")
    run_cmd("type msgs.txt | ${mekro} --map=prog.s")
    expect("status" "${STATUS}" 0)
    expect("standard output" "${STDOUT}" "inc.asm:4: error: one\nmain.asm(9): Error: two\n")

  elseif(CHECK STREQUAL "device_output")
    # The null device takes the output in place: no file is left beside it.
    file(GLOB before RELATIVE ${WORK} ${WORK}/*)
    run_cmd("${mekro} -q -o NUL m.asm")
    expect("status" "${STATUS}" 0)
    expect("standard output" "${STDOUT}" "hello\n")
    file(GLOB after RELATIVE ${WORK} ${WORK}/*)
    expect("files" "${after}" "${before}")

  elseif(CHECK STREQUAL "closed_pipe")
    # Standard output is a pipe that nobody reads, and the messages fill it:
    # the output file is still written whole, and the one line on standard
    # error says what was lost.
    set(text "first\n")
    foreach(k RANGE 3000)
      string(APPEND text "#msg message ${k} of a run whose standard output nobody reads\n")
    endforeach()
    file(WRITE ${WORK}/loud.asm "${text}second\n")
    execute_process(COMMAND ${emulator} ${MEKRO} -o out.s loud.asm COMMAND ${CMAKE_COMMAND} -E true
                    WORKING_DIRECTORY ${WORK} RESULTS_VARIABLE statuses ERROR_VARIABLE err)
    list(GET statuses 0 status)
    expect("status" "${status}" 255)
    expect("standard error" "${err}" "mekro: can't write to standard output\n")
    file(READ ${WORK}/out.s got)
    expect("out.s" "${got}" "first\nsecond\n")

  elseif(CHECK STREQUAL "long_paths")
    # Paths of more than 260 characters for the input, an include, a folder
    # of MEKRO_INCLUDE and the output, which the second run replaces.
    string(REPEAT "d" 60 part)
    set(long "${part}/${part}/${part}/${part}/${part}")
    file(WRITE ${WORK}/${long}/main.asm "first\n#include \"${long}/inc/b.inc\"\n#include <c.inc>\nlast\n")
    file(WRITE ${WORK}/${long}/inc/b.inc "in_b\n")
    file(WRITE ${WORK}/${long}/sys/c.inc "in_c\n")
    set(want "first\nin_b\nin_c\nlast\n")
    foreach(run first second)
      execute_process(COMMAND ${CMAKE_COMMAND} -E env "MEKRO_INCLUDE=${long}/sys" ${emulator} ${MEKRO} -q
                              -o ${long}/out.s ${long}/main.asm
                      WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
      expect("${run} run: status" "${status}" 0)
      expect("${run} run: standard output" "${out}${err}" "")
      file(READ ${WORK}/${long}/out.s got)
      expect("${run} run: out.s" "${got}" "${want}")
      file(WRITE ${WORK}/${long}/inc/b.inc "in_b again\n")
      set(want "first\nin_b again\nin_c\nlast\n")
    endforeach()
    file(GLOB left RELATIVE ${WORK}/${long} ${WORK}/${long}/*)
    expect("files beside the output" "${left}" "inc;main.asm;out.s;sys")

  else()
    message(FATAL_ERROR "unknown CHECK \"${CHECK}\"")
  endif()
  return()
endif()

if(WIN32)
  foreach(case stdout_is_output stdin_pipe device_output closed_pipe long_paths)
    add_test(NAME process/windows_${case}
             COMMAND ${CMAKE_COMMAND} -DCHECK=${case} -DMEKRO=$<TARGET_FILE:mekro>
                     "-DMEKRO_EMULATOR=${MEKRO_TEST_EMULATOR}" -DWORK=${CMAKE_CURRENT_BINARY_DIR}/windows-process/${case}
                     -P ${CMAKE_CURRENT_LIST_FILE})
  endforeach()
endif()
