/*
 * Runs a push button on top of a host that supplies the window, pointer, capture and enabled
 * state. The button's own state sits in f_: property setters change it and mostly call Refresh,
 * while focus, key and mouse handlers update IsDown, IsOver and IsFocused, refresh, and pass the
 * event on. The listener events_ may be null, so each use tests it first. ReadProperties and
 * WriteProperties carry the settings to and from a property bag and must agree on keys and
 * defaults.
 */
#include "xpbutton/XpB.h"

#include "xpbutton/Caption.h"
#include "xpbutton/Colors.h"
#include "xpbutton/Layout.h"
#include "xpbutton/LowerCase.h"
#include "xpbutton/XpBStyle.h"

#include <cstdlib>
#include <string_view>
#include <variant>

namespace {

constexpr std::int16_t VK_SPACE = 32;
constexpr std::int16_t LeftButton = 1;

// Any non-zero number counts as True, so a stored 1 and a stored -1 read alike.
Boolean ToBoolean(std::int32_t value)
{
    return value != 0 ? True : False;
}

// A stored value of another kind than its key's: a decimal text becomes its number; anything
// else that cannot be converted counts as missing.
std::int32_t ToInteger(const platform::PropertyValue& value, std::int32_t fallback)
{
    if (const auto* number = std::get_if<std::int32_t>(&value))
        return *number;
    if (const auto* text = std::get_if<std::u16string>(&value)) {
        std::string digits;
        for (char16_t c : *text) {
            // Narrowing to a byte could turn another character into a digit: U+0131 would become
            // '1'.
            if (c > 0x7F)
                return fallback;
            digits += static_cast<char>(c);
        }
        char* end = nullptr;
        const long parsed = std::strtol(digits.c_str(), &end, 10);
        // The whole text must be a number: "32" gives 32, "32px" the fallback. The test for empty
        // text is needed because strtol then stops at the terminator, which looks like success.
        if (!digits.empty() && end && *end == '\0')
            return static_cast<std::int32_t>(parsed);
    }
    return fallback;
}

// A number stored under a text key becomes its decimal digits; a value of any other kind gives the
// fallback.
std::u16string ToText(const platform::PropertyValue& value, const std::u16string& fallback)
{
    if (const auto* text = std::get_if<std::u16string>(&value))
        return *text;
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        const std::string digits = std::to_string(*number);
        return std::u16string(digits.begin(), digits.end());
    }
    return fallback;
}

platform::PicturePtr ToPicture(const platform::PropertyValue& value)
{
    if (const auto* picture = std::get_if<platform::PicturePtr>(&value))
        return *picture;
    return nullptr;
}

} // namespace

XpB::XpB(platform::ControlHost& host)
    : host_(host)
{ }

Boolean XpB::EnabledCtrl() const
{
    return host_.Enabled() ? True : False;
}

// The interaction flags are cleared whichever way the state changes, so a button disabled while
// pressed does not come back pressed.
void XpB::SetEnabledCtrl(Boolean New_Enabled)
{
    host_.SetEnabled(New_Enabled != 0);
    f_.IsFocused = 0;
    f_.IsDown = 0;
    f_.IsOver = 0;
    Refresh();
}

std::int32_t XpB::mhwnd() const
{
    return host_.WindowHandle();
}

Boolean XpB::ShowFocusRect() const
{
    return f_.ShowFocusRect;
}

void XpB::SetShowFocusRect(Boolean New_ShowFocusRect)
{
    f_.ShowFocusRect = New_ShowFocusRect;
    Refresh();
}

std::u16string XpB::Caption() const
{
    return f_.Caption;
}

void XpB::SetCaption(const std::u16string& New_Caption)
{
    // The access key is derived from the caption, so it has to be renewed with each new text.
    f_.Caption = New_Caption;
    UpdateAccessKey();
    Refresh();
}

std::int32_t XpB::ButtonStyle() const
{
    return f_.ButtonStyle;
}

void XpB::SetButtonStyle(std::int32_t New_ButtonStyle)
{
    f_.ButtonStyle = New_ButtonStyle;
    Refresh();
}

std::int32_t XpB::PicturePosition() const
{
    return f_.PicturePosition;
}

void XpB::SetPicturePosition(std::int32_t New_PicturePosition)
{
    f_.PicturePosition = New_PicturePosition;
    Refresh();
}

platform::PicturePtr XpB::Picture() const
{
    return f_.Picture;
}

void XpB::SetPicture(platform::PicturePtr New_Picture)
{
    f_.Picture = std::move(New_Picture);
    // The pixel size is taken from the new picture only when there is one; clearing the picture
    // keeps the previous width and height.
    if (f_.Picture) {
        f_.PictureWidth = RoundHalfEven(
            host_.HiMetricToPixelsX(static_cast<float>(f_.Picture->HiMetricWidth())));
        f_.PictureHeight = RoundHalfEven(
            host_.HiMetricToPixelsY(static_cast<float>(f_.Picture->HiMetricHeight())));
    }
    Refresh();
}

std::int32_t XpB::XPColor_Pressed() const
{
    return f_.XPColor_Pressed;
}

void XpB::SetXPColor_Pressed(std::int32_t New_XPColor_Pressed)
{
    // Stored without a Refresh, as are the hover colour and XPDefaultColors.
    f_.XPColor_Pressed = New_XPColor_Pressed;
}

std::int32_t XpB::XPColor_Hover() const
{
    return f_.XPColor_Hover;
}

void XpB::SetXPColor_Hover(std::int32_t New_XPColor_Hover)
{
    f_.XPColor_Hover = New_XPColor_Hover;
}

Boolean XpB::XPDefaultColors() const
{
    return f_.XPDefaultColors;
}

void XpB::SetXPDefaultColors(Boolean New_XPDefaultColors)
{
    f_.XPDefaultColors = New_XPDefaultColors;
}

std::int32_t XpB::MaskColor() const
{
    return f_.MaskColor;
}

void XpB::SetMaskColor(std::int32_t New_MaskColor)
{
    f_.MaskColor = New_MaskColor;
    Refresh();
}

Boolean XpB::UseMaskColor() const
{
    // The field keeps the full stored number, and WriteProperties writes it back as it is; only
    // this getter reduces it to True or False.
    return ToBoolean(f_.UseMaskColor);
}

void XpB::SetUseMaskColor(Boolean New_V)
{
    f_.UseMaskColor = New_V; // widened with its sign: true is -1
    Refresh();
}

// Fills f_ directly instead of calling the setters, so there is no Refresh for each property and
// the stored picture size is kept rather than measured again. The access key and the metrics are
// brought up to date once, at the end.
void XpB::ReadProperties(platform::PropertyBag& bag)
{
    const auto readInt = [&bag](std::u16string_view key, std::int32_t defaultValue) {
        // The default is passed twice: to the bag for a missing key, and to ToInteger for a value
        // that cannot be converted.
        return ToInteger(bag.ReadProperty(key, defaultValue), defaultValue);
    };
    const std::u16string displayName = host_.DisplayName();

    f_.ShowFocusRect = ToBoolean(readInt(u"ShowFocusRect", 1));
    f_.Caption = ToText(bag.ReadProperty(u"Caption", displayName), displayName);
    f_.PicturePosition = readInt(u"PicturePosition", 1);
    f_.ButtonStyle = readInt(u"ButtonStyle", XpBStyle::Flat);
    f_.PictureWidth = readInt(u"PictureWidth", 32);
    f_.PictureHeight = readInt(u"PictureHeight", 32);
    f_.Picture = ToPicture(bag.ReadProperty(u"Picture", platform::PicturePtr()));
    // The enabled state lives in the host, not in f_.
    host_.SetEnabled(readInt(u"Enabled", True) != 0);
    f_.XPColor_Pressed = readInt(u"XPColor_Pressed", COLOR_BTNHIGHLIGHT);
    f_.XPColor_Hover = readInt(u"XPColor_Hover", COLOR_3DLIGHT);
    f_.XPDefaultColors = ToBoolean(readInt(u"XPDefaultColors", 1));
    f_.MaskColor = readInt(u"MaskColor", 0);
    f_.UseMaskColor = readInt(u"UseMaskColor", 0);

    UpdateAccessKey();
    UpdateMetrics();
}

// The defaults here must match those in ReadProperties. If a bag leaves out a value equal to its
// default, loading restores it from the default given there. Boolean values are widened, so True
// is written as -1.
void XpB::WriteProperties(platform::PropertyBag& bag)
{
    bag.WriteProperty(u"Caption", f_.Caption, host_.DisplayName());
    bag.WriteProperty(u"PicturePosition", f_.PicturePosition, 1);
    bag.WriteProperty(u"ButtonStyle", f_.ButtonStyle, XpBStyle::Flat);
    bag.WriteProperty(u"Picture", f_.Picture, platform::PicturePtr());
    bag.WriteProperty(u"PictureWidth", f_.PictureWidth, 32);
    bag.WriteProperty(u"PictureHeight", f_.PictureHeight, 32);
    bag.WriteProperty(u"Enabled", std::int32_t { EnabledCtrl() }, std::int32_t { True });
    bag.WriteProperty(u"ShowFocusRect", std::int32_t { f_.ShowFocusRect }, 1);
    bag.WriteProperty(u"XPColor_Pressed", f_.XPColor_Pressed, COLOR_BTNHIGHLIGHT);
    bag.WriteProperty(u"XPColor_Hover", f_.XPColor_Hover, COLOR_3DLIGHT);
    bag.WriteProperty(u"XPDefaultColors", std::int32_t { f_.XPDefaultColors }, 1);
    bag.WriteProperty(u"MaskColor", f_.MaskColor, 0);
    bag.WriteProperty(u"UseMaskColor", f_.UseMaskColor, 0);
}

void XpB::Terminate()
{
    f_.Picture.reset();
}

void XpB::UpdateAccessKey()
{
    const auto key = CaptionAccessKey(f_.Caption);
    // "&Save" registers "s"; a caption without a key registers an empty text, replacing the key of
    // an earlier caption.
    host_.SetAccessKeys(key ? std::u16string(1, LowerCase(*key)) : std::u16string());
}

void XpB::EnterFocus()
{
    // With IsOver cleared, the next mouse move counts as an entry again and takes the capture.
    f_.IsOver = 0;
    f_.IsFocused = 1;
    Refresh();
}

void XpB::ExitFocus()
{
    f_.IsFocused = 0;
    f_.IsDown = 0;
    f_.IsOver = 0;
    Refresh();
}

// Raises Click alone, without showing the button pressed; a disabled button ignores the key.
void XpB::AccessKeyPress(std::int16_t /*KeyAscii*/)
{
    if (host_.Enabled() && events_)
        events_->Click();
}

void XpB::KeyDown(std::int16_t& KeyCode, std::int16_t& Shift)
{
    // A held key repeats this notification. Testing IsDown limits the state change and Refresh to
    // the first one, while the listener still hears every repeat.
    if (f_.IsDown == 0 && KeyCode == VK_SPACE) {
        f_.IsDown = 1;
        f_.IsOver = 1;
        Refresh();
    }
    if (events_)
        events_->KeyDown(KeyCode, Shift);
}

// Releasing the space bar is played as a left-button release through MouseUp, so the listener
// hears MouseUp before KeyUp.
void XpB::KeyUp(std::int16_t& KeyCode, std::int16_t& Shift)
{
    if (KeyCode == VK_SPACE) {
        f_.IsDown = 0;
        f_.IsOver = 0;
        Refresh();
        // The mouse-up listener sees these variables and the notification's own Shift.
        std::int16_t button = LeftButton;
        float x = 0;
        float y = 0;
        MouseUp(button, Shift, x, y);
    }
    if (events_)
        events_->KeyUp(KeyCode, Shift);
}

void XpB::MouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y)
{
    // The left button's 1 passes this test; a Button of 2 or more changes no state and only
    // reaches the listener.
    if (Button < 2) {
        f_.IsDown = 1;
        Refresh();
    }
    if (events_)
        events_->MouseDown(Button, Shift, X, Y);
}

void XpB::MouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y)
{
    const platform::Point cursor = host_.CursorPos();
    if (f_.IsOver == 0) {
        // Any move while not over counts as the entry: the capture is what reports the leave.
        host_.ReleaseCapture();
        // Entering with the left button held, a Button of 1, shows the button pressed at once;
        // with none held it is 0.
        f_.IsDown = static_cast<std::uint8_t>(Button);
        f_.IsOver = 1;
        if (events_)
            events_->MouseIn(Shift);
        Refresh();
        host_.SetCapture();
    } else if (host_.WindowFromPoint(cursor) != host_.WindowHandle()) {
        f_.IsOver = 0;
        f_.IsDown = 0;
        if (events_)
            events_->MouseOut(Shift);
        Refresh();
        host_.ReleaseCapture();
    }
    if (events_)
        events_->MouseMove(Button, Shift, X, Y);
}

void XpB::MouseUp(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y)
{
    // Clearing IsOver even with the pointer still inside makes the next move an entry again, with
    // a new MouseIn and a new capture.
    f_.IsDown = 0;
    f_.IsOver = 0;
    if (Button < 2) {
        Refresh();
        // Only the window under the pointer now decides, not where the press began.
        if (host_.WindowFromPoint(host_.CursorPos()) == host_.WindowHandle() && events_)
            events_->Click();
    }
    // Comes after Click, so a listener handling both sees the click first.
    if (events_)
        events_->MouseUp(Button, Shift, X, Y);
}

void XpB::Resize()
{
    UpdateMetrics();
}

// Takes the same path as Resize; the caption has not changed, so the access key is left alone.
void XpB::AmbientChanged()
{
    UpdateMetrics();
}
