# cmake -P: strips the staged executables and DLLs, which every way of shipping takes from the
# stage: the MinGW runtime comes with its symbols (its libstdc++-6.dll is 23 MB with them, 2.5 MB
# without).
# In: STAGE STRIP
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE binaries ${STAGE}/*.exe ${STAGE}/*.dll)
if(NOT binaries)
    message(FATAL_ERROR "Nothing staged in ${STAGE}")
endif()
foreach(binary IN LISTS binaries)
    execute_process(COMMAND ${STRIP} --strip-unneeded ${binary} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
