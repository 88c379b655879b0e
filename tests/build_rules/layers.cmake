# The layers hold: every file of a layer (cmake/layers.cmake) includes only files of its own
# layer and of the layers it uses, directly or through the layers below; every file in a layer's
# folder is in a list, and every listed file exists. The include path is the whole tree, so the
# compiler alone would let a climbing include through.
#   cmake -DSOURCE_DIR=... -P layers.cmake
# With -DSCRATCH_LAYER=LAYER -DSCRATCH_INCLUDE=PATH -DSCRATCH_DIR=DIR a scratch file of LAYER
# that includes PATH is written into DIR and checked with the rest (the test that a climb is
# caught).
cmake_minimum_required(VERSION 3.25)
set(CMAKE_SOURCE_DIR "${SOURCE_DIR}")
include("${SOURCE_DIR}/cmake/layers.cmake")

if(DEFINED SCRATCH_LAYER)
  set(scratch "${SCRATCH_DIR}/scratch_${SCRATCH_LAYER}.cpp")
  file(WRITE "${scratch}" "#include \"${SCRATCH_INCLUDE}\"\n")
endif()

# Who owns each file: a text table owns the header baked from it, a configured header the header
# configured from it.
set(folders "")
foreach(layer IN LISTS KW58_LAYERS)
  foreach(file IN LISTS KW58_LAYER_${layer}_FILES)
    set("owner_${file}" ${layer})
    string(REGEX REPLACE "(\\.txt|\\.h\\.in)$" ".h" made "${file}")
    set("owner_${made}" ${layer})
    get_filename_component(folder "${file}" DIRECTORY)
    list(APPEND folders "${folder}")
  endforeach()
endforeach()
list(REMOVE_DUPLICATES folders)

# What each layer may include: itself and every layer below it that it uses.
foreach(layer IN LISTS KW58_LAYERS)
  set(open ${layer})
  set(allowed "")
  while(open)
    list(POP_FRONT open next)
    if(NOT next IN_LIST allowed)
      list(APPEND allowed ${next})
      list(APPEND open ${KW58_LAYER_${next}_USES})
    endif()
  endwhile()
  set(allowed_${layer} ${allowed})
endforeach()

set(faults "")
foreach(folder IN LISTS folders)
  file(GLOB present RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.cpp"
       "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.txt" "${SOURCE_DIR}/${folder}/*.h.in")
  foreach(file IN LISTS present)
    if(NOT DEFINED "owner_${file}")
      string(APPEND faults "  ${file} is in no layer's list (cmake/layers.cmake)\n")
    endif()
  endforeach()
endforeach()

# check_file(PATH LAYER SHOWN): SHOWN is the name a fault gives the file.
function(check_file path layer shown)
  file(STRINGS "${path}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
    if(NOT DEFINED "owner_${included}")
      string(APPEND faults "  ${shown} (${layer}) includes ${included}, which is in no layer\n")
    elseif(NOT "${owner_${included}}" IN_LIST allowed_${layer})
      string(APPEND faults
             "  ${shown} (${layer}) includes ${included} (${owner_${included}}), a layer it does not use\n")
    endif()
  endforeach()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

foreach(layer IN LISTS KW58_LAYERS)
  foreach(file IN LISTS KW58_LAYER_${layer}_FILES)
    if(NOT EXISTS "${SOURCE_DIR}/${file}")
      string(APPEND faults "  ${file} is listed in cmake/layers.cmake but does not exist\n")
    elseif(file MATCHES "\\.(cpp|h)$")
      check_file("${SOURCE_DIR}/${file}" ${layer} "${file}")
    endif()
  endforeach()
endforeach()
if(DEFINED scratch)
  check_file("${scratch}" ${SCRATCH_LAYER} "scratch_${SCRATCH_LAYER}.cpp")
endif()

if(NOT faults STREQUAL "")
  message(FATAL_ERROR "the layers do not hold:\n${faults}")
endif()
