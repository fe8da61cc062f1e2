# cmake -P: writes the WiX source of the MSI from personality-tests.wxs.in and the staged files:
# one component a file (its GUID derived by wixl from its path), the folders as they are staged,
# and for each program of the list a Start-menu entry under its title. The ids are hashes of the
# staged paths, the same in every build, as components must keep from one version to the next.
# In: STAGE TEMPLATE SOURCE PUBLISHER PRODUCT_TITLE PROGRAM_LIST ICON
cmake_minimum_required(VERSION 3.25)

# The upgrade code names the product across all its versions: never change it.
set(UPGRADE_CODE "C1CEFD64-51F5-4B23-B334-4294E1A42119")

# wixl finds the sources by paths relative to the WiX source's folder.
get_filename_component(base "${SOURCE}" DIRECTORY)

file(GLOB_RECURSE files RELATIVE ${STAGE} ${STAGE}/*)
list(SORT files)
if(NOT files)
    message(FATAL_ERROR "Nothing staged in ${STAGE}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/ReadProgramList.cmake)
read_program_list(${PROGRAM_LIST})
list(JOIN PROGRAM_EXES ", " PROGRAM_FILES)

function(xml_escape out text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(id_of out prefix path)
    string(MD5 hash "${path}")
    string(SUBSTRING "${hash}" 0 24 hash)
    set(${out} "${prefix}${hash}" PARENT_SCOPE)
endfunction()

# write_folder DIR INDENT: the components of the files directly in DIR (relative to the stage,
# "" for its top), then a Directory element for each folder below it, recursively.
set(COMPONENT_REFS "")
function(write_folder dir indent out)
    set(text "")
    set(subdirs "")
    foreach(file IN LISTS files)
        get_filename_component(parent "${file}" DIRECTORY)
        if(parent STREQUAL dir)
            get_filename_component(name "${file}" NAME)
            id_of(component c "${file}")
            id_of(file_id f "${file}")
            file(RELATIVE_PATH source "${base}" "${STAGE}/${file}")
            xml_escape(source "${source}")
            string(APPEND text "${indent}<Component Id=\"${component}\" Guid=\"*\" Win64=\"yes\">\n"
                "${indent}  <File Id=\"${file_id}\" Source=\"${source}\" KeyPath=\"yes\"")
            if(dir STREQUAL "" AND name IN_LIST PROGRAM_EXES)
                xml_escape(title "${PROGRAM_TITLE_${name}}")
                id_of(shortcut s "${file}")
                string(APPEND text ">\n${indent}    <Shortcut Id=\"${shortcut}\" Directory=\"ProgramMenuFolder\" "
                    "Name=\"${title}\" Target=\"[#${file_id}]\" WorkingDirectory=\"INSTALLDIR\"/>\n"
                    "${indent}  </File>\n")
            else()
                string(APPEND text "/>\n")
            endif()
            string(APPEND text "${indent}</Component>\n")
            set(COMPONENT_REFS "${COMPONENT_REFS}      <ComponentRef Id=\"${component}\"/>\n")
        elseif(dir STREQUAL "" OR parent MATCHES "^${dir}/")
            # The folder right below DIR on the way to this file.
            if(dir STREQUAL "")
                set(rest "${parent}")
            else()
                string(LENGTH "${dir}/" skip)
                string(SUBSTRING "${parent}" ${skip} -1 rest)
            endif()
            string(REGEX REPLACE "/.*" "" child "${rest}")
            list(APPEND subdirs "${child}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES subdirs)
    foreach(child IN LISTS subdirs)
        if(dir STREQUAL "")
            set(path "${child}")
        else()
            set(path "${dir}/${child}")
        endif()
        id_of(directory d "${path}")
        xml_escape(name "${child}")
        string(APPEND text "${indent}<Directory Id=\"${directory}\" Name=\"${name}\">\n")
        write_folder("${path}" "${indent}  " inner)
        string(APPEND text "${inner}${indent}</Directory>\n")
    endforeach()
    set(${out} "${text}" PARENT_SCOPE)
    set(COMPONENT_REFS "${COMPONENT_REFS}" PARENT_SCOPE)
endfunction()

write_folder("" "          " DIRECTORIES)
string(REGEX REPLACE "\n$" "" DIRECTORIES "${DIRECTORIES}")
string(REGEX REPLACE "\n$" "" COMPONENT_REFS "${COMPONENT_REFS}")
xml_escape(PRODUCT_TITLE "${PRODUCT_TITLE}")
xml_escape(PUBLISHER "${PUBLISHER}")
file(RELATIVE_PATH ICON "${base}" "${ICON}")
xml_escape(ICON "${ICON}")
configure_file(${TEMPLATE} ${SOURCE} @ONLY)
