# The program in real processes (tests/process/streams.sh): closed and full
# standard streams, a closed pipe, signals, and outputs that are replaced,
# linked or no plain file. They need a POSIX shell and its tools.
if(NOT WIN32 AND NOT CMAKE_CROSSCOMPILING)
  find_program(MEKRO_BASH bash)
  if(MEKRO_BASH)
    foreach(case closed_streams stdout_is_output stdout_full closed_pipe signals ignored_signals replaced_file fifo_output)
      add_test(NAME process/${case}
               COMMAND ${MEKRO_BASH} ${CMAKE_CURRENT_SOURCE_DIR}/process/streams.sh $<TARGET_FILE:mekro> ${case})
    endforeach()
  endif()
endif()
