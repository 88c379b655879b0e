# cmake -DOUT=DIR -DPROGRAM=kw58.exe -DSTRIP=STRIP -DNOTICES=NAME=FILE;... -DZIP=FILE -P
# windows_zip.cmake: the Windows zip, from DIR (which holds README.txt already) with the program
# stripped and COPYRIGHT.txt, each NAME's copyright under its heading, every line ending CRLF
# as Notepad shows it.
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND "${STRIP}" -o "${OUT}/kw58.exe" "${PROGRAM}" RESULT_VARIABLE stripped)
if(NOT stripped EQUAL 0)
  message(FATAL_ERROR "${STRIP} of ${PROGRAM} failed")
endif()

set(text "")
foreach(notice IN LISTS NOTICES)
  string(REGEX MATCH "^[^=]*" name "${notice}")
  string(REGEX REPLACE "^[^=]*=" "" file "${notice}")
  file(READ "${file}" content)
  string(APPEND text "==== ${name} ====\n\n${content}\n")
endforeach()
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${OUT}/COPYRIGHT.txt" "${text}")

get_filename_component(zip_dir "${ZIP}" DIRECTORY)
file(MAKE_DIRECTORY "${zip_dir}")
file(REMOVE "${ZIP}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E tar cf "${ZIP}" --format=zip kw58.exe README.txt COPYRIGHT.txt
  WORKING_DIRECTORY "${OUT}" RESULT_VARIABLE zipped)
if(NOT zipped EQUAL 0)
  message(FATAL_ERROR "the zip ${ZIP} could not be written")
endif()
