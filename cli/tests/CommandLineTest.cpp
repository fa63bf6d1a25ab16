/*
 * Checks ParseCommandLine against a table of argument lists, and the help and version texts for
 * their content. Each row of kCases becomes a test of its own: the arguments are parsed, the mode
 * is compared, and then either the start of the error message or the three values. The expected
 * messages are spelled out here in Russian, so a change of wording in the parser must be made here
 * as well.
 */
#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

using Mode = CommandLine::Mode;

// One argument list with what it must be read as. The defaults repeat those of CommandLine, so a
// row names only what differs; error comes last, so rows that set it must fill in the numbers
// before it.
struct Case
{
    const char* name;
    // Views of string literals, which outlive the tests.
    std::vector<std::string_view> arguments;
    Mode mode;
    std::int32_t NPass = 1;
    std::int32_t LenPass = 6;
    bool Strength = false;
    const char* error = ""; // the start of the message, for Mode::Error
};

// Rows are filled by position. In rows for Mode::Error the 1, 6 and false are only there to reach
// the message and are not compared.
const Case kCases[] = {
    // The window: nothing, or only what Qt takes for itself.
    { "no_arguments", {}, Mode::Window },
    { "session_restart", { "-session", "1a2b3c_4d" }, Mode::Window },
    { "qt_options", { "-style=fusion", "--platform", "xcb", "-reverse" }, Mode::Window },
    { "qt_option_without_value", { "-session" }, Mode::Error, 1, 6, false,
        "неизвестный параметр «-s»" },
    { "qt_option_among_ours", { "-n", "2", "-reverse" }, Mode::Error, 1, 6, false,
        "неизвестный параметр «-r»" },

    // Every way of writing the two numbers.
    { "long_separate", { "--count", "3", "--length", "12" }, Mode::Passwords, 3, 12 },
    { "long_equals", { "--count=3", "--length=12" }, Mode::Passwords, 3, 12 },
    { "short_separate", { "-n", "3", "-l", "12" }, Mode::Passwords, 3, 12 },
    { "short_attached", { "-n3", "-l12" }, Mode::Passwords, 3, 12 },
    { "prefixes", { "--cou=3", "--l", "12", "--str" }, Mode::Passwords, 3, 12, true },
    { "defaults_of_the_window", { "--strength" }, Mode::Passwords, 1, 6, true },
    { "count_only", { "-n", "5" }, Mode::Passwords, 5, 6 },
    { "last_repeat_wins", { "-n", "5", "--count=7" }, Mode::Passwords, 7, 6 },
    { "leading_zeros", { "-n", "007" }, Mode::Passwords, 7, 6 },
    { "limits", { "-n", "1000000", "-l", "999" }, Mode::Passwords, 1000000, 999 },
    { "double_dash_alone", { "-n", "2", "--" }, Mode::Passwords, 2, 6 },

    // --help and --version act where they stand.
    { "help", { "--help" }, Mode::Help },
    { "help_prefix", { "--he" }, Mode::Help },
    { "help_ends_reading", { "--help", "--bogus" }, Mode::Help },
    { "version", { "-n", "2", "--version", "-n", "x" }, Mode::Version, 2 },
    { "error_before_help", { "--bogus", "--help" }, Mode::Error, 1, 6, false,
        "неизвестный параметр «--bogus»" },

    // Usage errors.
    { "unknown_short", { "-x" }, Mode::Error, 1, 6, false, "неизвестный параметр «-x»" },
    { "help_has_no_short_form", { "-h" }, Mode::Error, 1, 6, false, "неизвестный параметр «-h»" },
    { "unknown_long", { "--counts=3" }, Mode::Error, 1, 6, false,
        "неизвестный параметр «--counts»" },
    { "empty_long_name", { "--=3" }, Mode::Error, 1, 6, false, "неизвестный параметр «--»" },
    { "operand", { "-n", "2", "extra" }, Mode::Error, 1, 6, false, "лишний аргумент «extra»" },
    { "operand_after_double_dash", { "--", "-n" }, Mode::Error, 1, 6, false,
        "лишний аргумент «-n»" },
    { "lone_dash", { "-" }, Mode::Error, 1, 6, false, "лишний аргумент «-»" },
    { "missing_long_value", { "--count" }, Mode::Error, 1, 6, false,
        "параметру «--count» нужно значение" },
    { "missing_short_value", { "-l" }, Mode::Error, 1, 6, false, "параметру «-l» нужно значение" },
    { "value_for_a_flag", { "--strength=yes" }, Mode::Error, 1, 6, false,
        "параметр «--strength» не принимает значения" },
    { "not_a_number", { "-n", "abc" }, Mode::Error, 1, 6, false,
        "неверное число паролей «abc»: нужно целое от 1 до 1000000" },
    { "empty_number", { "--length=" }, Mode::Error, 1, 6, false,
        "неверная длина пароля «»: нужно целое от 1 до 999" },
    { "trailing_junk", { "-l", "12x" }, Mode::Error, 1, 6, false, "неверная длина пароля «12x»" },
    // As getopt reads it: the value is the rest of the cluster.
    { "short_cluster", { "-l12n3" }, Mode::Error, 1, 6, false, "неверная длина пароля «12n3»" },
    { "space_in_number", { "-l", " 12" }, Mode::Error, 1, 6, false, "неверная длина пароля « 12»" },
    { "plus_sign", { "-l", "+12" }, Mode::Error, 1, 6, false, "неверная длина пароля «+12»" },
    { "fraction", { "-n", "2.5" }, Mode::Error, 1, 6, false, "неверное число паролей «2.5»" },
    { "zero_count", { "-n", "0" }, Mode::Error, 1, 6, false, "неверное число паролей «0»" },
    { "negative_length", { "-l", "-5" }, Mode::Error, 1, 6, false, "неверная длина пароля «-5»" },
    { "negative_zero", { "-l", "-0" }, Mode::Error, 1, 6, false, "неверная длина пароля «-0»" },
    { "count_over_limit", { "-n", "1000001" }, Mode::Error, 1, 6, false,
        "неверное число паролей «1000001»" },
    { "length_over_limit", { "-l", "1000" }, Mode::Error, 1, 6, false,
        "неверная длина пароля «1000»" },
    { "beyond_64_bits", { "-l", "99999999999999999999999" }, Mode::Error, 1, 6, false,
        "неверная длина пароля «99999999999999999999999»" },
};

// An empty fixture, since each test depends on its row alone.
class CommandLineTest : public testing::TestWithParam<Case>
{ };

TEST_P(CommandLineTest, Reads)
{
    const Case& c = GetParam();
    const CommandLine read = ParseCommandLine(c.arguments);
    // A wrong mode ends the test here, since what to compare next depends on it; the parser's
    // message is shown to tell why.
    ASSERT_EQ(read.mode, c.mode) << read.Error;
    if (c.mode == Mode::Error) {
        // rfind from position 0 can match only at the start, so this tests a prefix: the row for
        // "12x" need not spell out the allowed range.
        EXPECT_EQ(read.Error.rfind(c.error, 0), 0u) << read.Error;
        // One line, ending with where to read more.
        EXPECT_EQ(read.Error.find('\n'), std::string::npos);
        EXPECT_NE(read.Error.find("passgen --help"), std::string::npos) << read.Error;
        return;
    }
    // Compared for help and version too: the "version" row expects the 2 read before --version.
    EXPECT_EQ(read.NPass, c.NPass);
    EXPECT_EQ(read.LenPass, c.LenPass);
    EXPECT_EQ(read.Strength, c.Strength);
}

// The row's name becomes the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineTest, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// The limits are searched for as literal digits, not taken from kMaxCount and kMaxLength.
TEST(CommandLineTextTest, HelpNamesEveryOptionAndTheLimits)
{
    const std::string usage = UsageText();
    for (const char* part : { "-n, --count=ЧИСЛО", "-l, --length=ЧИСЛО", "--strength", "--help",
             "--version", "1000000", "999", "~/.config/passgen/" })
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    EXPECT_EQ(usage.back(), '\n');
}

TEST(CommandLineTextTest, VersionIsOneLine)
{
    // regex_match must cover the whole text, so anything beside three dotted numbers and one line
    // end fails, such as a suffix after the last number.
    EXPECT_TRUE(std::regex_match(VersionText(), std::regex("passgen [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << VersionText();
}

} // namespace
