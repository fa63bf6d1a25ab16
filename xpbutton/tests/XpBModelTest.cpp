/*
 * Pins down how an XpB control stores its properties, trades them with a property bag, sizes its
 * picture, asks for repaints and derives its access key. Each test builds a Button, which wires
 * the control to a FakeControlHost, acts on the control, then checks its fields, the host's flags
 * and key, and the host surface's repaint count. MemoryPropertyBag stands in for saved settings,
 * while RecordingBag logs the exact sequence of reads or writes. A control that has not gone
 * through ReadProperties holds zeros rather than the property defaults, so tests that depend on
 * defaults read a bag first.
 */
#include "tests/support/FakeControlHost.h"

#include "platform/MemoryPropertyBag.h"
#include "xpbutton/XpB.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using platform::MemoryPropertyBag;
using platform::Picture;
using platform::PicturePtr;
using platform::PropertyValue;

namespace {

// The low byte is the decimal number in the name: 0x14 is 20 and 0x16 is 22. The set high bit puts
// the literal outside the signed 32-bit range, so it needs the cast and ends up negative.
constexpr std::int32_t SysColor20 = static_cast<std::int32_t>(0x80000014u);
constexpr std::int32_t SysColor22 = static_cast<std::int32_t>(0x80000016u);

// Every call creates a new object, so a test that compares pictures by pointer must hold on to the
// one it passed in.
PicturePtr MakeIcon(std::int32_t pixels)
{
    return std::make_shared<Picture>(Picture { Picture::Icon, pixels, pixels, {}, {} });
}

// The host is declared before the control because the control is constructed from it, and members
// are built in order of declaration and destroyed in reverse. The constructor body then gives the
// host its pointer back. That pointer refers to this very object, so a Button has to stay where it
// was created: a copy's host would still point at the original's control.
struct Button
{
    Button() { host.button = &button; }
    FakeControlHost host;
    XpB button { host };
};

// Records what the control asks of a bag, answering every read with its default.
class RecordingBag : public platform::PropertyBag
{
public:
    // The defaulted comparison covers key, value and default, so a key with different letter case
    // or a changed default fails a test even when the value matches.
    struct Call
    {
        std::u16string key;
        PropertyValue value; // for reads: the default returned
        PropertyValue defaultValue;
        friend bool operator==(const Call&, const Call&) = default;
    };
    std::vector<Call> calls;

    PropertyValue ReadProperty(std::u16string_view key, const PropertyValue& defaultValue) override
    {
        // The key arrives as a view, so it is copied; the log is compared after the call that
        // supplied the characters has ended.
        calls.push_back({ std::u16string(key), defaultValue, defaultValue });
        return defaultValue;
    }
    void WriteProperty(std::u16string_view key, const PropertyValue& value,
        const PropertyValue& defaultValue) override
    {
        // Logged even when the value equals its default, so nothing the control hands over is lost
        // from the sequence.
        calls.push_back({ std::u16string(key), value, defaultValue });
    }
};

// These zeros differ from what reading an empty bag gives: ButtonStyle is 0 here but 2 there, and
// PictureWidth is 0 but 32.
TEST(XpBModel, FreshInstanceHasZeroFieldsAndNoPaint)
{
    Button b;
    const XpBFields& f = b.button.Fields();
    EXPECT_EQ(f.ButtonStyle, 0);
    EXPECT_EQ(f.PictureWidth, 0);
    EXPECT_EQ(f.ShowFocusRect, False);
    EXPECT_TRUE(f.Caption.empty());
    EXPECT_EQ(b.host.surface.repaints, 0);
}

TEST(XpBModel, EmptyBagGivesTheDefaultsAndPaintsOnce)
{
    Button b;
    // Turned off beforehand so that the check below proves ReadProperties switched the host on,
    // not that it merely started that way.
    b.host.enabled = false;
    MemoryPropertyBag bag;
    b.button.ReadProperties(bag);

    EXPECT_EQ(b.button.ShowFocusRect(), True);
    EXPECT_EQ(b.button.Caption(), u"xpAdd");
    EXPECT_EQ(b.button.PicturePosition(), 1);
    EXPECT_EQ(b.button.ButtonStyle(), 2);
    EXPECT_EQ(b.button.Fields().PictureWidth, 32);
    EXPECT_EQ(b.button.Fields().PictureHeight, 32);
    EXPECT_EQ(b.button.Picture(), nullptr);
    EXPECT_TRUE(b.host.enabled);
    EXPECT_EQ(b.button.EnabledCtrl(), True);
    EXPECT_EQ(b.button.XPColor_Pressed(), SysColor20);
    EXPECT_EQ(b.button.XPColor_Hover(), SysColor22);
    EXPECT_EQ(b.button.XPDefaultColors(), True);
    EXPECT_EQ(b.button.MaskColor(), 0);
    EXPECT_EQ(b.button.UseMaskColor(), False);
    EXPECT_EQ(b.host.accessKeys, u"");
    // One repaint covers the whole read, however many properties it sets.
    EXPECT_EQ(b.host.surface.repaints, 1);
}

// The caption's default is the host's display name, not a fixed text. Both picture sizes are
// requested before the picture itself.
TEST(XpBModel, ReadsTheThirteenKeysInOrderWithTheirDefaults)
{
    Button b;
    RecordingBag bag;
    b.button.ReadProperties(bag);

    const std::u16string name = u"xpAdd";
    const std::vector<RecordingBag::Call> expected {
        { u"ShowFocusRect", 1, 1 },
        { u"Caption", name, name },
        { u"PicturePosition", 1, 1 },
        { u"ButtonStyle", 2, 2 },
        { u"PictureWidth", 32, 32 },
        { u"PictureHeight", 32, 32 },
        { u"Picture", PicturePtr(), PicturePtr() },
        { u"Enabled", True, True },
        { u"XPColor_Pressed", SysColor20, SysColor20 },
        { u"XPColor_Hover", SysColor22, SysColor22 },
        { u"XPDefaultColors", 1, 1 },
        { u"MaskColor", 0, 0 },
        { u"UseMaskColor", 0, 0 },
    };
    // Comparing whole vectors makes a missing, extra or swapped call fail, not just a wrong value.
    EXPECT_EQ(bag.calls, expected);
}

// The write order is not the read order: Caption comes first, the picture precedes its sizes, and
// ShowFocusRect moves from first to eighth place. Both sequences are fixed separately, so changing
// one does not excuse changing the other.
TEST(XpBModel, WritesTheThirteenKeysInOrderWithTheirDefaults)
{
    Button b;
    const PicturePtr icon = MakeIcon(24);
    // Every value differs from its default, so none can pass by falling back. The height of 16
    // also disagrees with the 24-pixel icon, which shows that the stored size is written out
    // rather than one measured from the picture.
    MemoryPropertyBag stored { { u"caption", std::u16string(u"&OK") }, { u"picturewidth", 24 },
        { u"pictureheight", 16 }, { u"picture", icon }, { u"enabled", 0 }, { u"showfocusrect", 0 },
        { u"xpcolor_pressed", 1 }, { u"xpcolor_hover", 2 }, { u"xpdefaultcolors", 0 },
        { u"maskcolor", 0xFF00FF }, { u"usemaskcolor", 5 }, { u"buttonstyle", 3 },
        { u"pictureposition", 0 } };
    b.button.ReadProperties(stored);
    RecordingBag bag;
    b.button.WriteProperties(bag);

    const std::u16string name = u"xpAdd";
    const std::vector<RecordingBag::Call> expected {
        { u"Caption", std::u16string(u"&OK"), name },
        { u"PicturePosition", 0, 1 },
        { u"ButtonStyle", 3, 2 },
        { u"Picture", icon, PicturePtr() },
        { u"PictureWidth", 24, 32 },
        { u"PictureHeight", 16, 32 },
        { u"Enabled", False, True },
        { u"ShowFocusRect", False, 1 },
        { u"XPColor_Pressed", 1, SysColor20 },
        { u"XPColor_Hover", 2, SysColor22 },
        { u"XPDefaultColors", False, 1 },
        { u"MaskColor", 0xFF00FF, 0 },
        { u"UseMaskColor", 5, 0 },
    };
    EXPECT_EQ(bag.calls, expected);
}

// A stored 0 for ButtonStyle must count as present, since the default would be 2. The access key
// shows that a caption arriving from a bag is scanned just like one set directly.
TEST(XpBModel, LowerCaseKeysAreFound)
{
    Button b;
    MemoryPropertyBag bag { { u"caption", std::u16string(u"&Добавить") }, { u"buttonstyle", 0 } };
    b.button.ReadProperties(bag);

    EXPECT_EQ(b.button.Caption(), u"&Добавить");
    EXPECT_EQ(b.button.ButtonStyle(), 0);
    EXPECT_EQ(b.host.accessKeys, u"д");
}

// Values are converted where possible: the text "3" becomes the number 3, which cannot be mistaken
// for the default 2, and the number 5 becomes the text "5". A number cannot become a picture, so
// the result there is null.
TEST(XpBModel, StoredValuesOfAnotherKind)
{
    Button b;
    MemoryPropertyBag bag { { u"ButtonStyle", std::u16string(u"3") },
        { u"PicturePosition", std::u16string(u"left") }, { u"Caption", 5 }, { u"Picture", 1 } };
    b.button.ReadProperties(bag);

    EXPECT_EQ(b.button.ButtonStyle(), 3);
    EXPECT_EQ(b.button.PicturePosition(), 1); // not a number: as if missing
    EXPECT_EQ(b.button.Caption(), u"5");
    EXPECT_EQ(b.button.Picture(), nullptr);
}

TEST(XpBModel, StoredPictureSizeWinsUntilThePictureIsSetAgain)
{
    Button b;
    const PicturePtr icon = MakeIcon(16);
    // 16 pixels at 96 per inch are 16 * 2540 / 96 = 423.33 HiMetric units, held as 423. The size
    // cases further down start from this rounded figure.
    ASSERT_EQ(icon->HiMetricWidth(), 423);
    MemoryPropertyBag bag { { u"PictureWidth", 24 }, { u"PictureHeight", 24 },
        { u"Picture", icon } };
    b.button.ReadProperties(bag);

    EXPECT_EQ(b.button.Picture(), icon);
    EXPECT_EQ(b.button.Fields().PictureWidth, 24);
    EXPECT_EQ(b.button.Fields().PictureHeight, 24);

    // Passing the picture already held still recalculates the size, so the setter must not return
    // early on an equal pointer.
    b.button.SetPicture(icon);
    EXPECT_EQ(b.button.Fields().PictureWidth, 16);
    EXPECT_EQ(b.button.Fields().PictureHeight, 16);
}

struct SizeCase
{
    const char* name;
    std::int32_t pixels; // of the picture at 96 pixels per inch
    float ppiX;
    float ppiY;
    std::int32_t width;
    std::int32_t height;
};

class XpBPictureSize : public testing::TestWithParam<SizeCase>
{ };

// The size goes from pixels to whole HiMetric units and back at the host's resolution, each axis
// on its own. The fresh control has not painted yet, so the count of 1 is the setter's single
// repaint.
TEST_P(XpBPictureSize, DerivedFromHiMetricByTheHostsConversion)
{
    const SizeCase& c = GetParam();
    Button b;
    b.host.pixelsPerInchX = c.ppiX;
    b.host.pixelsPerInchY = c.ppiY;
    b.button.SetPicture(MakeIcon(c.pixels));

    EXPECT_EQ(b.button.Fields().PictureWidth, c.width);
    EXPECT_EQ(b.button.Fields().PictureHeight, c.height);
    EXPECT_EQ(b.host.surface.repaints, 1);
}

// A 16-pixel icon has 423 units, and 423 * 96 / 2540 = 15.987, which truncation would turn into
// 15. A 24-pixel picture has 635 units: at 50 per inch that is exactly 12.5 and becomes 12, at 54
// it is 13.5 and becomes 14. Rounding halves upward would give 13 in the first of these, so ties
// must go to the even number. The last case fails if the height borrows the horizontal resolution.
INSTANTIATE_TEST_SUITE_P(Pictures, XpBPictureSize,
    testing::Values(SizeCase { "Icon16At96", 16, 96, 96, 16, 16 }, // 15.987 rounds up
        SizeCase { "Picture24At96", 24, 96, 96, 24, 24 }, // 635 units, exactly 24
        SizeCase { "HalfRoundsDownToEven", 24, 50, 50, 12, 12 }, // 12.5
        SizeCase { "HalfRoundsUpToEven", 24, 54, 54, 14, 14 }, // 13.5
        SizeCase { "VerticalUsesItsOwnConversion", 24, 96, 50, 24, 12 }),
    [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

// Removing the picture leaves the last measured size in the fields, so a nonzero PictureWidth does
// not mean that a picture is present.
TEST(XpBModel, PictureSetToNoneKeepsTheSizeAndRepaints)
{
    Button b;
    b.button.SetPicture(MakeIcon(16));
    const int before = b.host.surface.repaints;
    b.button.SetPicture(nullptr);

    EXPECT_EQ(b.button.Picture(), nullptr);
    EXPECT_EQ(b.button.Fields().PictureWidth, 16);
    EXPECT_EQ(b.button.Fields().PictureHeight, 16);
    EXPECT_EQ(b.host.surface.repaints, before + 1);
}

TEST(XpBModel, PictureIsSharedNotCopied)
{
    Button b;
    const PicturePtr icon = MakeIcon(16);
    b.button.SetPicture(icon);
    EXPECT_EQ(b.button.Picture().get(), icon.get());
    // One reference is the local variable and the other is the control's; a further copy kept
    // elsewhere would raise the count.
    EXPECT_EQ(icon.use_count(), 2);
}

TEST(XpBModel, UseMaskColorWrittenTrueIsStoredAsMinusOne)
{
    Button b;
    b.button.SetUseMaskColor(True);
    EXPECT_EQ(b.button.Fields().UseMaskColor, -1);
    EXPECT_EQ(b.button.UseMaskColor(), True);

    MemoryPropertyBag bag;
    b.button.WriteProperties(bag);
    // Stops the test when the key is absent, because the next line dereferences the result.
    ASSERT_NE(bag.Find(u"UseMaskColor"), nullptr);
    EXPECT_EQ(*bag.Find(u"UseMaskColor"), PropertyValue(-1));
}

// The getter reduces any nonzero number to True, but the field and the saved value keep the 5.
// Saving through the getter instead would silently change stored data.
TEST(XpBModel, UseMaskColorKeepsTheStoredInteger)
{
    Button b;
    MemoryPropertyBag in { { u"usemaskcolor", 5 } };
    b.button.ReadProperties(in);
    EXPECT_EQ(b.button.UseMaskColor(), True);
    EXPECT_EQ(b.button.Fields().UseMaskColor, 5);

    MemoryPropertyBag out;
    b.button.WriteProperties(out);
    ASSERT_NE(out.Find(u"UseMaskColor"), nullptr);
    EXPECT_EQ(*out.Find(u"UseMaskColor"), PropertyValue(5));
}

// One row of the table: write is applied to a fresh control, readsBack checks the result through
// the public getter, and repaints tells whether exactly one repaint or none must follow.
struct WriteCase
{
    const char* name;
    std::function<void(XpB&)> write;
    std::function<bool(const XpB&)> readsBack;
    bool repaints;
};

class XpBPropertyWrite : public testing::TestWithParam<WriteCase>
{ };

// No write checks its value, and only the three style-3 colour properties wait for the next
// repaint.
TEST_P(XpBPropertyWrite, StoresTheValueAndRepaintsAsListed)
{
    const WriteCase& c = GetParam();
    Button b;
    c.write(b.button);

    EXPECT_TRUE(c.readsBack(b.button));
    EXPECT_EQ(b.host.surface.repaints, c.repaints ? 1 : 0);
}

// Kept at namespace scope so that the capture-free lambdas for writing and checking see the same
// object. Calling MakeIcon in each would yield two different pointers and the comparison would
// fail.
const PicturePtr SharedIcon = MakeIcon(16);

// A fresh control holds zeros, so the rows write nonzero values, which a setter that did nothing
// could not satisfy. EnabledCtrl is the exception: it reflects the host's flag, so it is tested
// with False.
INSTANTIATE_TEST_SUITE_P(Properties, XpBPropertyWrite,
    testing::Values(WriteCase { "EnabledCtrl", [](XpB& x) { x.SetEnabledCtrl(False); },
                        [](const XpB& x) { return x.EnabledCtrl() == False; }, true },
        WriteCase { "ShowFocusRect", [](XpB& x) { x.SetShowFocusRect(True); },
            [](const XpB& x) { return x.ShowFocusRect() == True; }, true },
        WriteCase { "Caption", [](XpB& x) { x.SetCaption(u"&Выход"); },
            [](const XpB& x) { return x.Caption() == u"&Выход"; }, true },
        WriteCase { "ButtonStyleOutOfRange", [](XpB& x) { x.SetButtonStyle(7); },
            [](const XpB& x) { return x.ButtonStyle() == 7; }, true },
        WriteCase { "PicturePositionOutOfRange", [](XpB& x) { x.SetPicturePosition(-3); },
            [](const XpB& x) { return x.PicturePosition() == -3; }, true },
        WriteCase { "Picture", [](XpB& x) { x.SetPicture(SharedIcon); },
            [](const XpB& x) { return x.Picture() == SharedIcon; }, true },
        WriteCase { "MaskColor", [](XpB& x) { x.SetMaskColor(0xFF00FF); },
            [](const XpB& x) { return x.MaskColor() == 0xFF00FF; }, true },
        WriteCase { "UseMaskColor", [](XpB& x) { x.SetUseMaskColor(True); },
            [](const XpB& x) { return x.UseMaskColor() == True; }, true },
        WriteCase { "XPColor_Pressed", [](XpB& x) { x.SetXPColor_Pressed(0x123456); },
            [](const XpB& x) { return x.XPColor_Pressed() == 0x123456; }, false },
        WriteCase { "XPColor_Hover", [](XpB& x) { x.SetXPColor_Hover(SysColor20); },
            [](const XpB& x) { return x.XPColor_Hover() == SysColor20; }, false },
        WriteCase { "XPDefaultColors", [](XpB& x) { x.SetXPDefaultColors(True); },
            [](const XpB& x) { return x.XPDefaultColors() == True; }, false }),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

TEST(XpBModel, EnabledCtrlOffWhilePressedAndHoveredClearsTheStateAndRepaints)
{
    Button b;
    std::int16_t button = 1, shift = 0;
    float x = 0, y = 0;
    b.button.EnterFocus();
    b.button.MouseMove(button, shift, x, y);
    b.button.MouseDown(button, shift, x, y);
    ASSERT_EQ(b.button.Fields().IsFocused, 1);
    ASSERT_EQ(b.button.Fields().IsDown, 1);
    ASSERT_EQ(b.button.Fields().IsOver, 1);
    // Taken after the input events, so that repaints they cause do not count towards the single
    // one expected from disabling.
    const int before = b.host.surface.repaints;

    b.button.SetEnabledCtrl(False);

    EXPECT_FALSE(b.host.enabled);
    EXPECT_EQ(b.button.Fields().IsFocused, 0);
    EXPECT_EQ(b.button.Fields().IsDown, 0);
    EXPECT_EQ(b.button.Fields().IsOver, 0);
    EXPECT_EQ(b.host.surface.repaints, before + 1);
}

// Unlike SetEnabledCtrl(False), which clears focus, pressed and hover state, loading a disabled
// flag leaves all three as they were. IsDown is 1 here although MouseDown is never called:
// entering focus and moving with button 1 are enough.
TEST(XpBModel, EnabledFalseInTheBagChangesOnlyTheHostFlag)
{
    Button b;
    std::int16_t button = 1, shift = 0;
    float x = 0, y = 0;
    b.button.EnterFocus();
    b.button.MouseMove(button, shift, x, y);
    const int before = b.host.surface.repaints;
    MemoryPropertyBag bag { { u"enabled", 0 } };

    b.button.ReadProperties(bag);

    EXPECT_FALSE(b.host.enabled);
    EXPECT_EQ(b.button.EnabledCtrl(), False);
    EXPECT_EQ(b.button.Fields().IsFocused, 1);
    EXPECT_EQ(b.button.Fields().IsDown, 1);
    EXPECT_EQ(b.button.Fields().IsOver, 1);
    EXPECT_EQ(b.host.surface.repaints, before + 1); // the metrics' repaint only
}

// Dropping the control's reference takes the count from 2 back to 1. The measured size stays and
// no repaint is requested, so Terminate is not the same as SetPicture(nullptr), which does
// repaint.
TEST(XpBModel, TerminateLetsGoOfThePictureOnly)
{
    Button b;
    const PicturePtr icon = MakeIcon(16);
    b.button.SetPicture(icon);
    const int before = b.host.surface.repaints;

    b.button.Terminate();

    EXPECT_EQ(b.button.Picture(), nullptr);
    EXPECT_EQ(icon.use_count(), 1);
    EXPECT_EQ(b.button.Fields().PictureWidth, 16);
    EXPECT_EQ(b.host.surface.repaints, before);
}

struct AccessKeyCase
{
    const char* name;
    std::u16string caption;
    std::u16string key;
};

class XpBAccessKey : public testing::TestWithParam<AccessKeyCase>
{ };

// The key is the lower-cased character after the first single ampersand, while a doubled one is
// literal text and is skipped as a pair. In "Save &&&Load" the first two form the pair and the
// third marks L, giving "l". Only one pair can be skipped: "A && B &C" gives "c", but in "A && B
// && C &D" the second pair ends the search and the key is empty. An ampersand with nothing after
// it gives no key either.
TEST_P(XpBAccessKey, FollowsTheCaption)
{
    const AccessKeyCase& c = GetParam();
    Button b;
    b.button.SetCaption(c.caption);
    EXPECT_EQ(b.host.accessKeys, c.key);
}

// The scripts are mixed because no single offset lowers them all: Д moves by 0x20 (U+0414 to
// U+0434), Ё by 0x50 (U+0401 to U+0451) and Ѣ by 1 (U+0462 to U+0463). The multiplication sign
// U+00D7 sits among the Latin capitals, where adding 0x20 blindly would turn it into the division
// sign U+00F7. Characters without case, such as digits, pass through unchanged.
INSTANTIATE_TEST_SUITE_P(Captions, XpBAccessKey,
    testing::Values(AccessKeyCase { "Cyrillic", u"&Добавить", u"д" },
        AccessKeyCase { "Latin", u"&A", u"a" },
        AccessKeyCase { "AfterLiteralAmpersand", u"Save &&&Load", u"l" },
        AccessKeyCase { "SecondAmpersand", u"A && B &C", u"c" },
        AccessKeyCase { "LiteralOnlyAtStart", u"&&Save", u"" },
        AccessKeyCase { "LiteralOnlyInside", u"A && B", u"" },
        AccessKeyCase { "LiteralAtEnd", u"A&&", u"" },
        AccessKeyCase { "ThirdAmpersandNeverExamined", u"A && B && C &D", u"" },
        AccessKeyCase { "LoneAmpersand", u"&", u"" },
        AccessKeyCase { "SingleCharacter", u"X", u"" },
        AccessKeyCase { "NoAmpersand", u"Установки", u"" },
        AccessKeyCase { "AmpersandLast", u"Save&", u"" }, AccessKeyCase { "Empty", u"", u"" },
        AccessKeyCase { "Digit", u"Step &2", u"2" },
        AccessKeyCase { "AlreadyLowerCase", u"&выход", u"в" },
        AccessKeyCase { "CyrillicIo", u"&Ёлка", u"ё" },
        AccessKeyCase { "CyrillicUkrainianYi", u"&Їжак", u"ї" },
        AccessKeyCase { "CyrillicYat", u"&Ѣ", u"ѣ" },
        AccessKeyCase { "CyrillicGheUpturn", u"&Ґ", u"ґ" },
        AccessKeyCase { "CyrillicZheBreve", u"&Ӂ", u"ӂ" },
        AccessKeyCase { "CyrillicPalochka", u"&Ӏ", u"ӏ" },
        AccessKeyCase { "CyrillicSchwa", u"&Ә", u"ә" }, AccessKeyCase { "LatinOne", u"&Été", u"é" },
        AccessKeyCase { "MultiplicationSignHasNoCase", u"&×", u"×" },
        AccessKeyCase { "GreekSigma", u"&Σύνολο", u"σ" },
        AccessKeyCase { "ArmenianAyb", u"&Աբ", u"ա" },
        AccessKeyCase { "GeorgianMtavruli", u"&Ა", u"ა" },
        AccessKeyCase { "LatinExtendedLStroke", u"&Łódź", u"ł" },
        AccessKeyCase { "FullwidthLatin", u"&Ａ", u"ａ" },
        AccessKeyCase { "CjkHasNoCase", u"&中", u"中" },
        // Signs that are letters of another block: a case mapping without the database keeps them.
        AccessKeyCase { "KelvinSign", u"&\u212A", u"k" },
        AccessKeyCase { "AngstromSign", u"&\u212B", u"\u00E5" },
        AccessKeyCase { "OhmSign", u"&\u2126", u"\u03C9" }),
    [](const testing::TestParamInfo<AccessKeyCase>& info) { return std::string(info.param.name); });

// The host's key must be assigned for every caption, even when none is found; otherwise the old
// letter would go on activating the button.
TEST(XpBModel, CaptionWithoutKeyClearsAnEarlierKey)
{
    Button b;
    b.button.SetCaption(u"&Копировать");
    ASSERT_EQ(b.host.accessKeys, u"к");
    b.button.SetCaption(u"Копировать");
    EXPECT_EQ(b.host.accessKeys, u"");
}

TEST(XpBModel, CaptionEqualToTheDisplayNameReadsBackAsTheNameAtReadTime)
{
    Button first;
    MemoryPropertyBag empty;
    first.button.ReadProperties(empty);
    MemoryPropertyBag saved;
    first.button.WriteProperties(saved);
    // The caption equals its default, the display name, so nothing is saved for it. The second
    // control therefore takes its own host's name, and the text "xpAdd" does not travel with the
    // settings.
    EXPECT_EQ(saved.Find(u"Caption"), nullptr);

    Button second;
    second.host.displayName = u"xpPCopy";
    second.button.ReadProperties(saved);
    EXPECT_EQ(second.button.Caption(), u"xpPCopy");
}

// Everything written, read into a fresh instance, comes back, booleans as true or false.
TEST(XpBModel, WrittenSetReadsBackIntoAnotherInstance)
{
    Button first;
    MemoryPropertyBag empty;
    // Loads the real defaults first; without this, XPDefaultColors and XPColor_Pressed would be
    // saved from a fresh control's zeros.
    first.button.ReadProperties(empty);
    first.button.SetCaption(u"&OK");
    first.button.SetButtonStyle(0);
    first.button.SetPicturePosition(3);
    first.button.SetPicture(MakeIcon(24));
    first.button.SetShowFocusRect(False);
    // Zero differs from this property's default, so it has to be saved and come back as 0 rather
    // than be treated as unset. The same holds for ButtonStyle 0 and ShowFocusRect False above.
    first.button.SetXPColor_Hover(0);
    first.button.SetMaskColor(0xFF00FF);
    // Set on the host directly, past the control's setter, to show that WriteProperties takes
    // Enabled from the host at the moment of saving.
    first.host.enabled = false;
    MemoryPropertyBag saved;
    first.button.WriteProperties(saved);

    Button second;
    second.button.ReadProperties(saved);
    EXPECT_EQ(second.button.Caption(), u"&OK");
    EXPECT_EQ(second.button.ButtonStyle(), 0);
    EXPECT_EQ(second.button.PicturePosition(), 3);
    // The bag carries the shared pointer itself, so both controls end up with the same picture
    // object.
    EXPECT_EQ(second.button.Picture(), first.button.Picture());
    EXPECT_EQ(second.button.Fields().PictureWidth, 24);
    EXPECT_EQ(second.button.ShowFocusRect(), False);
    EXPECT_EQ(second.button.XPDefaultColors(), True);
    EXPECT_EQ(second.button.XPColor_Hover(), 0);
    EXPECT_EQ(second.button.XPColor_Pressed(), first.button.XPColor_Pressed());
    EXPECT_EQ(second.button.MaskColor(), 0xFF00FF);
    EXPECT_FALSE(second.host.enabled);
    EXPECT_EQ(second.host.accessKeys, u"o");
}

} // namespace
