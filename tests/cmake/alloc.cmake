# Allocation failures: tests/alloc/every_allocation.cpp fails every
# allocation of a small run in turn, through its own operator new.
add_executable(every_allocation ${CMAKE_CURRENT_SOURCE_DIR}/alloc/every_allocation.cpp)
target_link_libraries(every_allocation PRIVATE mekro_core)
add_test(NAME alloc/every_allocation COMMAND every_allocation)
