/*
 * Replays notifications to the button control against a fake host and checks its focus, press and
 * hover state together with the exact order of its effects. The table-driven part brings a control
 * into a starting state, clears the log, applies further steps and compares the whole log. Host
 * and listener write to that one log, so capture calls, repaints and events appear interleaved as
 * they happened. Two separate tests cover running without a listener and measuring again after a
 * size or display change.
 */
#include "tests/support/FakeControlHost.h"

#include "xpbutton/XpB.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t Nothing = 0; // no window under the pointer
constexpr std::int32_t OtherWindow = 99; // e.g. a window lying over the button

// One notification to the control, or a change of the world around it.
struct Step
{
    enum Kind {
        EnterFocus,
        ExitFocus,
        AccessKey,
        KeyDown,
        KeyUp,
        MouseDown,
        MouseMove,
        MouseUp,
        PointerOn, // a: the window now under the pointer
        HostDisabled,
    };
    Kind kind;
    // Also carries the character of an access key and, for PointerOn, the window.
    std::int16_t a = 0; // KeyCode or Button
    std::int16_t shift = 0;
    float x = 0;
    float y = 0;
};

// The position stays 0, 0, since key steps don't use it; access keys are built with this too.
Step Key(Step::Kind kind, std::int16_t code, std::int16_t shift = 0)
{
    return { kind, code, shift };
}
// The default position 5, 6 is the one seen in the expected logs, as in MouseDown(1,0,5,6).
Step Mouse(Step::Kind kind, std::int16_t button, std::int16_t shift = 0, float x = 5, float y = 6)
{
    return { kind, button, shift, x, y };
}
Step PointerOn(std::int32_t window)
{
    // The window shares a 16-bit field with key codes, so window numbers used here must fit in it.
    return { Step::PointerOn, static_cast<std::int16_t>(window) };
}

// No PointerOn step is needed first: a new host already has the button's own window under the
// pointer.
const Step Hover = Mouse(Step::MouseMove, 0); // the entry of a pointer with no button held

// down is 0 for up, 1 when pressed by the left button or the space key, and 2 when the pointer
// came in with the right button held.
struct State
{
    int focused;
    int down;
    int over;
};

struct TransitionCase
{
    const char* name;
    std::vector<Step> given; // brings the control into its starting state; not recorded
    std::vector<Step> when;
    State then;
    Timeline timeline; // capture calls, repaints and events, in order
    // The value the listener writes into the shift argument during MouseUp. Releasing the space
    // key raises MouseUp before KeyUp, so KeyUp must then report this value: 4 in place of 1.
    std::optional<std::int16_t> mouseUpSetsShift = std::nullopt;
};

void Apply(XpB& button, FakeControlHost& host, const Step& s)
{
    // The handlers get these copies, so a value changed during a call reaches neither the table
    // nor the next step.
    std::int16_t a = s.a, shift = s.shift;
    float x = s.x, y = s.y;
    switch (s.kind) {
    case Step::EnterFocus:
        button.EnterFocus();
        break;
    case Step::ExitFocus:
        button.ExitFocus();
        break;
    case Step::AccessKey:
        button.AccessKeyPress(a);
        break;
    case Step::KeyDown:
        button.KeyDown(a, shift);
        break;
    case Step::KeyUp:
        button.KeyUp(a, shift);
        break;
    case Step::MouseDown:
        button.MouseDown(a, shift, x, y);
        break;
    case Step::MouseMove:
        button.MouseMove(a, shift, x, y);
        break;
    case Step::MouseUp:
        button.MouseUp(a, shift, x, y);
        break;
    // This and HostDisabled change the host without telling the control, which finds out when the
    // next notification makes it ask.
    case Step::PointerOn:
        host.windowUnderPointer = s.a;
        break;
    case Step::HostDisabled:
        host.enabled = false;
        break;
    }
}

class XpBTransition : public testing::TestWithParam<TransitionCase>
{ };

// A first move over the button logs ReleaseCapture, MouseIn, Refresh, SetCapture and then
// MouseMove; a move that finds another window under the pointer logs MouseOut, Refresh,
// ReleaseCapture, MouseMove. The log is compared whole, so one repaint too many fails as surely as
// a missing event.
TEST_P(XpBTransition, StateCaptureRepaintsAndEvents)
{
    const TransitionCase& c = GetParam();
    FakeControlHost host;
    XpB button(host);
    RecordingEvents events(host.log);
    // The listener holds a pointer to this variable, so it has to live as long as the steps run.
    std::int16_t newShift = c.mouseUpSetsShift.value_or(0);
    if (c.mouseUpSetsShift)
        events.mouseUpSetsShift = &newShift;
    button.SetEvents(&events);

    for (const Step& s : c.given)
        Apply(button, host, s);
    // Drops what the starting steps logged; from here on each entry comes from the steps under
    // test.
    host.log.clear();
    for (const Step& s : c.when)
        Apply(button, host, s);

    const XpBFields& f = button.Fields();
    EXPECT_EQ(f.IsFocused, c.then.focused);
    EXPECT_EQ(f.IsDown, c.then.down);
    EXPECT_EQ(f.IsOver, c.then.over);
    EXPECT_EQ(host.log, c.timeline);
}

using S = Step;

// Releasing the left button repaints, raises Click if the button's own window is under the
// pointer, then raises MouseUp. It also clears over, which is why the state after LeftClick is 0,
// 0, 0 and the next move counts as a new entry. Gaining the focus clears over in the same way.
// After a drag out and back with the button held, the re-entry sets down again from the held
// button, so the release clicks; released outside, it doesn't.
INSTANTIATE_TEST_SUITE_P(Notifications, XpBTransition,
    testing::Values(
        TransitionCase { "LeftClick", { Hover }, { Mouse(S::MouseDown, 1), Mouse(S::MouseUp, 1) },
            { 0, 0, 0 },
            { "Refresh", "MouseDown(1,0,5,6)", "Refresh", "Click", "MouseUp(1,0,5,6)" } },
        TransitionCase { "LeftReleaseOverAnotherWindowDoesNotClick",
            { Hover, Mouse(S::MouseDown, 1) }, { PointerOn(OtherWindow), Mouse(S::MouseUp, 1) },
            { 0, 0, 0 }, { "Refresh", "MouseUp(1,0,5,6)" } },
        TransitionCase { "RightClickNeitherPressesNorRepaintsNorClicks", { Hover },
            { Mouse(S::MouseDown, 2), Mouse(S::MouseUp, 2) }, { 0, 0, 0 },
            { "MouseDown(2,0,5,6)", "MouseUp(2,0,5,6)" } },
        TransitionCase { "SpaceWithPointerOver", { S { S::EnterFocus } },
            { Key(S::KeyDown, 32), Key(S::KeyUp, 32) }, { 1, 0, 0 },
            { "Refresh", "KeyDown(32,0)", "Refresh", "Refresh", "Click", "MouseUp(1,0,0,0)",
                "KeyUp(32,0)" } },
        TransitionCase { "SpaceWithPointerElsewhere", { S { S::EnterFocus }, PointerOn(Nothing) },
            { Key(S::KeyDown, 32, 1), Key(S::KeyUp, 32, 1) }, { 1, 0, 0 },
            { "Refresh", "KeyDown(32,1)", "Refresh", "Refresh", "MouseUp(1,1,0,0)",
                "KeyUp(32,1)" } },
        TransitionCase { "SpacePressShowsPressedAndHot", {}, { Key(S::KeyDown, 32) }, { 0, 1, 1 },
            { "Refresh", "KeyDown(32,0)" } },
        TransitionCase { "SpaceAutoRepeatDoesNotRepaint", { Key(S::KeyDown, 32) },
            { Key(S::KeyDown, 32), Key(S::KeyDown, 32) }, { 0, 1, 1 },
            { "KeyDown(32,0)", "KeyDown(32,0)" } },
        TransitionCase { "SpaceWhileMousePressedDoesNotRepaint", { Hover, Mouse(S::MouseDown, 1) },
            { Key(S::KeyDown, 32) }, { 0, 1, 1 }, { "KeyDown(32,0)" } },
        TransitionCase { "SpaceReleaseWithoutPressIsAnyRelease", {}, { Key(S::KeyUp, 32) },
            { 0, 0, 0 }, { "Refresh", "Refresh", "Click", "MouseUp(1,0,0,0)", "KeyUp(32,0)" } },
        TransitionCase { "MouseUpListenerChangesShiftThatKeyUpReports", {},
            { Key(S::KeyDown, 32, 1), Key(S::KeyUp, 32, 1) }, { 0, 0, 0 },
            { "Refresh", "KeyDown(32,1)", "Refresh", "Refresh", "Click", "MouseUp(1,1,0,0)",
                "KeyUp(32,4)" },
            4 },
        TransitionCase { "OtherKeysChangeNothing", { Hover },
            { Key(S::KeyDown, 65, 2), Key(S::KeyUp, 65, 2), Key(S::KeyDown, 13) }, { 0, 0, 1 },
            { "KeyDown(65,2)", "KeyUp(65,2)", "KeyDown(13,0)" } },
        TransitionCase { "EntryWithNoButton", {}, { Mouse(S::MouseMove, 0, 1, 3, 4) }, { 0, 0, 1 },
            { "ReleaseCapture", "MouseIn(1)", "Refresh", "SetCapture", "MouseMove(0,1,3,4)" } },
        TransitionCase { "EntryWithRightButtonHeld", {}, { Mouse(S::MouseMove, 2) }, { 0, 2, 1 },
            { "ReleaseCapture", "MouseIn(0)", "Refresh", "SetCapture", "MouseMove(2,0,5,6)" } },
        TransitionCase { "EntryDoesNotTestThePosition", { PointerOn(Nothing) },
            { Mouse(S::MouseMove, 0) }, { 0, 0, 1 },
            { "ReleaseCapture", "MouseIn(0)", "Refresh", "SetCapture", "MouseMove(0,0,5,6)" } },
        TransitionCase { "MoveStillOverChangesNothing", { Hover, Mouse(S::MouseDown, 1) },
            { Mouse(S::MouseMove, 1, 0, 7, 8) }, { 0, 1, 1 }, { "MouseMove(1,0,7,8)" } },
        TransitionCase { "WindowLyingOverTheButtonCountsAsOutside", { Hover },
            { PointerOn(OtherWindow), Mouse(S::MouseMove, 0, 2) }, { 0, 0, 0 },
            { "MouseOut(2)", "Refresh", "ReleaseCapture", "MouseMove(0,2,5,6)" } },
        TransitionCase { "DragOutAndBackInWithLeftHeldClicks", { Hover, Mouse(S::MouseDown, 1) },
            { PointerOn(Nothing), Mouse(S::MouseMove, 1), PointerOn(FakeControlHost::OwnWindow),
                Mouse(S::MouseMove, 1), Mouse(S::MouseUp, 1) },
            { 0, 0, 0 },
            { "MouseOut(0)", "Refresh", "ReleaseCapture", "MouseMove(1,0,5,6)", "ReleaseCapture",
                "MouseIn(0)", "Refresh", "SetCapture", "MouseMove(1,0,5,6)", "Refresh", "Click",
                "MouseUp(1,0,5,6)" } },
        TransitionCase { "DragOutAndReleaseOutsideDoesNotClick", { Hover, Mouse(S::MouseDown, 1) },
            { PointerOn(Nothing), Mouse(S::MouseMove, 1), Mouse(S::MouseUp, 1) }, { 0, 0, 0 },
            { "MouseOut(0)", "Refresh", "ReleaseCapture", "MouseMove(1,0,5,6)", "Refresh",
                "MouseUp(1,0,5,6)" } },
        TransitionCase { "AfterAReleaseTheNextMoveIsANewEntry", { Hover },
            { Mouse(S::MouseDown, 1), Mouse(S::MouseUp, 1), Mouse(S::MouseMove, 0) }, { 0, 0, 1 },
            { "Refresh", "MouseDown(1,0,5,6)", "Refresh", "Click", "MouseUp(1,0,5,6)",
                "ReleaseCapture", "MouseIn(0)", "Refresh", "SetCapture", "MouseMove(0,0,5,6)" } },
        TransitionCase { "EnterFocusWhileHoveredClearsOverSoTheNextMoveEnters", { Hover },
            { S { S::EnterFocus }, Mouse(S::MouseMove, 0) }, { 1, 0, 1 },
            { "Refresh", "ReleaseCapture", "MouseIn(0)", "Refresh", "SetCapture",
                "MouseMove(0,0,5,6)" } },
        TransitionCase { "ExitFocusWhilePressed",
            { S { S::EnterFocus }, Hover, Mouse(S::MouseDown, 1) }, { S { S::ExitFocus } },
            { 0, 0, 0 }, { "Refresh" } },
        TransitionCase { "AccessKeyClicksWithoutRepaint", { S { S::EnterFocus }, Hover },
            { Key(S::AccessKey, u'a') }, { 1, 0, 1 }, { "Click" } },
        TransitionCase { "AccessKeyWhileDisabledDoesNothing", { S { S::HostDisabled } },
            { Key(S::AccessKey, u'a') }, { 0, 0, 0 }, {} }),
    [](const testing::TestParamInfo<TransitionCase>& info) {
        // The name becomes part of the test's name, so it must be unique in the table and made of
        // letters, digits or underscores.
        return std::string(info.param.name);
    });

// Without a listener every handler still runs its steps.
TEST(XpBInteraction, HandlersWorkWithoutAListener)
{
    FakeControlHost host;
    XpB button(host);
    // Variables and not literals, in line with handlers whose arguments a listener may change.
    std::int16_t code = 32, shift = 0;
    button.KeyDown(code, shift);
    button.KeyUp(code, shift);
    button.AccessKeyPress(u'a');
    EXPECT_EQ(button.Fields().IsDown, 0);
    // One repaint for the key going down and two for it coming up; the access key adds none.
    EXPECT_EQ(host.surface.repaints, 3);
}

// The control's size and the host's display settings both re-measure.
TEST(XpBInteraction, ResizeAndAmbientChangeRemeasure)
{
    FakeControlHost host;
    XpB button(host);
    // Changing the surface directly notifies nobody, so the new size reaches the control through
    // the call to Resize.
    host.surface.width = 90;
    host.surface.height = 30;
    button.Resize();
    EXPECT_EQ(button.Fields().ScaleW, 90);
    EXPECT_EQ(button.Fields().ScaleH, 30);

    // Only the width changes, and no Resize follows: AmbientChanged has to read the size again by
    // itself.
    host.surface.width = 60;
    button.AmbientChanged();
    EXPECT_EQ(button.Fields().ScaleW, 60);
    // One repaint from Resize and one from AmbientChanged.
    EXPECT_EQ(host.surface.repaints, 2);
}

} // namespace
