/*
 * Feeds all the bytes at once, then finishes, copying each short-lived view into a string.
 */
#include "core/LineSplitter.h"

std::vector<std::string> SplitLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    LineSplitter splitter;
    auto collect = [&](std::string_view line) { lines.emplace_back(line); };
    splitter.Feed(bytes, collect);
    splitter.Finish(collect);
    return lines;
}
