# cmake -P: builds the MSI of one version from the WiX source that WriteMsiSource.cmake wrote.
# In: SOURCE VERSION OUTPUT PUBLISHER PRODUCT_TITLE WIXL MSIBUILD ICONV
#
# wixl's string table has no code page of its own: it converts every string with the one the
# environment's language implies, and a string it cannot convert breaks the build (a Cyrillic one
# with the default, Western, code page). With Russian as that language the strings are Windows-1251;
# the imported _ForceCodepage table then records 1251 in the package, so that Windows reads them so
# on every system, not only where the ANSI code page is Russian. The summary's subject and
# template, which wixl writes as UTF-8 and with the language 1033, are set again in Windows-1251
# and with 1049.
cmake_minimum_required(VERSION 3.25)

set(ENV{WINDOWS_LANGUAGE} ru)
# msibuild leaves the binary tables' streams (Icon/...) in its working folder: a scratch one.
set(work "${OUTPUT}.work")
set(partial "${OUTPUT}.partial")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
file(REMOVE "${partial}")
execute_process(COMMAND ${WIXL} -a x64 -D Version=${VERSION} -o ${partial} ${SOURCE}
    RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT EXISTS "${partial}")
    message(FATAL_ERROR "wixl failed (${result}): ${errors}")
endif()

set(codepage "${work}/_ForceCodepage.idt")
file(WRITE "${codepage}" "\r\n\r\n1251\t_ForceCodepage\r\n")
execute_process(COMMAND ${MSIBUILD} ${partial} -i ${codepage} WORKING_DIRECTORY "${work}" RESULT_VARIABLE result)
file(REMOVE "${codepage}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "msibuild could not set the code page (${result})")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${PRODUCT_TITLE}"
    COMMAND ${ICONV} -f UTF-8 -t CP1251 OUTPUT_VARIABLE subject RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "The product title is not Windows-1251 text")
endif()
# msibuild's -s takes the subject, author and template, and must come last on its command line.
execute_process(COMMAND ${MSIBUILD} ${partial} -s "${subject}" "${PUBLISHER}" "x64;1049"
    WORKING_DIRECTORY "${work}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "msibuild could not set the summary (${result})")
endif()
file(REMOVE_RECURSE "${work}")
file(RENAME "${partial}" "${OUTPUT}")
