/*
 * Checks what assistive tools see of the main window, the settings dialog and the owner-drawn
 * button, by asking Qt's accessibility interfaces directly. The fixture builds both windows on
 * fake services, and its tests look controls up by their design names and compare role, name,
 * description, state and actions. Parameterized cases hold the expected texts for controls and
 * captions. Presses made through an interface are queued, so the tests run the event loop before
 * they look at the result. The button tests at the end need no window and create an XpBWidget of
 * their own.
 */
#include "core/PassSettings.h"
#include "platform/Cp1251.h"
#include "platform/MemoryPropertyBag.h"
#include "qt/MainWindow.h"
#include "qt/QtLocaleNumbers.h"
#include "qt/QtSysColors.h"
#include "qt/SetupDialog.h"
#include "qt/Text.h"
#include "qt/XpBAccessible.h"
#include "qt/XpBWidget.h"
#include "qt/tests/XpBEventTap.h"
#include "random/SodiumRandom.h"
#include "tests/support/FakePlatform.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>

namespace {

// Gives UTF-8, so Cyrillic text compares with the narrow literals of the case tables and reads
// properly in failure messages.
std::string S(const QString& s)
{
    return s.toStdString();
}

// Swallows clipboard writes, so a test run leaves the user's clipboard as it was.
class NoClipboard : public platform::Clipboard
{
public:
    void Clear() override { }
    void SetText(const std::u16string&) override { }
};

// Counts the clicks a listener of the button receives, apart from the widget's Qt signal.
class ClickCounter : public XpBEvents
{
public:
    int clicks = 0;
    void Click() override { ++clicks; }
};

// Every interface below iface, by the object it stands for, as a screen reader walks the tree.
void Walk(QAccessibleInterface* iface, std::map<QObject*, QAccessibleInterface*>& found)
{
    if (!iface || !iface->isValid())
        return;
    // An object already in the map ends this branch, so one reached by two paths is walked once
    // and a cycle cannot recurse forever. An interface without an object is not recorded, but its
    // children are still visited.
    if (QObject* o = iface->object())
        if (!found.emplace(o, iface).second)
            return;
    for (int i = 0; i < iface->childCount(); ++i)
        Walk(iface->child(i), found);
}

// Qt owns the returned interface and keeps it cached for the widget, so callers must not delete
// it. The result can be null.
QAccessibleInterface* Of(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w);
}

QAccessibleActionInterface* Actions(QWidget* w)
{
    QAccessibleInterface* iface = Of(w);
    // Null covers both a widget without an interface and an interface without actions, so callers
    // assert once before using the result.
    return iface ? iface->actionInterface() : nullptr;
}

// The main window after its Load, with "abc" as the character set, and a settings dialog.
class AccessibilityTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // These settings live outside the fixture and outlast a test; resetting them keeps one
        // test's values from reaching the next.
        PassSettings = PassSettingsRecord {};
        // The character file has to exist before Load is called below.
        files_.files[u"data/simbols"] = "abc\r\n";
        main_ = std::make_unique<MainWindow>(
            MainServices { files_, codePage_, messages_, events_, clipboard_,
                SodiumRandom::Instance(), clock_, numbers_ },
            colors_);
        main_->Load();
        // The dialog's string callback does nothing, since these tests look only at its controls.
        setup_ = std::make_unique<SetupDialog>(
            numbers_, [](const std::u16string&) {}, colors_);
    }

    // Designs are told apart by address, not by content: anything but the object frmMainDesign()
    // returns selects the settings dialog.
    const BuiltForm& Form(const FormDesign& design) const
    {
        return &design == &frmMainDesign() ? main_->Form() : setup_->Form();
    }
    QWidget& Window(const FormDesign& design) const
    {
        // The cast gives the conditional a common type; the two window classes are otherwise
        // unrelated operands.
        return &design == &frmMainDesign() ? static_cast<QWidget&>(*main_) : *setup_;
    }
    XpBWidget* Generate() const
    {
        return main_->Form().Get<XpBWidget>(QStringLiteral("xpGenerate"));
    }
    QString PassText() const
    {
        return main_->Form().Get<QLineEdit>(QStringLiteral("txtPass"))->text();
    }

    // The windows are declared last and so destroyed first, while the services, number formatter
    // and colors passed to them still exist. Keep new dependencies above them.
    MemoryFiles files_;
    platform::Cp1251 codePage_;
    RecordingMessages messages_;
    CountingEventLoop events_;
    NoClipboard clipboard_;
    FixedClock clock_;
    QtLocaleNumbers numbers_;
    QtSysColors colors_;
    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<SetupDialog> setup_;
};

// Looks for the controls by walking down from the window, as a screen reader does. Asking each
// widget for its interface would succeed even if the widget were missing from the tree.
TEST_F(AccessibilityTest, EveryControlIsReachableFromItsWindowWithANameAndADescription)
{
    for (const FormDesign* design : { &frmMainDesign(), &frmSetupDesign() }) {
        std::map<QObject*, QAccessibleInterface*> found;
        // The map is keyed by QObject, so a control is found at whatever depth the tree holds it.
        Walk(Of(&Window(*design)), found);
        for (const ControlDesign& c : design->Controls) {
            const std::string name = S(ToQString(c.Name));
            QWidget* w = Form(*design).Control(ToQString(c.Name));
            // This and the next assertion stop the test, because the lines after them use the
            // pointer and the iterator. The name checks only record a failure and let the loop go
            // on to the remaining controls.
            ASSERT_NE(w, nullptr) << name;
            auto it = found.find(w);
            ASSERT_NE(it, found.end()) << name << " is not in the tree of its window";
            EXPECT_FALSE(it->second->text(QAccessible::Name).isEmpty()) << name;
            EXPECT_FALSE(it->second->text(QAccessible::Description).isEmpty()) << name;
        }
    }
}

// One control with the exact texts expected of it. The form "frmMain" selects the main window and
// any other value the settings dialog, so a misspelt form shows up as a control looked up in the
// wrong window.
struct ControlCase
{
    const char* form;
    const char* control;
    QAccessible::Role role;
    const char* name;
    const char* description;
};

// GoogleTest finds this overload by the argument's type; without it a failing case would be
// printed as raw bytes.
void PrintTo(const ControlCase& c, std::ostream* os)
{
    *os << c.form << "." << c.control;
}

class AccessibleControlTest : public AccessibilityTest,
                              public testing::WithParamInterface<ControlCase>
{ };

// Names come from the design where it gives one, else from the caption; descriptions from the
// design, else from the tooltip.
TEST_P(AccessibleControlTest, HasItsRoleNameAndDescription)
{
    const ControlCase& c = GetParam();
    const FormDesign& design
        = std::string(c.form) == "frmMain" ? frmMainDesign() : frmSetupDesign();
    // The control names are plain ASCII, so Latin-1 is enough here, while the expected texts are
    // compared as UTF-8.
    QAccessibleInterface* iface = Of(Form(design).Control(QString::fromLatin1(c.control)));
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), c.role);
    EXPECT_EQ(S(iface->text(QAccessible::Name)), c.name);
    EXPECT_EQ(S(iface->text(QAccessible::Description)), c.description);
}

// The rows include a label and the field beside it: Label2 is read with its colon, txtNPass
// without it, and both share one description.
INSTANTIATE_TEST_SUITE_P(Controls, AccessibleControlTest,
    testing::Values(ControlCase { "frmMain", "xpGenerate", QAccessible::Button, "Генерировать",
                        "Создать пароли по текущим настройкам" },
        ControlCase { "frmMain", "txtPass", QAccessible::EditableText, "Пароль",
            "Последний созданный пароль, только для чтения" },
        ControlCase { "frmMain", "lstPass", QAccessible::List, "Список паролей",
            "Пароли, добавленные в список" },
        ControlCase { "frmMain", "fr1", QAccessible::Grouping, "Создание пароля",
            "Кнопка генерации, новый пароль и его перенос в список" },
        ControlCase { "frmSetup", "fr2", QAccessible::Grouping,
            "Набор символов, используемых для генерации пароля",
            "Символы, из которых составляется пароль" },
        ControlCase { "frmSetup", "Label2", QAccessible::StaticText,
            "Кол-во паролей:", "count of passwords" },
        ControlCase { "frmSetup", "txtNPass", QAccessible::EditableText, "Кол-во паролей",
            "count of passwords" },
        ControlCase { "frmSetup", "txtLenPass", QAccessible::EditableText,
            "Кол-во символов в пароле", "count of simbol in password" },
        ControlCase { "frmSetup", "txtSim", QAccessible::EditableText,
            "Набор символов, используемых для генерации пароля", "simbols" },
        ControlCase {
            "frmSetup", "txtIskl", QAccessible::EditableText, "Запрещенные символы", "excluds" },
        ControlCase {
            "frmSetup", "XpB1", QAccessible::Button, "OK", "Сохранить настройки и закрыть окно" }),
    [](const testing::TestParamInfo<ControlCase>& info) {
        // Builds names such as frmMain_xpGenerate. GoogleTest accepts only letters, digits and
        // underscores here and needs each name to be unique, so a control may appear in one row
        // only.
        return std::string(info.param.form) + "_" + info.param.control;
    });

// The info label is read as its line, and described by the strength the window puts in its
// tooltip, also after the tooltip changes.
TEST_F(AccessibilityTest, InfoLabelIsDescribedByTheStrengthInItsTooltip)
{
    auto* info = main_->Form().Get<QLabel>(QStringLiteral("lbInfo"));
    QAccessibleInterface* iface = Of(info);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), info->text());
    EXPECT_TRUE(info->toolTip().startsWith(QStringLiteral("Стойкость пароля")));
    EXPECT_EQ(iface->text(QAccessible::Description), info->toolTip());

    // The interface obtained before the change is asked again, so a description stored when it was
    // created would fail here.
    main_->SetInfoTip(u"Стойкость пароля: 0 бит");
    EXPECT_EQ(iface->text(QAccessible::Description), QStringLiteral("Стойкость пароля: 0 бит"));
}

// Follows a press from the accessibility action to the text in the password field.
TEST_F(AccessibilityTest, PressingGenerateThroughItsInterfaceGenerates)
{
    QAccessibleActionInterface* actions = Actions(Generate());
    ASSERT_NE(actions, nullptr);
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    // With the field known to be empty, text found later can only come from the press.
    ASSERT_TRUE(PassText().isEmpty());

    // Queued: the request returns before the click runs, so a modal dialog cannot hold it.
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Still empty right after the call, which shows that the click did not run inside doAction.
    // Only the event loop below delivers it.
    EXPECT_TRUE(PassText().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(PassText().size(), 6);
}

// The window itself, the root from which the tree is walked, must report the Window role.
TEST_F(AccessibilityTest, MainWindowIsAFrame)
{
    EXPECT_EQ(Of(main_.get())->role(), QAccessible::Window);
}

TEST_F(AccessibilityTest, DisabledButtonIsUnavailableAndItsPressDoesNothing)
{
    // Disables through the button's own property, not QWidget::setEnabled, so the test also covers
    // the way from the button to the widget state that the interface reports.
    Generate()->Button().SetEnabledCtrl(False);
    EXPECT_TRUE(Of(Generate())->state().disabled);
    QAccessibleActionInterface* actions = Actions(Generate());
    ASSERT_NE(actions, nullptr);
    EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // The action is requested although it is no longer listed, as a client holding an older list
    // might do. The events are processed before the check, since a queued press would otherwise go
    // unnoticed.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_TRUE(PassText().isEmpty());
}

TEST_F(AccessibilityTest, ButtonStatesFollowFocusAndPress)
{
    main_->show();
    main_->activateWindow();
    // Keyboard focus counts only in the active window, so the focused state below cannot be tested
    // before activation. The wait fails the test on a platform that never activates the window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));
    QAccessibleInterface* iface = Of(Generate());
    EXPECT_TRUE(iface->state().focusable);
    EXPECT_FALSE(iface->state().focused);
    EXPECT_FALSE(iface->state().disabled);

    Generate()->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(iface->state().focused);
    std::int16_t space = 32;
    std::int16_t shift = 0;
    // Space is handed straight to the button, without a Qt key event, so only the link from its
    // pressed state to the interface is tested. Key down presses and key up releases, and the same
    // interface must show both.
    Generate()->Button().KeyDown(space, shift);
    EXPECT_TRUE(iface->state().pressed);
    Generate()->Button().KeyUp(space, shift);
    EXPECT_FALSE(iface->state().pressed);
    main_->hide();
}

// A stored caption, the text it is drawn as and the access key it yields; name becomes the suffix
// of the test's name.
struct CaptionCase
{
    const char* name;
    std::u16string caption;
    const char* shown;
    const char* accessKey; // empty: none
};

void PrintTo(const CaptionCase& c, std::ostream* os)
{
    *os << c.name;
}

class AccessibleCaptionTest : public testing::TestWithParam<CaptionCase>
{ };

// The name is the caption as drawn; the access key is the one the button really answers to.
TEST_P(AccessibleCaptionTest, NameIsTheShownCaptionAndTheKeyItsAccessKey)
{
    // The caption reaches the button through a property bag, the same route a stored instance
    // takes, so the access key is set by the button itself and not by the test.
    const CaptionCase& c = GetParam();
    XpBWidget button(QStringLiteral("xpAdd"));
    platform::MemoryPropertyBag bag { { u"caption", c.caption } };
    button.ReadProperties(bag);
    QAccessibleInterface* iface = Of(&button);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_EQ(S(iface->text(QAccessible::Name)), c.shown);
    EXPECT_EQ(S(iface->text(QAccessible::Accelerator)), c.accessKey);
    // The key is published in two places, as the accelerator text and as a binding of the press
    // action, and both must agree. Joining the list makes an unexpected second binding fail too.
    const QStringList bindings
        = iface->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(S(bindings.join(QLatin1StringView(", "))), c.accessKey);
}

// A doubled ampersand is shown as one, and a single one marks the next character. So "&&&x" is
// shown as "&x": the first two make the sign and the third marks x, giving Alt+X. A mark with
// nothing after it is dropped, a line break is read as a space, and the key is given in upper
// case.
INSTANTIATE_TEST_SUITE_P(Captions, AccessibleCaptionTest,
    testing::Values(CaptionCase { "Marked", u"&Добавить", "Добавить", "Alt+Д" },
        CaptionCase { "Plain", u"OK", "OK", "" },
        CaptionCase { "DoubledAmpersand", u"A&&B", "A&B", "" },
        CaptionCase { "MarkAfterDoubled", u"&&&x", "&x", "Alt+X" },
        CaptionCase { "TrailingMark", u"Конец&", "Конец", "" },
        CaptionCase { "TwoLines", u"Две\r\n&строки", "Две строки", "Alt+С" },
        CaptionCase { "Empty", u"", "", "" }),
    [](const testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.name); });

TEST(AccessibleButton, ExplicitNameWinsOverTheCaption)
{
    XpBWidget button(QStringLiteral("xpAdd"));
    platform::MemoryPropertyBag bag { { u"caption", std::u16string(u"&Добавить") } };
    button.ReadProperties(bag);
    // Set after the caption is in place, so both sources of a name exist and the test shows which
    // one is used.
    button.setAccessibleName(QStringLiteral("Добавить пароль"));
    EXPECT_EQ(Of(&button)->text(QAccessible::Name), QStringLiteral("Добавить пароль"));
}

// The press is the button's own click: it reaches every listener, not only the Qt signal.
TEST(AccessibleButton, PressReachesTheButtonsListeners)
{
    XpBWidget button(QStringLiteral("xpAdd"));
    platform::MemoryPropertyBag bag { { u"caption", std::u16string(u"Добавить") } };
    button.ReadProperties(bag);
    ClickCounter listener;
    // Declared after the button and the listener, so it is destroyed before either of them.
    const XpBEventTap tap(button, listener);
    QSignalSpy clicks(&button, &XpBWidget::Click);

    Of(&button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    // Exactly one on each side: the signal still fires while the tap is attached, and neither path
    // sees the click twice.
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(listener.clicks, 1);
}

} // namespace
