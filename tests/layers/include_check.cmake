# cmake -DCOMPILER=c++ -DLAYER=dc -DSEES="shell|console..." -DINCLUDES="dir|dir..."
#       -DSOURCE_DIR=src -DWORK=dir -P include_check.cmake
# Preprocesses, with the include path INCLUDES of LAYER, a file including one
# header (the first by name) of each layer of SOURCE_DIR, and fails unless the
# headers of LAYER and of the layers SEES names are found with every header
# they reach, and each other layer's is refused for not being found. (That the
# headers compile, the build itself shows; preprocessing tells which headers a
# layer sees, at a tenth of the cost.)
cmake_minimum_required(VERSION 3.20)
string(REPLACE "|" ";" sees "${LAYER}|${SEES}")
string(REPLACE "|" ";" includes "${INCLUDES}")
list(TRANSFORM includes PREPEND -I)
file(MAKE_DIRECTORY ${WORK})
file(GLOB layers LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(wrong)
foreach(other ${layers})
  file(GLOB headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${other}/*.h)
  if(NOT headers)
    continue()  # not a layer (main.cpp)
  endif()
  list(SORT headers)
  list(GET headers 0 header)
  file(WRITE ${WORK}/${other}.cpp "#include \"${header}\"\n")
  execute_process(COMMAND ${COMPILER} -std=c++20 -E -o /dev/null ${includes} ${WORK}/${other}.cpp
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(other IN_LIST sees)
    if(NOT result EQUAL 0)
      string(APPEND wrong "${header}: should build, did not:\n${output}\n")
    else()
      message(STATUS "${header}: builds")
    endif()
  elseif(result EQUAL 0)
    string(APPEND wrong "${header}: should be refused, built\n")
  elseif(NOT output MATCHES "${header}: No such file|'${header}' file not found")
    string(APPEND wrong "${header}: failed, but not for the header not found:\n${output}\n")
  else()
    message(STATUS "${header}: refused")
  endif()
endforeach()
if(wrong)
  message(FATAL_ERROR "${wrong}")
endif()
