// Line splitting and decoding of the character-set files, against a reference model that reads
// the bytes one at a time. The first input byte picks the chunk size the file arrives in.
#include "core/CharacterFiles.h"
#include "platform/Cp1251.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

class ChunkedFile : public platform::InputFile
{
public:
    ChunkedFile(std::string_view bytes, std::size_t chunk)
        : bytes_(bytes)
        , chunk_(chunk)
    { }
    std::ptrdiff_t Read(char* buffer, std::size_t size, std::u16string&) override
    {
        const std::size_t n = std::min({ size, chunk_, bytes_.size() - pos_ });
        std::copy_n(bytes_.data() + pos_, n, buffer);
        pos_ += n;
        return static_cast<std::ptrdiff_t>(n);
    }

private:
    std::string_view bytes_;
    std::size_t chunk_;
    std::size_t pos_ = 0;
};

class OneFile : public platform::Files
{
public:
    OneFile(std::string_view bytes, std::size_t chunk)
        : bytes_(bytes)
        , chunk_(chunk)
    { }
    std::u16string DataDirectory() override { return u"."; }
    std::u16string Join(const std::u16string& d, const std::u16string& n) override
    {
        return d + u"/" + n;
    }
    bool IsOrdinaryFile(const std::u16string&) override { return true; }
    std::unique_ptr<platform::InputFile> OpenRead(const std::u16string&, std::u16string&) override
    {
        return std::make_unique<ChunkedFile>(bytes_, chunk_);
    }
    bool WriteAll(const std::u16string&, std::string_view, std::u16string&) override
    {
        return false;
    }

private:
    std::string_view bytes_;
    std::size_t chunk_;
};

struct Silent : platform::Messages, platform::EventLoop
{
    void Information(const std::u16string&, const std::u16string&) override { std::abort(); }
    void Yield() override { }
};

std::u16string Model(std::string_view bytes, bool join, const platform::CodePage& cp)
{
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            lines.push_back(line);
            line.clear();
            open = false;
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            line += bytes[i];
            open = true;
        }
    }
    if (open)
        lines.push_back(line);
    std::u16string result;
    for (const std::string& l : lines) {
        if (join && !result.empty())
            result += u"\r\n";
        result += cp.Decode(l);
    }
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t chunk = 1 + data[0] % 17;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    OneFile files(bytes, chunk);
    platform::Cp1251 cp;
    Silent silent;
    FileServices services { files, cp, silent, silent };
    for (std::uint8_t join : { 0, 1 }) {
        if (LoadFromFile(u"simbols", join, services) != Model(bytes, join == 1, cp))
            std::abort();
    }
    return 0;
}
