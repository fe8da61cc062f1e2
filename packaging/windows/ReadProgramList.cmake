# Included by the scripts that write the packages: read_program_list(FILE) reads programs.txt
# ("<program>.exe<TAB><title>" a line) into PROGRAM_EXES, the executables in order, and
# PROGRAM_TITLE_<executable>, each one's title.
function(read_program_list file)
    file(STRINGS ${file} lines ENCODING UTF-8)
    set(exes "")
    foreach(line IN LISTS lines)
        string(REPLACE "\t" ";" fields "${line}")
        list(GET fields 0 exe)
        list(GET fields 1 title)
        list(APPEND exes "${exe}")
        set(PROGRAM_TITLE_${exe} "${title}" PARENT_SCOPE)
    endforeach()
    set(PROGRAM_EXES "${exes}" PARENT_SCOPE)
endfunction()
