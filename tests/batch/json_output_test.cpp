// `voltrix solve --json`: strict JSON that reads back the same, with every
// quantity of the text table: its double in base units (null when unknown) and
// the same text.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "batch/batch_solvers.h"
#include "batch/problem_request.h"
#include "batch/report_output.h"
#include "console/numbers.h"
#include "support/hunt.h"
#include "batch/json_reader.h"

namespace voltrix::testing {
namespace {

const std::vector<std::vector<std::string>> kProblems{
    {"series", "--find", "V", "--current", "20m", "1k", "2.2k", "4.7k"},
    {"series", "--find", "I", "--volts", "12", "1k", "2.2k", "4.7k"},
    {"series", "--find", "Rx", "--volts", "10", "--current", "3m", "1k", "1k"},
    {"series", "--find", "Rx", "--volts", "1", "--current", "1m", "999.5"},
    {"series", "--find", "I", "--volts", "1", "1e308", "1e308"},
    {"parallel", "--volts", "12", "100", "300"},
    {"parallel", "--volts", "600", ".001", ".001"},
    {"series-parallel", "--volts", "12", "100", "200", "200"},
    {"series-parallel", "--volts", "1n", "3e38", "100", "100"},
    {"rc", "--volts", "10", "1k", "1u", "--count", "6"},
    {"rc", "--volts", "-5", "9M", "9e31", "--count", "2"},
    {"lr", "--volts", "10", "10", "10m", "--count", "5"},
    {"lr", "--volts", "600", "1e-307", "10m", "--count", "2"},
    {"ohms", "--volts", "12", "--current", "20m"},
    {"ohms", "--volts", "1e300", "--current", "1e300"},
    {"ohms", "--ohms", "1e308", "--current", "1.2"},
    {"led", "--volts", "12", "--forward", "2", "--current", "20m"},
    {"divider", "--volts", "12", "--out", "3.3", "--r2", "10k"},
    {"parallel", "--volts", "12", "100", "4R7"},
};

// Takes a copy and puts the option second, right after the kind of problem, so the list must not
// be empty.
std::vector<std::string> with_json(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin() + 1, "--json");
  return arguments;
}

// Comparing bits is stricter than ==, which takes -0.0 and 0.0 for equal.
std::uint64_t bits_of(double f) {
  std::uint64_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

// Solves each problem three ways: through the command as JSON, through the command as a text
// table, and directly with solve_problem. The three must agree, so a slip in either writer shows
// against the other two.
TEST(JsonOutput, ParsesAndAgreesWithTheTableAndTheSolution) {
  for (const auto& arguments : kProblems) {
    std::string command;
    for (const std::string& a : arguments) command += " " + a;
    SCOPED_TRACE("voltrix solve" + command);
    const BatchRun json_run = run_solve(with_json(arguments));
    // 3 where a fault left a value unknown.
    ASSERT_TRUE(json_run.status == 0 || json_run.status == 3) << json_run.err;
    std::string error;
    const auto json = JsonReader::read(json_run.out, &error);
    ASSERT_TRUE(json) << error << "\n" << json_run.out;
    ASSERT_EQ(json->type, Json::Type::Object);

    // Parsed without --json, so the report expected here does not depend on the output format.
    const ParsedCommand parsed = parse_solve_command(arguments);
    ASSERT_EQ(parsed.kind, ParsedCommand::Kind::Solve);
    const auto report = solve_problem(parsed.request);
    ASSERT_TRUE(report);
    EXPECT_EQ(json_run.status, report->faults.empty() ? 0 : 3) << json_run.err;
    const Table table = read_table(run_solve(arguments).out);

    EXPECT_EQ((*json)["problem"].text, report->problem);
    // A field that does not apply must be left out of the object, not written empty or as 0.
    EXPECT_EQ(json->has("find"), !report->find.empty());
    EXPECT_EQ(json->has("resistors"), report->resistors > 0);
    if (report->resistors > 0) {
      // literal is compared as text, so a count of 3 must be written "3"; "3.0" would fail.
      EXPECT_EQ((*json)["resistors"].literal, std::to_string(report->resistors));
    }
    EXPECT_EQ(json->has("time_constants"), report->time_constants > 0);
    if (report->time_constants > 0) {
      EXPECT_EQ((*json)["time_constants"].literal, std::to_string(report->time_constants));
    }

    const Json& quantities = (*json)["quantities"];
    ASSERT_EQ(quantities.type, Json::Type::Array);
    ASSERT_EQ(quantities.items.size(), report->quantities.size());
    // All three lists must be equally long before the loop indexes them together. The loop then
    // also holds them to the same order.
    ASSERT_EQ(quantities.items.size(), table.names.size());
    for (std::size_t i = 0; i < quantities.items.size(); ++i) {
      const Json& q = quantities.items[i];
      const ReportedQuantity& expected = report->quantities[i];
      SCOPED_TRACE(expected.name);
      EXPECT_EQ(q["name"].text, expected.name);
      EXPECT_EQ(q["name"].text, table.names[i]);
      EXPECT_EQ(q["text"].text, table.shown.at(expected.name));
      EXPECT_EQ(q["unit"].text, expected.unit);
      EXPECT_EQ(q["meaning"].text, expected.meaning);
      EXPECT_EQ(q["given"].type, Json::Type::Boolean);
      EXPECT_EQ(q["given"].boolean, expected.given);
      // NaN marks an unknown value in the report. JSON has no number for it, so it must be null,
      // with the table's marker as its text.
      if (std::isnan(expected.value)) {
        EXPECT_EQ(q["value"].type, Json::Type::Null);
        EXPECT_EQ(q["text"].text, "---");
      } else {
        ASSERT_EQ(q["value"].type, Json::Type::Number);
        // The report holds the full double and the JSON its 12-digit form, so the expected value
        // is guarded before the bits are compared.
        EXPECT_EQ(bits_of(q["value"].as_double()), bits_of(guarded(expected.value))) << q["value"].literal;
      }
    }
    const Json& faults = (*json)["faults"];
    ASSERT_EQ(faults.items.size(), report->faults.size());
    for (std::size_t i = 0; i < faults.items.size(); ++i) EXPECT_EQ(faults.items[i].text, report->faults[i]);
    // The notes are those of the table.
    const Json& notes = (*json)["notes"];
    ASSERT_EQ(notes.items.size(), table.notes.size());
    for (std::size_t i = 0; i < notes.items.size(); ++i) EXPECT_EQ(notes.items[i].text, table.notes[i]);

    // Written again and read again, it is the same value.
    const auto again = JsonReader::read(write_json_value(*json));
    ASSERT_TRUE(again);
    // Compares the whole tree, and so catches a loss in the writer or the reader that the checks
    // by field pass over.
    EXPECT_EQ(*again, *json);
  }
}

// A check with an unknown term cannot be checked: "holds" is null, with the
// reason, where it read false before; the others say true, and whether their
// sum is only a rounding of the total ("approximate"). A step says the result
// it writes and whether it follows "≈".
TEST(JsonOutput, ChecksThatCannotBeCheckedHoldNull) {
  const BatchRun run = run_solve({"series", "--find", "V", "--current", "10", "1e307", "1e307", "--explain", "--json"});
  const auto json = JsonReader::read(run.out);
  ASSERT_TRUE(json) << run.out;
  const std::vector<Json>& checks = (*json)["checks"].items;
  ASSERT_EQ(checks.size(), 2u);
  EXPECT_EQ(checks[0]["holds"].type, Json::Type::Null);
  EXPECT_EQ(checks[0]["reason"].text, "V is unknown");
  EXPECT_EQ(checks[1]["holds"].type, Json::Type::Null);
  EXPECT_EQ(checks[1]["reason"].text, "PR1 is unknown");

  const BatchRun thirds = run_solve({"series", "--find", "I", "--volts", "10", "1", "1", "1", "--explain", "--json"});
  const auto known = JsonReader::read(thirds.out);
  ASSERT_TRUE(known) << thirds.out;
  const Json& drops = (*known)["checks"].items.at(0);
  EXPECT_EQ(drops["holds"].type, Json::Type::Boolean);
  EXPECT_TRUE(drops["holds"].boolean);
  EXPECT_TRUE(drops["approximate"].boolean);  // 3.33V + 3.33V + 3.33V ≈ 10V
  EXPECT_FALSE(drops.has("reason"));
  for (const Json& q : (*known)["quantities"].items) {
    if (q["name"].text != "Rtotal") continue;
    EXPECT_EQ(q["text"].text, "3.000Ω");  // the table's
    EXPECT_EQ(q["result"].text, "3Ω");    // the working's
    EXPECT_FALSE(q["approximate"].boolean);
  }
}

// The numbers read back to the guarded double (12 significant digits) of
// the value they were written from, for doubles of every size, and are JSON
// numbers: the very text std::to_chars gives the guarded double (its
// shortest), which json_number writes from the guarded digits itself.
TEST(JsonOutput, EveryFiniteDoubleReadsBackGuarded) {
  std::mt19937_64 random(testing::hunt_seed(8259));
  std::uniform_int_distribution<std::uint64_t> any_bits;
  const int trials = testing::problem_count(100000);
  for (int trial = 0; trial < trials; ++trial) {
    const std::uint64_t bits = any_bits(random);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) continue;
    const std::string text = json_number(value);
    const auto json = JsonReader::read(text);
    ASSERT_TRUE(json) << text;
    ASSERT_EQ(json->type, Json::Type::Number) << text;
    ASSERT_EQ(bits_of(json->as_double()), bits_of(guarded(value))) << text;
    char shortest[32];
    const char* end = std::to_chars(shortest, shortest + sizeof shortest, guarded(value)).ptr;
    ASSERT_EQ(text, std::string(shortest, static_cast<std::size_t>(end - shortest)));
  }
  EXPECT_EQ(json_number(12.0), "12");
  EXPECT_EQ(json_number(0.003), "0.003");
  EXPECT_EQ(json_number(-0.0), "-0");
  EXPECT_EQ(json_number(299.99999999999994), "300");
  EXPECT_EQ(json_number(200.0 / 3), "66.6666666667");
}

// The reader is strict: what is not JSON is refused.
TEST(JsonOutput, TheReaderRefusesWhatIsNotJson) {
  // Among these are a raw tab inside a string, an unknown escape and a leading zero. A repeated
  // key is refused as well, though the JSON grammar alone would allow it.
  for (const char* text : {"", "{", "{\"a\":1,}", "[1 2]", "01", "1.", ".5", "+1", "nan", "{\"a\":1}x", "\"\t\"",
                           "{\"a\":1,\"a\":2}", "\"\\x\"", "[null,]"}) {
    EXPECT_FALSE(JsonReader::read(text)) << text;
  }
  // The raw literal passes the backslashes on to the reader. The last two escapes are a surrogate
  // pair and must join into one character, not two.
  const auto escaped = JsonReader::read(R"(["\"\\\/\n\u00b5\ud83d\ude00"])");
  ASSERT_TRUE(escaped);
  EXPECT_EQ(escaped->items[0].text, "\"\\/\nµ😀");
}

}  // namespace
}  // namespace voltrix::testing
