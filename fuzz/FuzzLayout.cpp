// Layout and painting over arbitrary sizes, picture sizes, positions, styles, caption metrics
// and states: no overflow, no out-of-bounds pixel, rectangles put back after drawing.
#include "tests/support/PaintHost.h"
#include "xpbutton/Layout.h"
#include "xpbutton/XpBStyle.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

class Input
{
public:
    Input(const std::uint8_t* data, std::size_t size)
        : data_(data)
        , size_(size)
    { }
    std::int32_t Int()
    {
        std::int32_t v = 0;
        const std::size_t n = std::min<std::size_t>(4, size_ - pos_);
        std::memcpy(&v, data_ + pos_, n);
        pos_ += n;
        return v;
    }
    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input in(data, size);

    // The free arithmetic over the whole 32-bit range.
    const platform::Rect content { in.Int(), in.Int(), in.Int(), in.Int() };
    const platform::Rect caption { in.Int(), in.Int(), in.Int(), in.Int() };
    const std::int32_t position = in.Int();
    const std::int32_t pw = in.Int();
    const std::int32_t ph = in.Int();
    ArrangeCaptionAndPicture(content, caption, {}, position, pw, ph);
    CentreIn(content, in.Int(), in.Int());
    Centred(in.Int(), in.Int());

    // A whole button on a small surface, with extreme stored values and caption metrics.
    FakeHost host(in.Byte() % 200, in.Byte() % 60);
    // Any size a text layout could measure; the fake adds it to the rectangle's left and top.
    host.Surface.TextWidth = in.Int() % (1 << 24);
    host.Surface.TextHeight = in.Int() % (1 << 24);
    XpB button(host);
    host.Control = &button;
    platform::MemoryPropertyBag bag;
    bag.WriteProperty(u"Caption", std::u16string(in.Byte() % 3, u'W'), std::u16string());
    bag.WriteProperty(u"ButtonStyle", in.Int(), XpBStyle::Flat);
    bag.WriteProperty(u"PicturePosition", position, 1);
    bag.WriteProperty(u"PictureWidth", pw, 32);
    bag.WriteProperty(u"PictureHeight", ph, 32);
    if (in.Byte() & 1) {
        auto picture = std::make_shared<platform::Picture>();
        picture->Type = (in.Byte() & 1) ? platform::Picture::Bitmap : platform::Picture::Icon;
        picture->Width = 1 + in.Byte() % 40;
        picture->Height = 1 + in.Byte() % 40;
        picture->Pixels.assign(
            static_cast<std::size_t>(picture->Width * picture->Height), 0xFF336699u);
        bag.WriteProperty(u"Picture", platform::PicturePtr(picture), platform::PicturePtr());
    }
    bag.WriteProperty(u"Enabled", (in.Byte() & 1) ? -1 : 0, -1);
    button.ReadProperties(bag);

    std::int16_t mouse = static_cast<std::int16_t>(in.Byte() % 8);
    std::int16_t shift = 0;
    float x = 0;
    float y = 0;
    button.EnterFocus();
    button.MouseMove(mouse, shift, x, y);
    button.MouseDown(mouse, shift, x, y);
    const XpBFields before = button.Fields();
    button.Refresh();
    const XpBFields& after = button.Fields();
    if (!(before.CaptionRect == after.CaptionRect) || !(before.PictureRect == after.PictureRect))
        std::abort();
    return 0;
}
