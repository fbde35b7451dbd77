// Many problems in one run on any bytes: every answer is a line of JSON with
// its line number (rising) and a status of 0, 2 or 3, no more answers than
// lines, and the run's status the largest of them. The first byte, when odd,
// asks for the working too.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "batch/json_reader.h"
#include "batch/line_mode.h"
#include "fuzz_check.h"

using voltrix::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int input = memfd_create("lines", MFD_CLOEXEC);
  require(input >= 0, "no memory file");
  for (std::size_t done = 0; done + 1 < size;) {
    const ssize_t n = write(input, data + 1 + done, size - 1 - done);
    require(n > 0, "the memory file takes no bytes");
    done += static_cast<std::size_t>(n);
  }
  lseek(input, 0, SEEK_SET);
  std::ostringstream out, err;
  const int status = voltrix::solve_lines(input, {true, (data[0] & 1) != 0}, out, err);
  close(input);

  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const long lines = static_cast<long>(std::count(bytes.begin(), bytes.end(), '\n')) +
                     (bytes.empty() || bytes.back() == '\n' ? 0 : 1);
  std::istringstream answers(out.str());
  long answered = 0, last_line = 0;
  int worst = 0;
  for (std::string answer; std::getline(answers, answer);) {
    ++answered;
    const auto json = voltrix::testing::JsonReader::read(answer);
    require(json.has_value(), "an answer that is not JSON");
    const long line = std::stol((*json)["line"].literal);
    require(line > last_line && line <= lines, "an answer's line number out of order or beyond the lines");
    last_line = line;
    const int line_status = std::stoi((*json)["status"].literal);
    require(line_status == 0 || line_status == 2 || line_status == 3, "a status that is not 0, 2 or 3");
    require(json->has("reason") == (line_status != 0), "a reason where there is none to give, or none");
    worst = std::max(worst, line_status);
  }
  require(answered <= lines, "more answers than lines");
  require(status == worst, "the run's status is not the largest of its lines'");
  return 0;
}
