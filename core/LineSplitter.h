#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// Cuts the bytes of a character-set file into lines as they arrive in chunks of any size. A line
// ends at CR LF or at a CR not followed by LF; a lone LF belongs to its line; a line end that is
// the last thing in the file opens no further line. CR and LF are the same bytes in every 8-bit
// code page the files may use, so the bytes are split before they are decoded.
class LineSplitter
{
public:
    // Calls onLine(std::string_view) for every line the chunk completes. The view is valid only
    // during the call.
    template <typename OnLine> void Feed(std::string_view chunk, OnLine&& onLine)
    {
        const char* p = chunk.data();
        const char* end = p + chunk.size();
        if (p != end && afterCR_) {
            afterCR_ = false;
            if (*p == '\n')
                ++p;
        }
        while (p != end) {
            auto* cr
                = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(end - p)));
            if (!cr) {
                partial_.append(p, end);
                open_ = true;
                return;
            }
            if (partial_.empty()) {
                onLine(std::string_view(p, static_cast<std::size_t>(cr - p)));
            } else {
                partial_.append(p, cr);
                onLine(std::string_view(partial_));
                partial_.clear();
            }
            open_ = false;
            p = cr + 1;
            if (p == end)
                afterCR_ = true;
            else if (*p == '\n')
                ++p;
        }
    }

    // Ends the input: hands over a last line that has no line end.
    template <typename OnLine> void Finish(OnLine&& onLine)
    {
        if (open_)
            onLine(std::string_view(partial_));
        partial_.clear();
        open_ = false;
        afterCR_ = false;
    }

private:
    std::string partial_; // start of a line that continues in the next chunk
    bool open_ = false; // bytes arrived since the last line end
    bool afterCR_ = false; // the previous chunk ended in CR: an LF next is part of that line end
};

// The lines of bytes that are all at hand.
std::vector<std::string> SplitLines(std::string_view bytes);
