# The fuzz target's checks, run once on every input of the committed corpus,
# with any compiler: a plain main() stands in for libFuzzer.
add_executable(mekro_fuzz_replay ${PROJECT_SOURCE_DIR}/fuzz/fuzz_target.cpp ${PROJECT_SOURCE_DIR}/fuzz/replay.cpp)
target_link_libraries(mekro_fuzz_replay PRIVATE mekro_core)
add_test(NAME fuzz/corpus COMMAND mekro_fuzz_replay ${PROJECT_SOURCE_DIR}/fuzz/corpus)
