# cmake -DCOMPILER=c++ -DFLAGS="-Idir|-Idir..." -DCASES="name=builds|name=refused|..."
#       -DSOURCE=cases.cpp [-DREFUSED_WITH=text] -P case_check.cmake
# Compiles (syntax only) SOURCE once a case, with CASE_<name> defined, and
# fails unless each "builds" case builds and each "refused" case does not;
# with REFUSED_WITH, a refusal counts only when the compiler's words hold that
# text (so a case refused for a typo does not pass). Without a COMPILER it
# says so and checks nothing (the test then counts as skipped).
if(NOT COMPILER)
  message(STATUS "no compiler for these cases: not checked")
  return()
endif()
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
  elseif(expected STREQUAL "refused" AND REFUSED_WITH AND NOT output MATCHES "${REFUSED_WITH}")
    string(APPEND wrong "${name}: refused, but not with \"${REFUSED_WITH}\":\n${output}\n")
  else()
    message(STATUS "${name}: ${expected}")
  endif()
endforeach()
if(wrong)
  message(FATAL_ERROR "${wrong}")
endif()
