# Writes a C++ source that holds the packed data files, for the program's
# built-in copies (src/console/packed_data_files.h).
#   cmake -DDATA_DIR=<dir of the packed files> -DOUTPUT=<file.cpp> -P embed_data_files.cmake
# The names and their order are those of kDataFileNames.
set(names SOLVE.BIN VOLTRIX.BIN RCSOLVE.BIN VOLTRIX.PSL DCHELP.PSL)

set(arrays "")
set(table "")
foreach(name ${names})
  file(READ "${DATA_DIR}/${name}" hex HEX)
  string(LENGTH "${hex}" digits)
  if(digits EQUAL 0)
    message(FATAL_ERROR "${DATA_DIR}/${name} is empty")
  endif()
  # Sixteen bytes a line (CMake's expressions know no counted repeats).
  string(REPEAT "[0-9a-f][0-9a-f]" 16 line)
  string(REGEX REPLACE "(${line})" "\\1\n    " hex "${hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(MAKE_C_IDENTIFIER "k${name}" identifier)
  string(APPEND arrays "constexpr unsigned char ${identifier}[] = {\n    ${bytes}};\n")
  string(APPEND table "    {\"${name}\", ${identifier}},\n")
endforeach()

set(source "// Generated at build time by tools/embed_data_files.cmake from the packed data
// files of this build; not to be edited.
#include \"console/packed_data_files.h\"

namespace voltrix {
namespace {

${arrays}
constexpr BuiltInDataFile kPackedDataFiles[] = {
${table}};

}  // namespace

std::span<const BuiltInDataFile> packed_data_files() { return kPackedDataFiles; }

}  // namespace voltrix
")
file(WRITE "${OUTPUT}" "${source}")
