# cmake -DCOMPILER=c++ -DFLAGS="-Idir|-Idir..." -DCASES="name=builds|name=refused|..."
#       -DSOURCE=cases.cpp -P case_check.cmake
# Compiles (syntax only) SOURCE once a case, with CASE_<name> defined, and
# fails unless each "builds" case builds and each "refused" case is refused
# with the message its line in SOURCE names: "#elif defined(CASE_<name>)  //
# refused: PATTERN", a regular expression the compiler's output must match.
# Without a COMPILER it says so and checks nothing (the test then counts as
# skipped).
if(NOT COMPILER)
  message(STATUS "no compiler for these cases: not checked")
  return()
endif()
string(REPLACE "|" ";" flags "${FLAGS}")
file(READ ${SOURCE} source)
set(wrong)
string(REPLACE "|" ";" CASES "${CASES}")
foreach(case ${CASES})
  string(REGEX REPLACE "=.*" "" name "${case}")
  string(REGEX REPLACE ".*=" "" expected "${case}")
  execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${flags} -DCASE_${name} ${SOURCE}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(expected STREQUAL "builds")
    if(NOT result EQUAL 0)
      string(APPEND wrong "${name}: should build, did not:\n${output}\n")
    else()
      message(STATUS "${name}: builds")
    endif()
    continue()
  endif()
  set(pattern)
  if(source MATCHES "defined\\(CASE_${name}\\) +// refused: ([^\n]*)")
    set(pattern "${CMAKE_MATCH_1}")
  endif()
  if(NOT pattern)
    string(APPEND wrong "${name}: names no message it is refused with (// refused: PATTERN)\n")
  elseif(result EQUAL 0)
    string(APPEND wrong "${name}: should be refused, built\n")
  elseif(NOT output MATCHES "${pattern}")
    string(APPEND wrong "${name}: refused, but not with \"${pattern}\":\n${output}\n")
  else()
    message(STATUS "${name}: refused (${pattern})")
  endif()
endforeach()
if(wrong)
  message(FATAL_ERROR "${wrong}")
endif()
