/*
 * Writes bytes to a C stream and flushes at once, sorting failures into a gone reader and
 * everything else.
 */
#include "cli/StdioOutput.h"

#include <cerrno>
#include <csignal>
#include <cstring>

StdioOutput::StdioOutput(std::FILE* stream)
    : stream_(stream)
{
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

TextOutput::Result StdioOutput::Write(std::string_view bytes)
{
    // Cleared first, so that zero afterwards means no reason was given and EIO stands in.
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream_) == bytes.size()
        && std::fflush(stream_) == 0;
    if (written)
        return Result::Written;
    const int failure = errno;
    std::clearerr(stream_);
    if (failure == EPIPE)
        return Result::Closed;
    error_ = std::strerror(failure != 0 ? failure : EIO);
    return Result::Failed;
}
