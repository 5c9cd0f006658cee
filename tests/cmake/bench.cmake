# The benchmark script at a tiny size, as a smoke test: the generator writes
# every workload, mekro (with cat and sed) runs on each, and every output
# must be non-empty and, in normal form, equal to the text the generator
# expects; mekro is also its own baseline, so that the byte for byte
# comparison with a baseline runs too. Nothing is timed against a limit,
# and neither cpp, m4 nor root rights are needed.
find_program(MEKRO_BENCH_BASH bash)
find_package(Python3 COMPONENTS Interpreter QUIET)
if(CMAKE_CROSSCOMPILING)
  # The script runs the program it measures as a native one.
  message(STATUS "cross build: the benchmark smoke test is left out")
elseif(MEKRO_BENCH_BASH AND Python3_Interpreter_FOUND)
  add_test(NAME bench/smoke
    COMMAND ${CMAKE_COMMAND} -E env PYTHON=${Python3_EXECUTABLE}
            ${MEKRO_BENCH_BASH} ${PROJECT_SOURCE_DIR}/bench/run.sh --smoke
            --mekro $<TARGET_FILE:mekro> --baseline $<TARGET_FILE:mekro> --work ${CMAKE_CURRENT_BINARY_DIR}/bench-smoke)
  set_tests_properties(bench/smoke PROPERTIES TIMEOUT 60)
else()
  message(STATUS "bash or python3 not found: the benchmark smoke test is left out")
endif()
