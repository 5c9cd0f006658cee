# The mekro program on Linux, linked statically: a run then binds no
# symbol of the C++ library at start-up, which is most of the time of a
# run on a small file. -static-pie keeps address randomisation; where the
# toolchain cannot link it, -static, and where neither works, the ordinary
# dynamic link. Sanitizer and fuzzer builds stay dynamic (their runtimes
# need it), and so does a build with -DMEKRO_STATIC=OFF. Only the program
# is linked so; the test programs are linked the ordinary way. MEKRO_LINK
# says which link it got: static-pie, static or dynamic.
set(MEKRO_LINK dynamic)
if(NOT MEKRO_STATIC OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR MEKRO_SANITIZE OR MEKRO_FUZZ)
  return()
endif()

include(CheckCXXSourceCompiles)
include(CheckCXXSourceRuns)
# A program that needs the C++ library as mekro does, linked with options,
# and run where it can be.
function(mekro_check_link result options)
  set(CMAKE_REQUIRED_FLAGS -fPIE)
  set(CMAKE_REQUIRED_LINK_OPTIONS ${options})
  set(CMAKE_REQUIRED_QUIET ON)
  set(source "#include <string>\n#include <vector>\nint main(int argc, char** argv) {\n  std::vector<std::string> a(argv, argv + argc);\n  return a.empty() ? 1 : 0;\n}\n")
  if(CMAKE_CROSSCOMPILING)
    check_cxx_source_compiles("${source}" ${result})
  else()
    check_cxx_source_runs("${source}" ${result})
  endif()
endfunction()

mekro_check_link(MEKRO_HAVE_STATIC_PIE -static-pie)
if(MEKRO_HAVE_STATIC_PIE)
  # -static-pie needs position-independent objects, the library's too.
  target_compile_options(mekro_core PRIVATE -fPIE)
  target_compile_options(mekro PRIVATE -fPIE)
  target_link_options(mekro PRIVATE -static-pie)
  set(MEKRO_LINK static-pie)
  return()
endif()
mekro_check_link(MEKRO_HAVE_STATIC -static)
if(MEKRO_HAVE_STATIC)
  target_link_options(mekro PRIVATE -static)
  set(MEKRO_LINK static)
endif()
