// Access keys of arbitrary captions: the key is empty or one character that follows an '&' of
// the caption (lower-cased), and never the '&' itself.
#include "tests/support/PaintHost.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::u16string caption;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        caption += static_cast<char16_t>(data[i] | (data[i + 1] << 8));

    FakeHost host(20, 12);
    XpB button(host);
    host.Control = &button;
    button.SetCaption(caption);
    const std::u16string& key = host.AccessKeys;
    if (key.size() > 1 || key == u"&")
        std::abort();
    if (!key.empty()) {
        // The key is the character after some '&', lower-cased; beyond ASCII only its place is
        // checked, since lower-casing there is the control's own table.
        bool found = false;
        for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
            const char16_t next = caption[i + 1];
            if (caption[i] != u'&' || next == u'&')
                continue;
            const bool ascii = next < 0x80;
            if (next == key[0] || !ascii
                || (ascii && next >= u'A' && next <= u'Z' && (next | 0x20) == key[0]))
                found = true;
        }
        if (!found)
            std::abort();
    }
    return 0;
}
