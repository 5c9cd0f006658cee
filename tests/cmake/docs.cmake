# Documentation and examples: the manual page renders without a warning,
# every program under examples/ gives exactly its committed result, and the
# worked examples of the README and of the manual page show what mekro
# really writes.
#
# tests/CMakeLists.txt includes this file to add the tests; each test runs
# this same file again with cmake -P and CHECK naming what to check.

if(CMAKE_SCRIPT_MODE_FILE)
  # How mekro is run: under the emulator of a cross build, if any.
  string(REPLACE "|" ";" emulator "${MEKRO_EMULATOR}")

  # Runs mekro in the folder WORK with the arguments in the list ARGS and
  # checks its exit status, its standard output and the output file OUT
  # against the text EXPECTED.
  function(run_and_compare WORK ARGS OUT EXPECTED STATUS STDOUT)
    execute_process(COMMAND ${emulator} ${MEKRO} ${ARGS} WORKING_DIRECTORY ${WORK}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc STREQUAL STATUS)
      message(FATAL_ERROR "mekro ${ARGS}: exit status ${rc}, expected ${STATUS}\n${out}${err}")
    endif()
    if(NOT out STREQUAL STDOUT)
      message(FATAL_ERROR "mekro ${ARGS}: standard output\n${out}\nexpected\n${STDOUT}")
    endif()
    if(NOT err STREQUAL "")
      message(FATAL_ERROR "mekro ${ARGS}: wrote to standard error:\n${err}")
    endif()
    file(READ ${WORK}/${OUT} got)
    if(NOT got STREQUAL EXPECTED)
      file(WRITE ${WORK}/expected.out "${EXPECTED}")
      execute_process(COMMAND diff -u ${WORK}/expected.out ${WORK}/${OUT} OUTPUT_VARIABLE d)
      message(FATAL_ERROR "mekro ${ARGS}: ${OUT} differs from what is expected:\n${d}")
    endif()
  endfunction()

  # The text between the line START and the next line STOP, after AFTER.
  function(block_between TEXT AFTER START STOP RESULT)
    string(FIND "${TEXT}" "${AFTER}" a)
    if(a LESS 0)
      message(FATAL_ERROR "no \"${AFTER}\" found")
    endif()
    string(SUBSTRING "${TEXT}" ${a} -1 rest)
    string(FIND "${rest}" "\n${START}\n" b)
    if(b LESS 0)
      message(FATAL_ERROR "no \"${START}\" line after \"${AFTER}\"")
    endif()
    string(LENGTH "\n${START}\n" n)
    math(EXPR b "${b} + ${n}")
    string(SUBSTRING "${rest}" ${b} -1 rest)
    string(FIND "${rest}" "${STOP}\n" e)
    if(e LESS 0)
      message(FATAL_ERROR "no \"${STOP}\" line after \"${AFTER}\"")
    endif()
    string(SUBSTRING "${rest}" 0 ${e} block)
    set(${RESULT} "${block}" PARENT_SCOPE)
  endfunction()

  if(CHECK STREQUAL "manpage")
    find_program(GROFF groff)
    find_program(MANDOC mandoc)
    if(GROFF)
      # The page holds a table: -t runs it through tbl, as man does.
      foreach(device utf8 ascii ps)
        execute_process(COMMAND ${GROFF} -t -man -T${device} -ww -z ${PAGE}
                        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
        if(NOT rc EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
          message(FATAL_ERROR "groff -T${device} on ${PAGE} (status ${rc}):\n${out}${err}")
        endif()
      endforeach()
    elseif(MANDOC)
      execute_process(COMMAND ${MANDOC} -Tlint -W warning ${PAGE}
                      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
      if(NOT rc EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
        message(FATAL_ERROR "mandoc -Tlint on ${PAGE} (status ${rc}):\n${out}${err}")
      endif()
    else()
      message(STATUS "SKIPPED: neither groff nor mandoc is installed")
    endif()

  elseif(CHECK STREQUAL "example")
    # A fresh copy of examples/, then one run of mekro in it.
    file(REMOVE_RECURSE ${WORK})
    file(GLOB sources ${EXAMPLES}/*.asm ${EXAMPLES}/*.inc)
    file(COPY ${sources} DESTINATION ${WORK})
    string(REPLACE "|" ";" args "${ARGS}")
    string(REPLACE "|" "\n" stdout "${STDOUT}")
    if(NOT stdout STREQUAL "")
      string(APPEND stdout "\n")
    endif()
    # EXPECT "-": the output file is left empty.
    set(expected "")
    if(NOT EXPECT STREQUAL "-")
      file(READ ${EXPECT} expected)
    endif()
    run_and_compare(${WORK} "${args}" ${OUT} "${expected}" ${STATUS} "${stdout}")

  elseif(CHECK STREQUAL "readme")
    # The worked example of the README is examples/hello.asm and its result.
    file(READ ${README} readme)
    block_between("${readme}" "## A worked example" "<pre>" "</pre>" input)
    block_between("${readme}" "<th>mekro.out</th>" "</td>\n<td>\n<pre>" "</pre>" output)
    file(READ ${EXAMPLES}/hello.asm source)
    file(READ ${EXAMPLES}/expected/hello.out result)
    if(NOT input STREQUAL source)
      message(FATAL_ERROR "README.md shows another input than examples/hello.asm:\n${input}")
    endif()
    if(NOT output STREQUAL result)
      message(FATAL_ERROR "README.md shows another result than examples/expected/hello.out:\n${output}")
    endif()

  elseif(CHECK STREQUAL "readme-make")
    # The make rules of the README build examples/greet.asm, and delete the
    # output of a run that fails.
    find_program(MAKE_PROGRAM NAMES make gmake)
    if(NOT MAKE_PROGRAM)
      message(STATUS "SKIPPED: no make")
      return()
    endif()
    file(READ ${README} readme)
    block_between("${readme}" "## Using mekro from make" "```make" "```" rules)
    file(REMOVE_RECURSE ${WORK})
    file(COPY ${EXAMPLES}/greet.asm ${EXAMPLES}/machine.inc DESTINATION ${WORK})
    file(WRITE ${WORK}/Makefile "${rules}")
    get_filename_component(bindir ${MEKRO} DIRECTORY)
    if(emulator)
      # make calls mekro by name: a script of that name runs the program
      # under the emulator.
      set(bindir ${WORK}/bin)
      list(JOIN emulator " " run)
      file(WRITE ${bindir}/mekro "#!/bin/sh\nexec ${run} '${MEKRO}' \"$@\"\n")
      file(CHMOD ${bindir}/mekro PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    endif()
    set(make ${CMAKE_COMMAND} -E env "PATH=${bindir}:$ENV{PATH}" ${MAKE_PROGRAM} --no-print-directory)
    execute_process(COMMAND ${make} greet.s WORKING_DIRECTORY ${WORK}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "make greet.s failed:\n${out}${err}")
    endif()
    file(READ ${WORK}/greet.s got LIMIT 32)
    if(NOT got MATCHES "^; line 8 \"machine\\.inc\"\n")
      message(FATAL_ERROR "make greet.s wrote\n${got}")
    endif()
    # The dependency file names the include, and make remakes greet.s when
    # it changes, without a line for it in the makefile.
    file(READ ${WORK}/greet.d deps)
    if(NOT deps STREQUAL "greet.s: greet.asm machine.inc\nmachine.inc:\n")
      message(FATAL_ERROR "make greet.s wrote greet.d:\n${deps}")
    endif()
    find_program(TOUCH_PROGRAM touch)
    if(TOUCH_PROGRAM)
      execute_process(COMMAND ${TOUCH_PROGRAM} -d "2020-01-01 00:00:00" greet.asm machine.inc WORKING_DIRECTORY ${WORK})
      execute_process(COMMAND ${TOUCH_PROGRAM} -d "2020-01-02 00:00:00" greet.s greet.d WORKING_DIRECTORY ${WORK})
      execute_process(COMMAND ${make} -q greet.s WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
      if(NOT rc EQUAL 0)
        message(FATAL_ERROR "make -q greet.s: status ${rc} with greet.s newer than its sources")
      endif()
      execute_process(COMMAND ${TOUCH_PROGRAM} -d "2020-01-03 00:00:00" machine.inc WORKING_DIRECTORY ${WORK})
      execute_process(COMMAND ${make} -q greet.s WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
      if(NOT rc EQUAL 1)
        message(FATAL_ERROR "make -q greet.s: status ${rc} after machine.inc changed, expected 1")
      endif()
    endif()
    # greet.o from a clean folder, with an assembler that copies its input:
    # greet.s is kept, so that a second make has nothing to do.
    file(REMOVE ${WORK}/greet.s ${WORK}/greet.d)
    file(WRITE ${WORK}/copy-as "#!/bin/sh\ncp \"$3\" \"$2\"\n")
    file(CHMOD ${WORK}/copy-as PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    execute_process(COMMAND ${make} greet.o AS=./copy-as WORKING_DIRECTORY ${WORK}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/greet.s)
      message(FATAL_ERROR "make greet.o: status ${rc}, greet.s kept: no\n${out}${err}")
    endif()
    execute_process(COMMAND ${make} greet.o AS=./copy-as WORKING_DIRECTORY ${WORK}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0 OR NOT out STREQUAL "make: 'greet.o' is up to date.\n")
      message(FATAL_ERROR "make greet.o a second time ran again (status ${rc}):\n${out}${err}")
    endif()
    file(REMOVE ${WORK}/greet.s)
    execute_process(COMMAND ${make} greet.s MEKROFLAGS= WORKING_DIRECTORY ${WORK}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(rc EQUAL 0 OR EXISTS ${WORK}/greet.s)
      message(FATAL_ERROR "make greet.s without a machine: status ${rc}, greet.s left behind\n${out}${err}")
    endif()

  elseif(CHECK STREQUAL "manexample" OR CHECK STREQUAL "manlibrary")
    # The first example of the manual page, and that of the library, run as
    # the page says.
    set(mark "")
    set(args "-dPAL;delay.asm")
    set(stdout "Working...\ndone, no errors\n")
    if(CHECK STREQUAL "manlibrary")
      set(mark "library ")
      set(args "-q;--ext;delay.asm")
      set(stdout "")
    endif()
    file(READ ${PAGE} page)
    block_between("${page}" ".\\\" ${mark}example input" ".EX" ".EE" input)
    block_between("${page}" ".\\\" ${mark}example output" ".EX" ".EE" output)
    foreach(v input output)
      string(REPLACE "\\-" "-" ${v} "${${v}}")
      string(REPLACE "\\e" "\\" ${v} "${${v}}")
      string(REPLACE "\\&" "" ${v} "${${v}}")
    endforeach()
    file(REMOVE_RECURSE ${WORK})
    file(WRITE ${WORK}/delay.asm "${input}")
    run_and_compare(${WORK} "${args}" mekro.out "${output}" 0 "${stdout}")

  else()
    message(FATAL_ERROR "unknown CHECK \"${CHECK}\"")
  endif()
  return()
endif()

set(_docs_script ${CMAKE_CURRENT_LIST_FILE})
set(_docs_work ${CMAKE_CURRENT_BINARY_DIR}/docs)

add_test(NAME docs/manpage
         COMMAND ${CMAKE_COMMAND} -DCHECK=manpage -DPAGE=${PROJECT_SOURCE_DIR}/doc/mekro.1 -P ${_docs_script})
set_tests_properties(docs/manpage PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED: neither groff nor mandoc")

add_test(NAME docs/readme-example
         COMMAND ${CMAKE_COMMAND} -DCHECK=readme -DREADME=${PROJECT_SOURCE_DIR}/README.md
                 -DEXAMPLES=${PROJECT_SOURCE_DIR}/examples -P ${_docs_script})

add_test(NAME docs/readme-make
         COMMAND ${CMAKE_COMMAND} -DCHECK=readme-make -DREADME=${PROJECT_SOURCE_DIR}/README.md
                 -DEXAMPLES=${PROJECT_SOURCE_DIR}/examples -DMEKRO=$<TARGET_FILE:mekro> "-DMEKRO_EMULATOR=${MEKRO_TEST_EMULATOR}"
                 -DWORK=${_docs_work}/readme-make -P ${_docs_script})
set_tests_properties(docs/readme-make PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED: no make")

add_test(NAME docs/manpage-example
         COMMAND ${CMAKE_COMMAND} -DCHECK=manexample -DPAGE=${PROJECT_SOURCE_DIR}/doc/mekro.1
                 -DMEKRO=$<TARGET_FILE:mekro> "-DMEKRO_EMULATOR=${MEKRO_TEST_EMULATOR}" -DWORK=${_docs_work}/manpage-example -P ${_docs_script})
add_test(NAME docs/manpage-library-example
         COMMAND ${CMAKE_COMMAND} -DCHECK=manlibrary -DPAGE=${PROJECT_SOURCE_DIR}/doc/mekro.1
                 -DMEKRO=$<TARGET_FILE:mekro> "-DMEKRO_EMULATOR=${MEKRO_TEST_EMULATOR}" -DWORK=${_docs_work}/manpage-library-example -P ${_docs_script})

# examples/: name, arguments (| between them), output file, expected output,
# exit status, standard output (| between lines).
set(_docs_examples
  "hello@hello.asm@mekro.out@hello.out@0@Working...|done, no errors"
  "hello-pal@-q|-dPAL|hello.asm@mekro.out@hello-pal.out@0@"
  "greet-c64@-dC64|-o|greet.s|greet.asm@greet.s@greet-c64.out@0@Working...|target: C64|done, no errors"
  "greet-vic20@-dVIC20|-o|greet.s|greet.asm@greet.s@greet-vic20.out@0@Working...|target: VIC-20|done, no errors"
  "greet-none@-o|greet.s|greet.asm@greet.s@-@255@Working...|In file \"machine.inc\",Included from greet.asm:7|machine.inc:33: preprocessing stopped"
  # The examples are clean code: --warn --notes says nothing of them.
  "hello-warn@--warn|--notes|hello.asm@mekro.out@hello.out@0@Working...|done, no errors"
  "hello-pal-warn@-q|--warn|--notes|-dPAL|hello.asm@mekro.out@hello-pal.out@0@"
  "greet-c64-warn@--warn|--notes|-dC64|-o|greet.s|greet.asm@greet.s@greet-c64.out@0@Working...|target: C64|done, no errors"
  "greet-vic20-warn@--warn|--notes|-dVIC20|-o|greet.s|greet.asm@greet.s@greet-vic20.out@0@Working...|target: VIC-20|done, no errors"
  # With --notes the #error that stops a run shows its text.
  "greet-none-notes@--notes|-o|greet.s|greet.asm@greet.s@-@255@Working...|In file \"machine.inc\",Included from greet.asm:7|machine.inc:33: preprocessing stopped|machine.inc:33: note: #error no machine chosen: use -dC64 or -dVIC20"
)
foreach(_case ${_docs_examples})
  string(REPLACE "@" ";" _f "${_case}")
  list(GET _f 0 _name)
  list(GET _f 1 _args)
  list(GET _f 2 _out)
  list(GET _f 3 _expect)
  if(NOT _expect STREQUAL "-")
    set(_expect ${PROJECT_SOURCE_DIR}/examples/expected/${_expect})
  endif()
  list(GET _f 4 _status)
  list(GET _f 5 _stdout)
  add_test(NAME examples/${_name}
           COMMAND ${CMAKE_COMMAND} -DCHECK=example -DMEKRO=$<TARGET_FILE:mekro> "-DMEKRO_EMULATOR=${MEKRO_TEST_EMULATOR}"
                   -DEXAMPLES=${PROJECT_SOURCE_DIR}/examples -DWORK=${_docs_work}/${_name}
                   "-DARGS=${_args}" -DOUT=${_out} -DEXPECT=${_expect}
                   -DSTATUS=${_status} "-DSTDOUT=${_stdout}" -P ${_docs_script})
endforeach()
