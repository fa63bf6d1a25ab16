#include "core/CharacterFiles.h"

#include "core/LineSplitter.h"

#include <memory>
#include <vector>

namespace {

constexpr std::u16string_view kErrorTitle = u"Error";

// Which file failed and how, in the platform's words.
std::u16string FailureText(
    std::u16string_view what, const std::u16string& path, const std::u16string& error)
{
    std::u16string text(what);
    text += u" «" + path + u"»:\n" + error;
    return text;
}

void ReportFailure(std::u16string_view what, const std::u16string& path,
    const std::u16string& error, FileServices& services)
{
    services.messages.Information(FailureText(what, path, error), std::u16string(kErrorTitle));
}

constexpr std::u16string_view kWriteFailure = u"Не удалось записать файл";
// What the user may do about a failed write before the program ends without it.
constexpr std::u16string_view kRetryAdvice
    = u"\n\nИсправьте причину (например, освободите место на диске или верните права на запись) "
      u"и нажмите «Повторить». Если нажать «Не сохранять», изменения этого набора будут потеряны.";

void ReportReadFailure(
    const std::u16string& path, const std::u16string& error, FileServices& services)
{
    ReportFailure(u"Не удалось прочитать файл", path, error, services);
}

// Large enough that a 100 MB file costs few virtual reads, small enough to stay in cache.
constexpr std::size_t kChunkSize = std::size_t { 64 } * 1024;

} // namespace

bool SaveToFile(
    const std::u16string& text, const std::u16string& path, FileServices& services, bool offerRetry)
{
    // Room for the line end: appending it must not copy a 100 MB text into a second buffer.
    std::string bytes = services.codePage.Encode(text, 2);
    bytes += "\r\n";
    for (;;) {
        std::u16string error;
        if (services.files.WriteAll(path, bytes, error))
            return true;
        if (!offerRetry) {
            ReportFailure(kWriteFailure, path, error, services);
            return false;
        }
        const std::u16string message
            = FailureText(kWriteFailure, path, error) + std::u16string(kRetryAdvice);
        if (!services.messages.AskRetry(message, std::u16string(kErrorTitle)))
            return false;
    }
}

std::u16string LoadFromFile(
    const std::u16string& path, std::uint8_t JoinLines, FileServices& services, bool* failed)
{
    if (failed)
        *failed = false;
    if (!services.files.IsOrdinaryFile(path))
        return {};

    std::u16string error;
    std::unique_ptr<platform::InputFile> file = services.files.OpenRead(path, error);
    if (!file) {
        ReportReadFailure(path, error, services);
        if (failed)
            *failed = true;
        return {};
    }

    std::u16string result;
    // One code unit per byte, near enough. Growing instead would copy the whole text each time
    // its room doubles, with no event running during the copy: a 100 MB file then keeps the
    // window from its events for most of a tenth of a second.
    result.reserve(file->SizeHint());
    auto addLine = [&](std::string_view line) {
        if (JoinLines == 1) {
            if (!result.empty())
                result += u"\r\n";
        }
        result += services.codePage.Decode(line);
        services.events.Yield();
    };

    LineSplitter splitter;
    std::vector<char> chunk(kChunkSize);
    for (;;) {
        std::ptrdiff_t count = file->Read(chunk.data(), chunk.size(), error);
        if (count < 0) {
            // A line cut short by the failure was never read to its end: it is left out.
            ReportReadFailure(path, error, services);
            if (failed)
                *failed = true;
            return result;
        }
        if (count == 0)
            break;
        splitter.Feed(std::string_view(chunk.data(), static_cast<std::size_t>(count)), addLine);
    }
    splitter.Finish(addLine);
    return result;
}
