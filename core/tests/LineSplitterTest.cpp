/*
 * Checks that bytes are cut into the same lines however they arrive. Each case runs through
 * SplitLines in one piece, then through a LineSplitter fed in two chunks at every possible cut,
 * and finally byte by byte. CR LF and a lone CR end a line, while a lone LF is ordinary text.
 */
#include "core/LineSplitter.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase
{
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

// The cuts are offsets into bytes and must ascend, since each chunk runs from the previous cut to
// the next.
std::vector<std::string> SplitInChunks(
    const std::string& bytes, const std::vector<std::size_t>& cuts)
{
    std::vector<std::string> lines;
    auto collect = [&](std::string_view line) { lines.emplace_back(line); };
    LineSplitter splitter;
    std::size_t from = 0;
    for (std::size_t cut : cuts) {
        splitter.Feed(std::string_view(bytes).substr(from, cut - from), collect);
        from = cut;
    }
    splitter.Feed(std::string_view(bytes).substr(from), collect);
    // Needed after the last chunk: a line without an end, such as "bc" in "a\r\nbc", is complete
    // only once the input is.
    splitter.Finish(collect);
    return lines;
}

class LineSplitterCases : public testing::TestWithParam<SplitCase>
{ };

TEST_P(LineSplitterCases, WholeInput)
{
    EXPECT_EQ(SplitLines(GetParam().bytes), GetParam().lines);
}

// A line end or a line cut by a chunk boundary, CR in one chunk and LF in the next above all,
// must not change the lines.
TEST_P(LineSplitterCases, EveryTwoChunkCut)
{
    const auto& c = GetParam();
    // Cuts at 0 and at the full size are included, so an empty chunk is fed first or last as well.
    for (std::size_t cut = 0; cut <= c.bytes.size(); ++cut)
        EXPECT_EQ(SplitInChunks(c.bytes, { cut }), c.lines) << "cut at " << cut;
}

TEST_P(LineSplitterCases, OneByteChunks)
{
    const auto& c = GetParam();
    std::vector<std::size_t> cuts;
    for (std::size_t i = 1; i < c.bytes.size(); ++i)
        cuts.push_back(i);
    EXPECT_EQ(SplitInChunks(c.bytes, cuts), c.lines);
}

// In CR CR LF the first CR ends "a" and the pair ends an empty line.
INSTANTIATE_TEST_SUITE_P(Files, LineSplitterCases,
    testing::Values(SplitCase { "Empty", "", {} }, SplitCase { "OnlyCrLf", "\r\n", { "" } },
        SplitCase { "TwoLinesEnded", "a\r\nb\r\n", { "a", "b" } },
        SplitCase { "LastLineUnended", "a\r\nbc", { "a", "bc" } },
        SplitCase { "LeadingEmptyLines", "\r\n\r\na", { "", "", "a" } },
        SplitCase { "InnerAndTrailingEmptyLines", "a\r\n\r\nb\r\n\r\n", { "a", "", "b", "" } },
        SplitCase { "LoneCr", "a\rb", { "a", "b" } }, SplitCase { "LoneCrAtEnd", "a\r", { "a" } },
        SplitCase { "TwoCrs", "\r\r", { "", "" } },
        SplitCase { "CrCrLf", "a\r\r\nb", { "a", "", "b" } },
        SplitCase { "LoneLfIsOrdinary", "a\nb", { "a\nb" } },
        SplitCase { "LfCr", "a\n\rb", { "a\n", "b" } },
        SplitCase { "CrLfLf", "a\r\n\nb", { "a", "\nb" } },
        SplitCase { "HighBytes", "\xC0\xFF\r\n\x98", { "\xC0\xFF", "\x98" } },
        SplitCase { "NulByte", std::string("a\0b", 3), { std::string("a\0b", 3) } }),
    [](const testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

} // namespace
