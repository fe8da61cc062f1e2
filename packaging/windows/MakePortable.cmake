# cmake -P: the portable copy, a zip of one folder holding the staged files and ПРОЧТИТЕ.txt, the
# instructions in Windows-1251 with CR LF, as Notepad of every Windows 10 and 11 reads them.
# The names in the zip are UTF-8 with the zip's UTF-8 flag, which Windows' own unpacking honours.
# In: STAGE WORK FOLDER OUTPUT README VERSION PRODUCT_TITLE PROGRAM_LIST ICONV
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${STAGE}/" DESTINATION "${WORK}/${FOLDER}")

set(PROGRAM_LINES "")
include(${CMAKE_CURRENT_LIST_DIR}/ReadProgramList.cmake)
read_program_list(${PROGRAM_LIST})
foreach(exe IN LISTS PROGRAM_EXES)
    string(APPEND PROGRAM_LINES "    ${PROGRAM_TITLE_${exe}} — ${exe}\n")
endforeach()
file(READ ${README} text)
string(CONFIGURE "${text}" text @ONLY)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${WORK}/readme.utf8" "${text}")
execute_process(COMMAND ${ICONV} -f UTF-8 -t CP1251 "${WORK}/readme.utf8"
    OUTPUT_FILE "${WORK}/${FOLDER}/ПРОЧТИТЕ.txt" RESULT_VARIABLE result)
file(REMOVE "${WORK}/readme.utf8")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${README} is not Windows-1251 text")
endif()

# The same date on every entry, so that the same files give the same zip.
file(REMOVE "${OUTPUT}")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf "${OUTPUT}" --format=zip --mtime=2026-01-01 "${FOLDER}"
    WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The zip ${OUTPUT} could not be made")
endif()
