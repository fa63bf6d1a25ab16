/*
 * Pins the design data of the two windows to literal values and to layout rules that hold across
 * their controls. Small lookups fetch a control by form and name, and a stored property by key.
 * Two parameterised suites run one body per table row, for the buttons and for fonts and texts,
 * while the plain tests walk the whole control lists for tab order, containment, overlap and
 * drawing order. The tests share no mutable state, so they can run in any order.
 */
#include "windows/FormDesign.h"

#include "tests/support/TextPrinter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>

namespace {

// Every name but "frmMain" selects the setup design, so a table row with a misspelt form is looked
// up there.
const FormDesign& FormNamed(const std::string& name)
{
    return name == "frmMain" ? frmMainDesign() : frmSetupDesign();
}

// Throws instead of returning null, so a renamed or missing control fails the one test that asked
// for it and the callers can use the reference unchecked.
const ControlDesign& Get(const FormDesign& f, std::u16string_view name)
{
    const ControlDesign* c = f.Find(name);
    if (!c)
        throw std::runtime_error("no such control");
    return *c;
}

// An empty result means the key is not stored at all, which the button test tells apart from a key
// stored with the value 0. The comparison is exact, case included, and the first match wins.
std::optional<platform::PropertyValue> Stored(const ControlDesign& c, std::u16string_view key)
{
    for (const StoredProperty& p : c.Properties)
        if (p.Key == key)
            return p.Value;
    return std::nullopt;
}

// Shapes and labels are the drawn elements; everything else counts as windowed, frames included.
// The overlap and stacking tests both rest on this split.
bool IsWindowed(const ControlDesign& c)
{
    return c.Kind != ControlKind::Shape && c.Kind != ControlKind::Label;
}

// A twip is 1/1440 inch, so at 96 dpi 15 twips make a pixel: 7830 by 6345 is 522 by 423 pixels,
// and 6300 by 4005 is 420 by 267.
TEST(FormDesignTest, InnerSizesInTwips)
{
    EXPECT_EQ(frmMainDesign().InnerWidth, 7830);
    EXPECT_EQ(frmMainDesign().InnerHeight, 6345);
    EXPECT_EQ(frmSetupDesign().InnerWidth, 6300);
    EXPECT_EQ(frmSetupDesign().InnerHeight, 4005);
}

// One row per button. In the optional members an explicit 0 and an empty value are different
// expectations: 0 demands a stored key holding 0, empty demands that the key be absent.
struct ButtonCase
{
    const char* form;
    std::u16string name;
    std::u16string caption;
    std::optional<std::int32_t> picturePosition; // empty: not stored
    std::int32_t pictureSize;
    std::optional<std::int32_t> maskColor; // empty: not stored
    std::u16string picture;
    // Extents are in HiMetric, hundredths of a millimetre, unlike the twips of the control's
    // rectangle.
    std::int32_t extentX;
    std::int32_t extentY;
};

class ButtonSetTest : public testing::TestWithParam<ButtonCase>
{ };

TEST_P(ButtonSetTest, StoredSetHoldsTheDesignValues)
{
    const ButtonCase& b = GetParam();
    const ControlDesign& c = Get(FormNamed(b.form), b.name);
    // ASSERT rather than EXPECT: for a control of another kind the property checks below would
    // only add noise.
    ASSERT_EQ(c.Kind, ControlKind::XpB);

    using V = platform::PropertyValue;
    // Stored gives an optional, and an empty optional never equals a value, so a missing key fails
    // the comparison without being dereferenced.
    EXPECT_EQ(Stored(c, u"caption"), V(b.caption));
    EXPECT_EQ(Stored(c, u"buttonstyle"), V(0));
    EXPECT_EQ(Stored(c, u"showfocusrect"), V(0));
    EXPECT_EQ(Stored(c, u"xpcolor_pressed"), V(0));
    EXPECT_EQ(Stored(c, u"xpcolor_hover"), V(0));
    EXPECT_EQ(Stored(c, u"xpdefaultcolors"), V(0));
    EXPECT_EQ(Stored(c, u"picturewidth"), V(b.pictureSize));
    EXPECT_EQ(Stored(c, u"pictureheight"), V(b.pictureSize));
    // Both branches must be the same optional type; the empty one turns the check into a demand
    // that the key is not stored.
    EXPECT_EQ(Stored(c, u"pictureposition"),
        b.picturePosition ? std::optional<V>(*b.picturePosition) : std::nullopt);
    EXPECT_EQ(Stored(c, u"maskcolor"), b.maskColor ? std::optional<V>(*b.maskColor) : std::nullopt);
    // Keys the control must take from its defaults: enabled, mask colour taken from the picture.
    EXPECT_EQ(Stored(c, u"enabled"), std::nullopt);
    EXPECT_EQ(Stored(c, u"usemaskcolor"), std::nullopt);
    // The picture goes into the bag at run time, by name.
    EXPECT_EQ(Stored(c, u"picture"), std::nullopt);
    EXPECT_EQ(c.Picture, b.picture);

    EXPECT_EQ(Stored(c, u"_extentx"), V(b.extentX));
    EXPECT_EQ(Stored(c, u"_extenty"), V(b.extentY));
    // The size is held twice, as a stored extent and as the rectangle, and the two must agree. An
    // inch is 1440 twips or 2540 HiMetric, so a width of 1050 twips matches an extent of 1852.
    EXPECT_EQ(TwipsToHiMetric(c.Rect.Width), b.extentX);
    EXPECT_EQ(TwipsToHiMetric(c.Rect.Height), b.extentY);

    // Lookups compare keys exactly, so a key with a capital would slip past Stored and the checks
    // for absent keys would pass wrongly. Hence each key must equal its own lower-case form.
    for (const StoredProperty& p : c.Properties) {
        std::u16string lower = p.Key;
        // std::tolower is defined only for unsigned char values and EOF, so units from 128 up are
        // passed through unchanged.
        std::transform(lower.begin(), lower.end(), lower.begin(),
            [](char16_t ch) { return ch < 128 ? static_cast<char16_t>(std::tolower(ch)) : ch; });
        EXPECT_EQ(p.Key, lower);
        // The count includes p itself, so 1 means no duplicate. A second entry would be hidden
        // from Stored, which returns the first.
        EXPECT_EQ(std::count_if(c.Properties.begin(), c.Properties.end(),
                      [&](const StoredProperty& q) { return q.Key == p.Key; }),
            1);
    }
}

INSTANTIATE_TEST_SUITE_P(AllSeven, ButtonSetTest,
    testing::Values(ButtonCase { "frmMain", u"xpSetup", u"Установки", 0, 24, 0x00FF00FF,
                        u"settings", 1852, 1455 },
        ButtonCase { "frmMain", u"xpExit", u"Выход", 0, 24, 0x00FF00FF, u"exit", 1852, 1455 },
        ButtonCase {
            "frmMain", u"xpGenerate", u"Генерировать", {}, 16, {}, u"generate", 9737, 688 },
        ButtonCase { "frmMain", u"xpAdd", u"Добавить", {}, 16, {}, u"add", 2302, 688 },
        ButtonCase { "frmMain", u"xpPDelete", u"Удалить", {}, 16, {}, u"delete", 2593, 714 },
        ButtonCase { "frmMain", u"xpPCopy", u"Копировать", {}, 16, {}, u"copy", 2593, 714 },
        ButtonCase { "frmSetup", u"XpB1", u"OK", {}, 16, {}, u"confirm", 1984, 741 }),
    [](const testing::TestParamInfo<ButtonCase>& info) {
        // Narrowing unit by unit works because the control names are ASCII. The name alone is
        // enough for a unique test name, as no button name occurs twice in the table.
        return std::string(info.param.name.begin(), info.param.name.end());
    });

// Ties the button table to the designs: a button added to either window changes the count and
// fails here until the number is raised, which is the moment to give it a row above.
TEST(FormDesignTest, EveryButtonOfBothWindowsIsInTheTable)
{
    int buttons = 0;
    for (const FormDesign* f : { &frmMainDesign(), &frmSetupDesign() })
        buttons += static_cast<int>(std::count_if(f->Controls.begin(), f->Controls.end(),
            [](const ControlDesign& c) { return c.Kind == ControlKind::XpB; }));
    EXPECT_EQ(buttons, 7);
}

// Focus order: the controls that can take the focus, by ascending tab index.
std::vector<std::u16string> FocusOrder(const FormDesign& f)
{
    // Pointers into f.Controls save copying the designs; they stay valid because the list is not
    // changed here.
    std::vector<const ControlDesign*> focusable;
    // Frames and labels carry a tab index too but take no focus, so an index alone does not
    // qualify a control. This filter also makes the dereferences in the sort below valid.
    for (const ControlDesign& c : f.Controls)
        if (c.TabIndex && c.Kind != ControlKind::Frame && c.Kind != ControlKind::Label
            && c.Kind != ControlKind::Shape)
            focusable.push_back(&c);
    std::sort(focusable.begin(), focusable.end(),
        [](const ControlDesign* a, const ControlDesign* b) { return *a->TabIndex < *b->TabIndex; });
    std::vector<std::u16string> names;
    for (const ControlDesign* c : focusable)
        names.push_back(c->Name);
    return names;
}

TEST(FormDesignTest, FocusOrderFollowsTabIndices)
{
    // txtPass comes first although fr1 holds index 0, since the frame is filtered out. A read-only
    // text box still counts as focusable.
    EXPECT_EQ(FocusOrder(frmMainDesign()),
        (std::vector<std::u16string> { u"txtPass", u"xpSetup", u"xpExit", u"lstPass", u"xpPDelete",
            u"xpPCopy", u"xpAdd", u"xpGenerate" }));
    EXPECT_EQ(FocusOrder(frmSetupDesign()),
        (std::vector<std::u16string> {
            u"txtLenPass", u"txtIskl", u"txtSim", u"txtNPass", u"XpB1" }));
}

TEST(FormDesignTest, TabIndicesAreUniqueAndOnlyShapesHaveNone)
{
    for (const FormDesign* f : { &frmMainDesign(), &frmSetupDesign() }) {
        std::map<std::int32_t, std::u16string> seen;
        for (const ControlDesign& c : f->Controls) {
            // Comparing the two truth values checks both directions: a shape with an index fails,
            // and so does any other control without one.
            EXPECT_EQ(c.TabIndex.has_value(), c.Kind != ControlKind::Shape);
            if (c.TabIndex) {
                // emplace reports false when the key is already there, so a repeated index within
                // one form fails. The map is made anew for each form, as both number their
                // controls independently.
                EXPECT_TRUE(seen.emplace(*c.TabIndex, c.Name).second);
            }
        }
    }
    EXPECT_EQ(Get(frmMainDesign(), u"fr1").TabIndex, 0);
    EXPECT_EQ(Get(frmMainDesign(), u"lbInfo").TabIndex, 10);
    EXPECT_EQ(Get(frmSetupDesign(), u"Label2").TabIndex, 7);
}

TEST(FormDesignTest, ControlsFitTheirContainersAndWindowedOnesNeverOverlap)
{
    for (const FormDesign* f : { &frmMainDesign(), &frmSetupDesign() }) {
        for (const ControlDesign& c : f->Controls) {
            // A control's position is relative to its container, so the bounds start at 0, 0 and
            // only their size depends on whether that is the form or a frame.
            TwipsRect outer { 0, 0, f->InnerWidth, f->InnerHeight };
            if (!c.Container.empty()) {
                // Get throws when the container names no control of the same form, so a dangling
                // container name fails the test as well.
                const ControlDesign& frame = Get(*f, c.Container);
                EXPECT_EQ(frame.Kind, ControlKind::Frame);
                outer = { 0, 0, frame.Rect.Width, frame.Rect.Height };
            }
            EXPECT_GE(c.Rect.Left, 0);
            EXPECT_GE(c.Rect.Top, 0);
            EXPECT_LE(c.Rect.Left + c.Rect.Width, outer.Width);
            EXPECT_LE(c.Rect.Top + c.Rect.Height, outer.Height);
        }
        for (const ControlDesign& a : f->Controls)
            for (const ControlDesign& b : f->Controls) {
                // Positions in different containers have different origins and cannot be compared.
                // Drawn elements are left out because they may lie over one another, as the
                // stacking test expects an order for them.
                if (&a == &b || !IsWindowed(a) || !IsWindowed(b) || a.Container != b.Container)
                    continue;
                // Touching edges count as apart: a control at 0 with width 100 and its neighbour
                // at 100 pass, a neighbour at 99 does not unless they are apart vertically.
                bool apart = a.Rect.Left + a.Rect.Width <= b.Rect.Left
                    || b.Rect.Left + b.Rect.Width <= a.Rect.Left
                    || a.Rect.Top + a.Rect.Height <= b.Rect.Top
                    || b.Rect.Top + b.Rect.Height <= a.Rect.Top;
                EXPECT_TRUE(apart) << Utf8(a.Name) << " overlaps " << Utf8(b.Name);
            }
    }
}

TEST(FormDesignTest, DrawnElementsStackShape1InfoShape2Label1)
{
    const FormDesign& f = frmMainDesign();
    EXPECT_EQ(f.DrawnStacking,
        (std::vector<std::u16string> { u"Shape1", u"lbInfo", u"Shape2", u"Label1" }));
    // The stacking list must name each shape and label of its form exactly once and no windowed
    // control, so a drawn element added without a place in the order fails here.
    for (const FormDesign* form : { &frmMainDesign(), &frmSetupDesign() })
        for (const ControlDesign& c : form->Controls)
            EXPECT_EQ(std::count(form->DrawnStacking.begin(), form->DrawnStacking.end(), c.Name),
                IsWindowed(c) ? 0 : 1);
}

// One row per control. An empty font expects the design to store none for that control, which
// differs from expecting some default font.
struct LookCase
{
    const char* form;
    std::u16string name;
    std::optional<FontDesign> font;
    std::u16string toolTip;
    std::u16string caption;
};

class LookTest : public testing::TestWithParam<LookCase>
{ };

TEST_P(LookTest, FontTooltipAndCaption)
{
    const LookCase& l = GetParam();
    const ControlDesign& c = Get(FormNamed(l.form), l.name);
    EXPECT_EQ(c.Font, l.font);
    EXPECT_EQ(c.ToolTip, l.toolTip);
    EXPECT_EQ(c.Caption, l.caption);
}

INSTANTIATE_TEST_SUITE_P(Controls, LookTest,
    testing::Values(
        LookCase { "frmMain", u"Label1", FontDesign { u"Courier", 9.75, true, 204 }, u"", u"i" },
        LookCase { "frmMain", u"lbInfo", FontDesign { u"Tahoma", 8.25, true, 204 }, u"", u"info" },
        LookCase { "frmMain", u"lstPass", FontDesign { u"Verdana", 9, true, 204 }, u"", u"" },
        LookCase { "frmMain", u"txtPass", FontDesign { u"Verdana", 9.75, true, 204 }, u"", u"" },
        LookCase { "frmMain", u"fr1", FontDesign { u"MS Sans Serif", 8.25, false, 204 }, u"", u"" },
        LookCase { "frmMain", u"xpGenerate", std::nullopt, u"", u"Генерировать" },
        LookCase { "frmSetup", u"fr2", std::nullopt, u"",
            u"Набор символов, используемых для генерации пароля" },
        LookCase { "frmSetup", u"Label1", FontDesign { u"Tahoma", 8.25, false, 204 },
            u"count of simbol in password", u"Кол-во символов в пароле:" },
        LookCase { "frmSetup", u"txtLenPass", FontDesign { u"Verdana", 9.75, true, 204 },
            u"count of simbol in password", u"0" },
        LookCase { "frmSetup", u"Label2", FontDesign { u"Tahoma", 8.25, false, 204 },
            u"count of passwords", u"Кол-во паролей:" },
        LookCase { "frmSetup", u"txtNPass", FontDesign { u"Verdana", 9.75, true, 204 },
            u"count of passwords", u"1" },
        LookCase {
            "frmSetup", u"txtSim", FontDesign { u"Verdana", 9.75, true, 204 }, u"simbols", u"" },
        LookCase {
            "frmSetup", u"txtIskl", FontDesign { u"Verdana", 9.75, true, 204 }, u"excluds", u"" }),
    [](const testing::TestParamInfo<LookCase>& info) {
        // The form is part of the test name because Label1 exists in both windows, and gtest
        // requires unique names within a suite.
        return std::string(info.param.form) + "_"
            + std::string(info.param.name.begin(), info.param.name.end());
    });

// Fonts are compared whole, so the two windows' Tahoma 8.25 differ only in the bold flag.
TEST(FormDesignTest, WindowSettings)
{
    const FormDesign& main = frmMainDesign();
    const FormDesign& setup = frmSetupDesign();
    EXPECT_EQ(main.Caption, u"Генератор");
    EXPECT_EQ(setup.Caption, u"Настройки");
    EXPECT_EQ(main.Font, (FontDesign { u"Tahoma", 8.25, false, 204 }));
    EXPECT_EQ(setup.Font, (FontDesign { u"Tahoma", 8.25, true, 204 }));
    EXPECT_FALSE(main.Modal);
    EXPECT_TRUE(setup.Modal);
    EXPECT_EQ(main.Icon, u"main");
    EXPECT_EQ(setup.Icon, u"setup");
}

TEST(FormDesignTest, SettingsThatShapeTheLook)
{
    const FormDesign& main = frmMainDesign();
    const ControlDesign& shape1 = Get(main, u"Shape1");
    EXPECT_EQ(shape1.Shape, ShapeKind::Rectangle);
    EXPECT_EQ(shape1.BackColor, 0x00C0FFFF);
    EXPECT_EQ(shape1.BorderColor, platform::SysColor(platform::SysIndex::InactiveCaption));
    EXPECT_TRUE(shape1.BorderVisible);
    const ControlDesign& shape2 = Get(main, u"Shape2");
    EXPECT_EQ(shape2.Shape, ShapeKind::Circle);
    EXPECT_EQ(shape2.BackColor, 0x00C0C0C0);
    EXPECT_FALSE(shape2.BorderVisible);
    // The value exceeds the signed 32-bit range, so it is written unsigned and converted; the
    // colour compares as a negative number with the same bits.
    EXPECT_EQ(Get(main, u"Label1").ForeColor, static_cast<std::int32_t>(0x8000000Du));
    EXPECT_TRUE(Get(main, u"lstPass").ExtendedSelection);
    EXPECT_EQ(Get(main, u"lstPass").ForeColor, 0x00404040);
    const ControlDesign& pass = Get(main, u"txtPass");
    // Three settings share one expectation, so a failure does not tell which of them is off.
    EXPECT_TRUE(pass.ReadOnly && pass.Centred && !pass.MultiLine);

    const FormDesign& setup = frmSetupDesign();
    for (std::u16string_view name : { u"txtLenPass", u"txtNPass" }) {
        const ControlDesign& t = Get(setup, name);
        // The same limit as kFieldLength in SanitizeCount, which cuts count texts to 3 characters;
        // the two must change together.
        EXPECT_EQ(t.MaxLength, 3);
        EXPECT_TRUE(t.Centred);
        EXPECT_FALSE(t.ReadOnly);
    }
    EXPECT_TRUE(Get(setup, u"txtSim").MultiLine);
    EXPECT_FALSE(Get(setup, u"txtIskl").MultiLine);
    EXPECT_EQ(Get(setup, u"txtIskl").MaxLength, 0);
    for (std::u16string_view name : { u"fr2", u"fr3", u"fr4" })
        EXPECT_EQ(Get(setup, name).ForeColor, platform::SysColor(platform::SysIndex::Highlight));
    // An empty optional: fr1 stores no text colour of its own, unlike the setup window's frames.
    EXPECT_EQ(Get(main, u"fr1").ForeColor, std::nullopt);
    for (std::u16string_view name : { u"Label1", u"Label2" })
        EXPECT_TRUE(Get(setup, name).TransparentBackground && Get(setup, name).AutoSize);
}

} // namespace
