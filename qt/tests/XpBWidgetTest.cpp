/*
 * Drives the widget inside a real, active window and checks what the hosted button makes of
 * pointer, keys, focus and window changes. The fixture puts an event tap between the button and a
 * recorder, so the log holds the button's events in the order they were raised, while signal spies
 * count clicks and Fields() shows the resulting state. Hovering logs a MouseIn, so tests that
 * compare the whole log mostly clear it once the pointer and focus are in place. The last tests
 * build widgets of their own to check resizing, the minimum size and unit conversion.
 */
#include "qt/XpBWidget.h"
#include "platform/MemoryPropertyBag.h"
#include "qt/tests/XpBEventTap.h"
#include "tests/support/EventText.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::MemoryPropertyBag;

namespace {

// Records the button's events, arguments included, as it passes them on.
class Recorder : public XpBEvents
{
public:
    // One text per event, such as "KeyDown(32,0)", in one list for all kinds, so that a comparison
    // checks the order between kinds as well.
    std::vector<std::string> log;

    void Click() override { log.push_back("Click"); }
    void KeyDown(std::int16_t& k, std::int16_t& s) override
    {
        log.push_back(EventText("KeyDown", k, s));
    }
    void KeyUp(std::int16_t& k, std::int16_t& s) override
    {
        log.push_back(EventText("KeyUp", k, s));
    }
    void MouseDown(std::int16_t& b, std::int16_t& s, float& x, float& y) override
    {
        log.push_back(EventText("MouseDown", b, s, x, y));
    }
    // Left out of the log: the number of moves Qt delivers is not fixed, and the tests compare the
    // log exactly.
    void MouseMove(std::int16_t&, std::int16_t&, float&, float&) override { }
    void MouseUp(std::int16_t& b, std::int16_t& s, float& x, float& y) override
    {
        log.push_back(EventText("MouseUp", b, s, x, y));
    }
    // Entry and leave are logged by name alone, without their shift argument.
    void MouseIn(std::int16_t&) override { log.push_back("MouseIn"); }
    void MouseOut(std::int16_t&) override { log.push_back("MouseOut"); }
};

// A shown, active window holding one button (and a line edit to take the focus away).
class XpBWidgetTest : public testing::Test
{
protected:
    // The steps depend on each other. The properties are read before the tap goes in, so nothing
    // raised while reading reaches the log. The window must be active before a test starts,
    // because Qt gives a widget the focus only in an active window. If the wait fails, the ASSERT
    // ends the setup and the test body is skipped.
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->setGeometry(100, 100, 200, 120);
        auto* layout = new QVBoxLayout(window.get());
        button = new XpBWidget(QStringLiteral("xpAdd"));
        button->setFixedSize(88, 26);
        edit = new QLineEdit;
        layout->addWidget(button);
        layout->addWidget(edit);
        // The ampersand makes Д the access key, which AltAndTheAccessKeyClick relies on.
        MemoryPropertyBag bag { { u"caption", std::u16string(u"&Добавить") } };
        button->ReadProperties(bag);
        tap = std::make_unique<XpBEventTap>(*button, events);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // On the window's margin, off the button: Qt drops a move to where it last saw the
        // pointer, which may be the centre of an earlier test's button.
        PointerTo(window->mapToGlobal(QPoint(1, 1)));
    }

    // In screen coordinates, as PointerTo and WindowFromPoint take them. For the 88 by 26 button
    // the local centre is (43, 12), since QRect halves 87 and 25 and rounds down.
    QPoint Centre() const { return button->mapToGlobal(button->rect().center()); }
    // Moves the pointer and reports the move through the window system, so that Qt routes it as
    // it routes a real one.
    void PointerTo(const QPoint& global)
    {
        // The cursor goes first, so that code asking for its position while handling the move
        // finds the same place as the event reports.
        WarpPointer(global);
        // windowHandle() is null until the window has a native window, so this works only after
        // show().
        QTest::mouseMove(window->windowHandle(), window->mapFromGlobal(global));
        QApplication::processEvents();
    }
    // A real X server moves the pointer asynchronously; wait until it is there and its own
    // events are handled.
    static void WarpPointer(const QPoint& global)
    {
        QCursor::setPos(global);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QCursor::pos() == global; }));
        QApplication::processEvents();
    }
    // Sends the event straight to the button, whatever has the focus, and returns once it is
    // handled. The event is built by hand to set the scan code and the auto-repeat flag.
    void SendKey(QEvent::Type type, int key, bool autoRepeat = false, quint32 scanCode = 0,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
    {
        QKeyEvent e(type, key, modifiers, scanCode, 0, 0, text, autoRepeat);
        QApplication::sendEvent(button, &e);
    }

    // Cyrillic keys need their text given: QTest cannot derive it.
    void AltKey(int key, const QString& text)
    {
        // Aimed at the line edit, so that a click on the button can come only from its access key
        // and not from its having the focus.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(key), text, Qt::AltModifier);
    }

    // The order of these members matters. They are destroyed from the last to the first, and the
    // tap's destructor still calls the button, which the window owns and deletes. So the tap must
    // stay below both the window and the recorder it refers to.
    std::unique_ptr<QWidget> window;
    XpBWidget* button = nullptr;
    QLineEdit* edit = nullptr;
    Recorder events;
    std::unique_ptr<XpBEventTap> tap;
};

TEST_F(XpBWidgetTest, IsNamedAndTakesTheFocusByTabAndClick)
{
    EXPECT_EQ(button->objectName(), QStringLiteral("xpAdd"));
    EXPECT_EQ(button->DisplayName(), u"xpAdd");
    EXPECT_EQ(button->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(button->hasMouseTracking());
    // WindowFromPoint returns 0 for a point that is not on the button, so a handle must differ
    // from 0, and from the handles of other buttons.
    EXPECT_NE(button->WindowHandle(), 0);
    XpBWidget other(QStringLiteral("xpExit"));
    EXPECT_NE(other.WindowHandle(), button->WindowHandle());

    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
    // The line edit is last in the tab order, so Tab wraps round to the button.
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(button->hasFocus()) << "Tab from the line edit";

    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
    PointerTo(Centre());
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    EXPECT_TRUE(button->hasFocus()) << "a click";
}

TEST_F(XpBWidgetTest, LeftClickRaisesClickOnceBeforeMouseUp)
{
    // The tap emits this signal itself just before it passes Click to the recorder, so the spy and
    // the log count the same event.
    QSignalSpy clicks(button, &XpBWidget::Click);
    const QPoint local = button->rect().center();
    PointerTo(Centre());
    // Drops the MouseIn that the hover has just raised.
    events.log.clear();

    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, local);
    // Looked at between press and release, as the down state is gone again after a full click.
    EXPECT_EQ(button->Button().Fields().IsDown, 1);
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, local);

    const std::string down = EventText("MouseDown", 1, 0, local.x(), local.y());
    const std::string up = EventText("MouseUp", 1, 0, local.x(), local.y());
    EXPECT_EQ(events.log, (std::vector<std::string> { down, "Click", up }));
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(XpBWidgetTest, RightClickAndModifiersAreMapped)
{
    QSignalSpy clicks(button, &XpBWidget::Click);
    PointerTo(Centre());
    events.log.clear();

    // Shift 1 and Alt 4 give 5, and the right button is 2, hence "2,5". The middle button with
    // Control gives "4,2". The point (3, 4) comes back unchanged, which shows that the coordinates
    // are local to the button.
    QTest::mouseClick(button, Qt::RightButton, Qt::ShiftModifier | Qt::AltModifier, QPoint(3, 4));
    QTest::mouseClick(button, Qt::MiddleButton, Qt::ControlModifier, QPoint(3, 4));

    EXPECT_EQ(events.log,
        (std::vector<std::string> {
            "MouseDown(2,5,3,4)", "MouseUp(2,5,3,4)", "MouseDown(4,2,3,4)", "MouseUp(4,2,3,4)" }));
    EXPECT_EQ(clicks.count(), 0);
}

// A grab held while no mouse button is down would take other programs' clicks.
TEST_F(XpBWidgetTest, PointerEntryAndLeaveWithoutAGrab)
{
    PointerTo(Centre());
    EXPECT_EQ(button->Button().Fields().IsOver, 1);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    PointerTo(edit->mapToGlobal(edit->rect().center()));
    EXPECT_EQ(button->Button().Fields().IsOver, 0);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    // The log was not cleared here, so this also proves that the setup's move to the window margin
    // raised no entry.
    EXPECT_EQ(events.log, (std::vector<std::string> { "MouseIn", "MouseOut" }));
}

TEST_F(XpBWidgetTest, HeldSpaceWithAutoRepeatClicksOnce)
{
    QSignalSpy clicks(button, &XpBWidget::Click);
    // The pointer has to be over the button: a Space released with the pointer elsewhere does not
    // click.
    PointerTo(Centre());
    button->setFocus();
    events.log.clear();

    SendKey(QEvent::KeyPress, Qt::Key_Space);
    // X11 reports a held key as pairs of release and press, both flagged as auto-repeat. Taking
    // such a release for a real one would click on every repeat.
    for (int i = 0; i < 5; ++i) {
        SendKey(QEvent::KeyRelease, Qt::Key_Space, true);
        SendKey(QEvent::KeyPress, Qt::Key_Space, true);
    }
    EXPECT_EQ(button->Button().Fields().IsDown, 1);
    SendKey(QEvent::KeyRelease, Qt::Key_Space);

    EXPECT_EQ(clicks.count(), 1);
    // One real press and five repeats give six KeyDown events, while the five repeated releases
    // give no KeyUp. The real release then raises Click, a MouseUp for the left button at (0, 0),
    // and last KeyUp.
    std::vector<std::string> expected(6, "KeyDown(32,0)");
    expected.insert(expected.end(), { "Click", "MouseUp(1,0,0,0)", "KeyUp(32,0)" });
    EXPECT_EQ(events.log, expected);
}

TEST_F(XpBWidgetTest, SpaceReleasedWithThePointerElsewhereDoesNotClick)
{
    QSignalSpy clicks(button, &XpBWidget::Click);
    // The screen corner lies outside the window, which was placed at (100, 100).
    PointerTo(QPoint(0, 0));
    button->setFocus();

    SendKey(QEvent::KeyPress, Qt::Key_Space);
    SendKey(QEvent::KeyRelease, Qt::Key_Space);

    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(XpBWidgetTest, AltAndTheAccessKeyClick)
{
    QSignalSpy clicks(button, &XpBWidget::Click);
    edit->setFocus();

    // Alt+Д, the upper case of the caption's "д".
    AltKey(0x0414, QStringLiteral("д"));
    EXPECT_EQ(clicks.count(), 1);

    // A new caption moves the access key to К. Alt+Д must then do nothing, so the count stays at 1
    // until Alt+К makes it 2.
    button->Button().SetCaption(u"&Копировать");
    AltKey(0x0414, QStringLiteral("д"));
    EXPECT_EQ(clicks.count(), 1);
    AltKey(0x041A, QStringLiteral("к"));
    EXPECT_EQ(clicks.count(), 2);
    // An access key raises Click alone, with no key or mouse events around it.
    EXPECT_EQ(events.log, (std::vector<std::string> { "Click", "Click" }));
}

// XpBKeysTest.cpp has a KeyCase with different members, so both must stay in their unnamed
// namespaces to be linked into one program.
struct KeyCase
{
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
    // The whole event text, so that one comparison covers the code and the shift mask.
    std::string expected;
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class XpBWidgetKeys : public XpBWidgetTest, public testing::WithParamInterface<KeyCase>
{ };

// The button sees classic virtual-key codes and the classic modifier mask.
TEST_P(XpBWidgetKeys, ReachKeyDownAsVirtualKeyCodes)
{
    const KeyCase& c = GetParam();
    button->setFocus();
    events.log.clear();
    SendKey(QEvent::KeyPress, c.key, false, c.scanCode, c.modifiers);
    EXPECT_EQ(events.log, (std::vector<std::string> { c.expected }));
}

// Ф has no classic code of its own, so its key code 38, the A key, gives 65. The last row shows
// that a key without a code still raises KeyDown, with 0 and the Shift bit: "KeyDown(0,1)".
INSTANTIATE_TEST_SUITE_P(Keys, XpBWidgetKeys,
    testing::Values(KeyCase { "Space", Qt::Key_Space, Qt::NoModifier, 65, "KeyDown(32,0)" },
        KeyCase { "Enter", Qt::Key_Return, Qt::NoModifier, 36, "KeyDown(13,0)" },
        KeyCase { "KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, 104, "KeyDown(13,0)" },
        KeyCase { "LetterWithShift", Qt::Key_G, Qt::ShiftModifier, 42, "KeyDown(71,1)" },
        KeyCase { "DigitWithControl", Qt::Key_7, Qt::ControlModifier, 16, "KeyDown(55,2)" },
        KeyCase { "KeypadDigit", Qt::Key_7, Qt::KeypadModifier, 79, "KeyDown(103,0)" },
        KeyCase { "F5", Qt::Key_F5, Qt::NoModifier, 71, "KeyDown(116,0)" },
        KeyCase { "Left", Qt::Key_Left, Qt::NoModifier, 113, "KeyDown(37,0)" },
        KeyCase { "Delete", Qt::Key_Delete, Qt::NoModifier, 119, "KeyDown(46,0)" },
        KeyCase { "Escape", Qt::Key_Escape, Qt::NoModifier, 9, "KeyDown(27,0)" },
        KeyCase { "CyrillicLetterByItsKey", 0x0424, Qt::NoModifier, 38, "KeyDown(65,0)" }, // Ф on A
        KeyCase { "CyrillicOnPunctuationKey", 0x0416, Qt::NoModifier, 47, "KeyDown(186,0)" }, // Ж
        KeyCase { "ShiftedDigitByItsKey", Qt::Key_Exclam, Qt::ShiftModifier, 10, "KeyDown(0,1)" }),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(XpBWidgetTest, FocusBetweenControlsReachesTheButton)
{
    button->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(button->Button().Fields().IsFocused, 1);
    edit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(button->Button().Fields().IsFocused, 0);
}

// Switching to another window and back is not the focus leaving the button: it keeps its
// focused look and the hot state the pointer gave it.
TEST_F(XpBWidgetTest, WindowDeactivationKeepsTheFocusedState)
{
    button->setFocus(Qt::TabFocusReason);
    PointerTo(Centre());
    ASSERT_EQ(button->Button().Fields().IsOver, 1);

    QWidget other;
    // Well clear of the fixture's window, so that it takes the activation without covering the
    // button.
    other.setGeometry(500, 500, 100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(button->Button().Fields().IsFocused, 1);
    EXPECT_NE(QWidget::mouseGrabber(), button);

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // On activation Qt hands the focus back to the widget that last had it in this window.
    EXPECT_TRUE(button->hasFocus());
    EXPECT_EQ(button->Button().Fields().IsFocused, 1);
    EXPECT_EQ(button->Button().Fields().IsOver, 1);
}

// With another window active, leaving the button still reads as the pointer leaving.
TEST_F(XpBWidgetTest, LeavingWhileAnotherWindowIsActiveStillLeaves)
{
    PointerTo(Centre());
    QWidget other;
    other.setGeometry(500, 500, 100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Losing the activation alone must not end the hover, or the move below would have nothing to
    // leave.
    ASSERT_EQ(button->Button().Fields().IsOver, 1);
    events.log.clear();

    PointerTo(edit->mapToGlobal(edit->rect().center()));

    EXPECT_EQ(button->Button().Fields().IsOver, 0);
    EXPECT_EQ(events.log, (std::vector<std::string> { "MouseOut" }));
}

TEST_F(XpBWidgetTest, FocusMovedWhileTheWindowWasInactiveLeavesTheButton)
{
    button->setFocus(Qt::TabFocusReason);
    QWidget other;
    other.setGeometry(500, 500, 100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    // In an inactive window this only changes which widget will get the focus later. The button
    // has to notice, once the window is active again, that the focus did not come back to it.
    edit->setFocus(Qt::OtherFocusReason);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(button->Button().Fields().IsFocused, 0);
}

TEST_F(XpBWidgetTest, WindowOverTheButtonCountsAsOutside)
{
    const platform::Point centre { Centre().x(), Centre().y() };
    EXPECT_EQ(button->WindowFromPoint(centre), button->WindowHandle());
    const platform::Point onEdit { edit->mapToGlobal(edit->rect().center()).x(),
        edit->mapToGlobal(edit->rect().center()).y() };
    EXPECT_EQ(button->WindowFromPoint(onEdit), 0);

    QWidget cover;
    // A top-level window of 40 by 20 whose corner is 20 left of and 10 above the centre, so the
    // tested point falls inside it.
    cover.setGeometry(QRect(Centre() - QPoint(20, 10), QSize(40, 20)));
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    EXPECT_EQ(button->WindowFromPoint(centre), 0);
}

TEST_F(XpBWidgetTest, DisablingAHoveredButtonLeavesNoGrab)
{
    PointerTo(Centre());
    // Disabled through the hosted button, so the next check shows that the change reaches the Qt
    // widget.
    button->Button().SetEnabledCtrl(False);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

struct JumpCase
{
    const char* name;
    bool clickedFirst; // the first button was clicked, so it is left with IsOver 0
};

// A second button beside the fixture's one, reached from it in a single move.
class XpBWidgetJump : public XpBWidgetTest, public testing::WithParamInterface<JumpCase>
{
protected:
    // The base setup must run first, as it creates the window and the layout used here. The new
    // button goes between the first one and the line edit, and the window owns it from then on.
    // Pending events are handled at the end so that the layout has placed it before a test maps
    // its centre.
    void SetUp() override
    {
        XpBWidgetTest::SetUp();
        next = new XpBWidget(QStringLiteral("xpNext"));
        next->setFixedSize(88, 26);
        qobject_cast<QVBoxLayout*>(window->layout())->insertWidget(1, next);
        MemoryPropertyBag bag { { u"caption", std::u16string(u"Next") } };
        next->ReadProperties(bag);
        next->show();
        QApplication::processEvents();
    }

    // Has no tap, so its events stay out of the log and its Click signal has to come from the
    // widget itself.
    XpBWidget* next = nullptr;
};

// The button the pointer jumped onto sees its entry and takes the next click, also when the first
// button was just clicked (and so counts the jump's move as an entry of its own).
TEST_P(XpBWidgetJump, TheButtonJumpedOntoSeesItsEntryAndClicksFirstTime)
{
    QSignalSpy firstClicks(button, &XpBWidget::Click);
    QSignalSpy nextClicks(next, &XpBWidget::Click);
    PointerTo(Centre());
    if (GetParam().clickedFirst) {
        // Sent to the window and not to the button, so that Qt picks the receiver as it does for a
        // real click.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
            window->mapFromGlobal(Centre()));
        ASSERT_EQ(firstClicks.count(), 1);
        ASSERT_EQ(button->Button().Fields().IsOver, 0);
    }

    const QPoint target = window->mapFromGlobal(next->mapToGlobal(next->rect().center()));
    PointerTo(window->mapToGlobal(target));
    // The entry may arrive some time after the move has been handled, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return next->Button().Fields().IsOver == 1; }));
    EXPECT_EQ(button->Button().Fields().IsOver, 0);

    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, target);
    EXPECT_EQ(nextClicks.count(), 1);
    EXPECT_EQ(firstClicks.count(), GetParam().clickedFirst ? 1 : 0);
}

// Letting go over another button clicks neither: only the button that took the press may click.
TEST_F(XpBWidgetJump, ReleaseOverAnotherButtonClicksNeither)
{
    // A plain TEST_F on the parameterised fixture runs once, not per JumpCase, and must not call
    // GetParam().
    QSignalSpy firstClicks(button, &XpBWidget::Click);
    QSignalSpy nextClicks(next, &XpBWidget::Click);
    PointerTo(Centre());
    const QPoint target = window->mapFromGlobal(next->mapToGlobal(next->rect().center()));
    // Qt sends the moves and the release that follow to the widget that took the press. The first
    // button thus sees a release outside its bounds, and the second one sees no press.
    QTest::mousePress(
        window->windowHandle(), Qt::LeftButton, Qt::NoModifier, window->mapFromGlobal(Centre()));
    WarpPointer(window->mapToGlobal(target));
    QTest::mouseMove(window->windowHandle(), target);
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, target);

    EXPECT_EQ(firstClicks.count(), 0);
    EXPECT_EQ(nextClicks.count(), 0);
    EXPECT_EQ(next->Button().Fields().IsDown, 0);
}

INSTANTIATE_TEST_SUITE_P(Jumps, XpBWidgetJump,
    testing::Values(JumpCase { "FromHover", false }, JumpCase { "AfterAClick", true }),
    [](const testing::TestParamInfo<JumpCase>& info) { return std::string(info.param.name); });

// Counts the button's uses of its drawing surface, a measure of how often it repainted.
class CountingXpBWidget : public XpBWidget
{
public:
    using XpBWidget::XpBWidget;
    // Has no meaning as an absolute number. Tests set it to 0 and compare it with the count that
    // one resize gives.
    int surfaceUses = 0;
    platform::Surface& DrawingSurface() override
    {
        ++surfaceUses;
        return XpBWidget::DrawingSurface();
    }
};

struct SizeCase
{
    const char* name;
    bool visible;
};

class XpBWidgetSize : public testing::TestWithParam<SizeCase>
{ };

// The minimum size re-enters the metrics through the resize notification, so that must arrive
// before the size write returns, once per change, whether or not the widget is shown yet.
TEST_P(XpBWidgetSize, SizeWriteDeliversOneResizeBeforeItReturns)
{
    QWidget window;
    window.resize(300, 200);
    auto* button = new CountingXpBWidget(QStringLiteral("xpOK"), &window);
    // Out of the focus chain, so that showing the window repaints nothing for the focus.
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(10, 10, 75, 25);
    MemoryPropertyBag empty;
    button->ReadProperties(empty);
    if (GetParam().visible) {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Measures what one direct Resize() costs. The count must be above 0, or the comparison below
    // would pass with no resize at all.
    button->surfaceUses = 0;
    button->Button().Resize();
    const int perResize = button->surfaceUses;
    ASSERT_GT(perResize, 0);

    const int dpi = button->logicalDpiX();
    button->surfaceUses = 0;
    // 2880 twips at 1440 to the inch make 2 inches, or 192 pixels at 96 dpi. No events are
    // processed before the checks, so a resize that was merely queued would leave ScaleW at its
    // old value. A second resize would raise the count above perResize.
    button->SetOuterWidthTwips(2880); // two inches
    EXPECT_EQ(button->width(), 2 * dpi);
    EXPECT_EQ(button->Button().Fields().ScaleW, 2 * dpi);
    EXPECT_EQ(button->surfaceUses, perResize);

    button->surfaceUses = 0;
    // Writing the width it already has must cause no resize.
    button->SetOuterWidthTwips(2880);
    EXPECT_EQ(button->surfaceUses, 0);

    // Qt holds back the resize event of a hidden widget until it is shown. In the Hidden case that
    // late event arrives here and must not be handled as a second resize.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    EXPECT_EQ(button->surfaceUses, 0);
}

INSTANTIATE_TEST_SUITE_P(Widgets, XpBWidgetSize,
    testing::Values(SizeCase { "Hidden", false }, SizeCase { "Shown", true }),
    [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST(XpBWidgetMinimum, TinyHiddenButtonGrowsToTenPixelsWhileReading)
{
    QWidget window;
    auto* button = new XpBWidget(QStringLiteral("xpTiny"), &window);
    // Set before the properties are read, since the growth is expected during ReadProperties. The
    // window is not shown in this test.
    button->setGeometry(0, 0, 5, 4);
    MemoryPropertyBag empty;
    button->ReadProperties(empty);

    // 150 twips are 10 pixels at 96 dpi: 150 * 96 / 1440. At 120 dpi the result is 12.5, which
    // lrint by default rounds to the even 12.
    const int ten = static_cast<int>(std::lrint(150.0 * button->logicalDpiX() / 1440));
    EXPECT_EQ(button->width(), ten);
    EXPECT_EQ(button->height(), ten);
    EXPECT_EQ(button->Button().Fields().ScaleW, ten);
    EXPECT_EQ(button->Button().Fields().ScaleH, ten);
}

TEST(XpBWidgetPicture, HiMetricBecomesDevicePixels)
{
    XpBWidget button(QStringLiteral("xpPic"));
    // HiMetric counts 2540 units to the inch, so 423 units at 96 dpi and a pixel ratio of 1 give
    // about 15.99. The result stays a fraction and is not rounded to whole pixels.
    const float expected
        = 423.0f * static_cast<float>(button.logicalDpiX() * button.devicePixelRatioF()) / 2540.0f;
    EXPECT_FLOAT_EQ(button.HiMetricToPixelsX(423), expected);
    // Also in device pixels: with a pixel ratio of 2 it is twice the widget's width().
    EXPECT_FLOAT_EQ(
        button.ScaleWidth(), static_cast<float>(button.width() * button.devicePixelRatioF()));
}

} // namespace
