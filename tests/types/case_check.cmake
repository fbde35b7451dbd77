# cmake -DCOMPILER=c++ -DFLAGS="-Idir|-Idir..." -DCASES="name=builds|name=refused|..."
#       -DSOURCE=cases.cpp -P case_check.cmake
# Compiles (syntax only) SOURCE once a case, with CASE_<name> defined, and
# fails unless each "builds" case builds and each "refused" case does not.
string(REPLACE "|" ";" flags "${FLAGS}")
set(wrong)
string(REPLACE "|" ";" CASES "${CASES}")
foreach(case ${CASES})
  string(REGEX REPLACE "=.*" "" name "${case}")
  string(REGEX REPLACE ".*=" "" expected "${case}")
  execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${flags} -DCASE_${name} ${SOURCE}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(expected STREQUAL "builds" AND NOT result EQUAL 0)
    string(APPEND wrong "${name}: should build, did not:\n${output}\n")
  elseif(expected STREQUAL "refused" AND result EQUAL 0)
    string(APPEND wrong "${name}: should be refused, built\n")
  else()
    message(STATUS "${name}: ${expected}")
  endif()
endforeach()
if(wrong)
  message(FATAL_ERROR "${wrong}")
endif()
