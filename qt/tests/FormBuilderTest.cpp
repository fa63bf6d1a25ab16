/*
 * Builds the two windows from their designs and compares the widgets with what the designs ask
 * for: geometry, stacking, colours, fonts, tool tips, field settings, tab order and button
 * properties. The fixture's tests share one pair of windows per suite, so a change that a test
 * makes to a widget is still there for the next one. The parameterised suites inherit the fixture
 * and look widgets up by form and control name. The last test builds a dialog of its own, because
 * it needs handlers, which the shared windows lack. The pixel figures hold at 96 dpi, which the
 * first test checks.
 */
#include "qt/FormBuilder.h"
#include "platform/ClassicSysColors.h"
#include "platform/ColorValue.h"
#include "qt/ListBox.h"
#include "qt/LongLineEdit.h"
#include "qt/Text.h"

#include "qt/DesignColor.h"
#include "qt/Fonts.h"
#include "qt/QtSysColors.h"
#include "qt/ShapeWidget.h"
#include "qt/XpBWidget.h"
#include "xpbutton/Colors.h"

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One window of each design, built once for the whole suite.
class FormBuilderTest : public testing::Test
{
protected:
    // GoogleTest runs this once per suite, and each parameterised fixture below is a suite of its
    // own, so the windows are built afresh for each and SetUpFonts has to bear being called again.
    // It goes before the builds so that the controls get their fonts with the substitutions in
    // place.
    static void SetUpTestSuite()
    {
        SetUpFonts();
        main_ = new QWidget;
        // The builder is a temporary, gone after this statement, while the colours it is given are
        // static and outlive both windows.
        mainForm_ = new BuiltForm(FormBuilder(colors_).Build(frmMainDesign(), *main_, clicks_));
        setup_ = new QDialog;
        setupForm_ = new BuiltForm(FormBuilder(colors_).Build(frmSetupDesign(), *setup_, {}));
    }
    static void TearDownTestSuite()
    {
        // The forms go before the windows, so that no form is left handing out pointers to widgets
        // deleted with their window.
        delete mainForm_;
        delete setupForm_;
        delete main_;
        delete setup_;
    }

    // Any name other than "frmMain" selects the dialog; an unknown one raises no error.
    static const BuiltForm& Form(const std::string& name)
    {
        return name == "frmMain" ? *mainForm_ : *setupForm_;
    }
    static QWidget& Window(const std::string& name) { return name == "frmMain" ? *main_ : *setup_; }

    static QtSysColors colors_;
    // Never filled in, so the shared windows are built without handlers.
    static FormHandlers clicks_;
    static QWidget* main_;
    static QDialog* setup_;
    static BuiltForm* mainForm_;
    static BuiltForm* setupForm_;
};
// Constructed before main runs, thus before an application object created there exists.
QtSysColors FormBuilderTest::colors_;
FormHandlers FormBuilderTest::clicks_;
QWidget* FormBuilderTest::main_ = nullptr;
QDialog* FormBuilderTest::setup_ = nullptr;
BuiltForm* FormBuilderTest::mainForm_ = nullptr;
BuiltForm* FormBuilderTest::setupForm_ = nullptr;

// At 1440 twips to the inch, 96 dpi gives 1440 / 96 = 15. A failure here does not stop the other
// tests, but it explains why their figures are off.
TEST_F(FormBuilderTest, ScreenReportsNinetySixDpi)
{
    // Every pixel figure below assumes 15 twips a pixel.
    ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInchX(), 96);
    ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 96);
}

TEST_F(FormBuilderTest, WindowsHaveFixedInnerSizesAndNoMaximiseBox)
{
    for (auto [name, size] :
        { std::pair { "frmMain", QSize(522, 423) }, std::pair { "frmSetup", QSize(420, 267) } }) {
        QWidget& w = Window(name);
        EXPECT_EQ(w.size(), size) << name;
        // Equal minimum and maximum sizes are what keeps the user from resizing the window; the
        // right current size alone would not.
        EXPECT_EQ(w.minimumSize(), size) << name;
        EXPECT_EQ(w.maximumSize(), size) << name;
        const Qt::WindowFlags f = w.windowFlags();
        EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint) << name;
        EXPECT_TRUE(f & Qt::WindowMinimizeButtonHint) << name;
        EXPECT_TRUE(f & Qt::WindowCloseButtonHint) << name;
    }
    EXPECT_EQ(main_->windowTitle(), QStringLiteral("Генератор"));
    EXPECT_EQ(setup_->windowTitle(), QStringLiteral("Настройки"));
    EXPECT_FALSE(main_->windowIcon().isNull());
    EXPECT_FALSE(setup_->windowIcon().isNull());
}

// Pixels are twips * dpi / 1440, rounded to the nearest whole number: 1050 twips at 120 dpi make
// 87.5 and give 88, while at 96 dpi 7 twips make 0.47 and give 0, and 8 make 0.53 and give 1.
TEST(FormBuilderConversionTest, TwipsFollowTheLogicalResolution)
{
    struct Case
    {
        int twips;
        double dpi;
        int pixels;
    };
    for (Case c : { Case { 7830, 96, 522 }, Case { 6345, 96, 423 }, Case { 15, 96, 1 },
             Case { 7830, 144, 783 }, Case { 1050, 120, 88 }, Case { 0, 96, 0 }, Case { 7, 96, 0 },
             Case { 8, 96, 1 } })
        EXPECT_EQ(FormBuilder::TwipsToPixels(c.twips, c.dpi), c.pixels)
            << c.twips << " at " << c.dpi;
}

struct RectCase
{
    const char* form;
    const char* name;
    const char* parent; // the window's object name, or the frame's
    // In pixels, relative to the parent and not to the window: xpGenerate's (77, 16) counts from
    // the corner of fr1, itself at (1, 333), which puts the button at (78, 349) in the window.
    QRect rect;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in testing::Test a second
// time beside the one from FormBuilderTest.
class FormBuilderRectTest : public FormBuilderTest, public testing::WithParamInterface<RectCase>
{ };

TEST_P(FormBuilderRectTest, ControlSitsAtItsDesignPlace)
{
    const RectCase& c = GetParam();
    QWidget* w = Form(c.form).Control(QString::fromLatin1(c.name));
    // ASSERT ends the test here, since the lines below dereference the pointer.
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->parentWidget(), nullptr);
    EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(c.parent));
    EXPECT_EQ(w->geometry(), c.rect);
}

INSTANTIATE_TEST_SUITE_P(Controls, FormBuilderRectTest,
    testing::Values(RectCase { "frmMain", "xpSetup", "frmMain", QRect(1, 0, 70, 55) },
        RectCase { "frmMain", "xpExit", "frmMain", QRect(451, 0, 70, 55) },
        RectCase { "frmMain", "lstPass", "frmMain", QRect(1, 55, 521, 242) },
        RectCase { "frmMain", "fr1", "frmMain", QRect(1, 333, 521, 86) },
        RectCase { "frmMain", "xpGenerate", "fr1", QRect(77, 16, 368, 26) },
        RectCase { "frmMain", "txtPass", "fr1", QRect(8, 52, 407, 22) },
        RectCase { "frmMain", "xpAdd", "fr1", QRect(424, 49, 87, 26) },
        RectCase { "frmMain", "xpPCopy", "frmMain", QRect(325, 303, 98, 27) },
        RectCase { "frmMain", "Shape1", "frmMain", QRect(86, 15, 353, 22) },
        RectCase { "frmMain", "Shape2", "frmMain", QRect(86, 19, 23, 16) },
        RectCase { "frmSetup", "txtLenPass", "fr3", QRect(147, 20, 36, 21) },
        RectCase { "frmSetup", "txtNPass", "fr3", QRect(341, 20, 36, 21) },
        RectCase { "frmSetup", "txtSim", "fr2", QRect(7, 16, 400, 89) },
        RectCase { "frmSetup", "txtIskl", "fr4", QRect(7, 17, 400, 24) },
        RectCase { "frmSetup", "fr4", "frmSetup", QRect(3, 178, 414, 49) },
        RectCase { "frmSetup", "XpB1", "frmSetup", QRect(332, 234, 75, 28) }),
    [](const testing::TestParamInfo<RectCase>& info) {
        // Control names are unique only within a form (Label1 is in both), so the form's name goes
        // in front.
        return std::string(info.param.form) + "_" + info.param.name;
    });

TEST_F(FormBuilderTest, LabelsSizeThemselvesAndAreTransparent)
{
    for (auto [form, name] : { std::pair { "frmMain", "Label1" }, std::pair { "frmMain", "lbInfo" },
             std::pair { "frmSetup", "Label1" }, std::pair { "frmSetup", "Label2" } }) {
        auto* label = Form(form).Get<QLabel>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->size(), label->sizeHint()) << name;
        EXPECT_FALSE(label->autoFillBackground()) << name;
    }
    auto* info = mainForm_->Get<QLabel>(QStringLiteral("lbInfo"));
    EXPECT_EQ(info->pos(), QPoint(108, 19));
    EXPECT_EQ(info->text(), QStringLiteral("info"));
    // The "i" is in the highlight colour, the classic one where the scheme's reads too faintly on
    // the fixed grey circle (Qt's light highlight: 2.0:1); the dialog's labels keep the window
    // text colour even inside a frame whose caption is in the highlight colour.
    const QColor highlight
        = DesignColor(platform::SysColor(platform::SysIndex::Highlight), colors_);
    // Expected without a condition, unlike the frame captions below: it holds where the scheme's
    // highlight is too faint on the grey, or is the classic colour anyway.
    EXPECT_EQ(mainForm_->Control(QStringLiteral("Label1"))->palette().color(QPalette::WindowText),
        DesignColor(platform::SysColor(platform::SysIndex::Highlight),
            platform::ClassicSysColors::Instance()));
    // A scheme whose highlight reads too faintly on the dialog's face (Wine's) has it
    // moved until it reads; the dialog's font is bold.
    const QColor face = setup_->palette().color(QPalette::Window);
    // Contrast of an ink with the dialog's background. ContrastRatio takes packed colours, so red,
    // green and blue go through Rgb and the alpha is dropped.
    const auto contrast = [&face](const QColor& ink) {
        return ContrastRatio(platform::Rgb(ink.red(), ink.green(), ink.blue()),
            platform::Rgb(face.red(), face.green(), face.blue()));
    };
    for (const char* frame : { "fr2", "fr3", "fr4" }) {
        const QColor caption = setupForm_->Control(QString::fromLatin1(frame))
                                   ->palette()
                                   .color(QPalette::WindowText);
        // A highlight that reads well enough must be used exactly as it is. Otherwise only the
        // least contrast is demanded and the colour is left open, as it depends on the scheme how
        // far the highlight has to move.
        if (contrast(highlight) >= BoldTextContrast)
            EXPECT_EQ(caption, highlight) << frame;
        else
            EXPECT_GE(contrast(caption), BoldTextContrast) << frame;
    }
    // Qt hands a parent's palette down to its children, so a label in a frame would take on the
    // caption's colour unless it is given one of its own.
    for (const char* label : { "Label1", "Label2" })
        EXPECT_EQ(
            setupForm_->Control(QString::fromLatin1(label))->palette().color(QPalette::WindowText),
            DesignColor(platform::SysColor(platform::SysIndex::WindowText), colors_));
    EXPECT_TRUE(mainForm_->Get<QGroupBox>(QStringLiteral("fr1"))->title().isEmpty());
}

TEST_F(FormBuilderTest, DrawnElementsStackBelowWindowedControls)
{
    // Qt keeps siblings in stacking order, the last child on top, so a widget's position in this
    // list is its depth. Children that are not widgets are left out.
    std::vector<QString> order;
    for (QObject* child : main_->children())
        if (auto* w = qobject_cast<QWidget*>(child))
            order.push_back(w->objectName());
    auto at = [&](const char* name) {
        return std::find(order.begin(), order.end(), QString::fromLatin1(name)) - order.begin();
    };
    // From the back: the strip, its text, the circle, and the letter on the circle.
    EXPECT_LT(at("Shape1"), at("lbInfo"));
    EXPECT_LT(at("lbInfo"), at("Shape2"));
    EXPECT_LT(at("Shape2"), at("Label1"));
    // Lying above Label1 is enough, as the chain before has already put the other drawn elements
    // below it.
    for (const char* windowed : { "xpSetup", "xpExit", "lstPass", "xpPCopy", "xpPDelete", "fr1" })
        EXPECT_LT(at("Label1"), at(windowed)) << windowed;
    EXPECT_EQ(mainForm_->Get<ShapeWidget>(QStringLiteral("Shape2"))->ShapeKind(),
        ShapeWidget::Kind::Circle);
}

TEST_F(FormBuilderTest, ShapesPaintStripBorderAndCircle)
{
    // Each shape is rendered at its own position into an image of the window's size, so the pixels
    // below are read in window coordinates. Shape1 goes first and the circle is painted over it.
    // Without DrawWindowBackground among the flags, a shape leaves alone what it does not paint
    // itself.
    QImage image(main_->size(), QImage::Format_RGB32);
    // On black, a spot that no shape has painted cannot pass for the strip's yellow or the
    // circle's grey.
    image.fill(Qt::black);
    for (const char* name : { "Shape1", "Shape2" }) {
        QWidget* shape = mainForm_->Control(QString::fromLatin1(name));
        shape->render(&image, shape->pos(), QRegion(), QWidget::DrawChildren);
    }
    const QColor border
        = DesignColor(platform::SysColor(platform::SysIndex::InactiveCaption), colors_);
    // Shape1 covers x from 86 to 438 (86 + 353 - 1) and y from 15 to 36 (15 + 22 - 1), so these
    // four points lie on the outermost pixels of its four sides.
    EXPECT_EQ(image.pixelColor(86, 25), border); // left edge of the strip
    EXPECT_EQ(image.pixelColor(438, 25), border);
    EXPECT_EQ(image.pixelColor(200, 15), border);
    EXPECT_EQ(image.pixelColor(200, 36), border);
    EXPECT_EQ(image.pixelColor(200, 25), QColor(255, 255, 192));
    // Shape2's box is x 86 to 108 and y 19 to 34. The circle fills its middle, and near the
    // corners the strip must still show through.
    EXPECT_EQ(image.pixelColor(97, 27), QColor(192, 192, 192)); // the circle's centre
    EXPECT_EQ(image.pixelColor(87, 20), QColor(255, 255, 192)); // its box's corner
    EXPECT_EQ(image.pixelColor(107, 34), QColor(255, 255, 192));
}

struct FontCase
{
    const char* form;
    // Empty for the window itself.
    const char* name;
    // The face the design names, which need not be the one the widget gets: the test puts it
    // through InstalledFamily first.
    const char* family;
    double points;
    bool bold;
};

class FormBuilderFontTest : public FormBuilderTest, public testing::WithParamInterface<FontCase>
{ };

TEST_P(FormBuilderFontTest, ControlAsksForItsDesignFont)
{
    const FontCase& c = GetParam();
    QWidget* w = c.name[0] ? Form(c.form).Control(QString::fromLatin1(c.name)) : &Window(c.form);
    ASSERT_NE(w, nullptr);
    // The face as installed, or its stand-in: a missing face would cost a fallback search.
    EXPECT_EQ(w->font().family(),
        InstalledFamily(QString::fromLatin1(c.family), QFontDatabase::families()));
    // Compared with its fraction; pointSize() gives whole numbers and would lose the quarter of
    // 8.25.
    EXPECT_DOUBLE_EQ(w->font().pointSizeF(), c.points);
    EXPECT_EQ(w->font().bold(), c.bold);
    EXPECT_FALSE(w->font().italic());
}

// The dialog is bold but its Label2 is not, so a control's own weight has to win over the one Qt
// would hand down from the parent.
INSTANTIATE_TEST_SUITE_P(Controls, FormBuilderFontTest,
    testing::Values(FontCase { "frmMain", "", "Tahoma", 8.25, false },
        FontCase { "frmSetup", "", "Tahoma", 8.25, true },
        FontCase { "frmMain", "Label1", "Courier", 9.75, true },
        FontCase { "frmMain", "lbInfo", "Tahoma", 8.25, true },
        FontCase { "frmMain", "lstPass", "Verdana", 9, true },
        FontCase { "frmMain", "txtPass", "Verdana", 9.75, true },
        FontCase { "frmMain", "fr1", "MS Sans Serif", 8.25, false },
        FontCase { "frmSetup", "fr2", "Tahoma", 8.25, true },
        FontCase { "frmSetup", "Label2", "Tahoma", 8.25, false },
        FontCase { "frmSetup", "txtSim", "Verdana", 9.75, true }),
    [](const testing::TestParamInfo<FontCase>& info) {
        // The window cases have no control name, so they get a word in its place; the form's name
        // keeps the two apart.
        return std::string(info.param.form) + "_"
            + (info.param.name[0] ? info.param.name : "window");
    });

// Tips are compared to the letter, spelling included. Label1 shares its tip with txtLenPass, and
// Label2 with txtNPass.
TEST_F(FormBuilderTest, ToolTipsOfTheDialogFields)
{
    for (auto [name, tip] : { std::pair { "Label1", "count of simbol in password" },
             std::pair { "txtLenPass", "count of simbol in password" },
             std::pair { "Label2", "count of passwords" },
             std::pair { "txtNPass", "count of passwords" }, std::pair { "txtSim", "simbols" },
             std::pair { "txtIskl", "excluds" } })
        EXPECT_EQ(
            setupForm_->Control(QString::fromLatin1(name))->toolTip(), QString::fromLatin1(tip))
            << name;
    EXPECT_TRUE(setupForm_->Control(QStringLiteral("XpB1"))->toolTip().isEmpty());
    EXPECT_TRUE(mainForm_->Control(QStringLiteral("lstPass"))->toolTip().isEmpty());
}

TEST_F(FormBuilderTest, FieldSettings)
{
    auto* pass = mainForm_->Get<QLineEdit>(QStringLiteral("txtPass"));
    EXPECT_TRUE(pass->isReadOnly());
    // alignment() holds the vertical bits as well, so they are masked out before comparing.
    EXPECT_EQ(pass->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    auto* list = mainForm_->Get<ListBox>(QStringLiteral("lstPass"));
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(list->palette().color(QPalette::Text), QColor(0x40, 0x40, 0x40));
    for (const char* name : { "txtLenPass", "txtNPass" }) {
        auto* edit = setupForm_->Get<QLineEdit>(QString::fromLatin1(name));
        EXPECT_EQ(edit->maxLength(), 3);
        EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
    // This text comes from the build alone; no settings are loaded in these tests.
    EXPECT_EQ(setupForm_->Get<QLineEdit>(QStringLiteral("txtNPass"))->text(), QStringLiteral("1"));
    auto* sim = setupForm_->Get<QPlainTextEdit>(QStringLiteral("txtSim"));
    ASSERT_NE(sim, nullptr);
    EXPECT_EQ(sim->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(sim->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Wrapping makes up for the missing horizontal scroll bar: a line wider than the field goes on
    // below.
    EXPECT_EQ(sim->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    auto* iskl = setupForm_->Get<LongLineEdit>(QStringLiteral("txtIskl"));
    ASSERT_NE(iskl, nullptr);
    // No limit: a long set of excluded characters stays whole.
    const QString longText(40000, QLatin1Char('x'));
    // A plain QLineEdit holds 32,767 characters by default and would cut these 40,000.
    iskl->setText(longText);
    EXPECT_EQ(iskl->text(), longText);
    // Empties the field again, as the dialog is shared with the suite's other tests.
    iskl->setText(QString());
}

// Tab walks the controls in their design order and comes back to the first.
void ExpectTabWalk(QWidget& window, const BuiltForm& form, const std::vector<const char*>& names)
{
    // The window has to be shown and active before the walk, since focusWidget() gives null while
    // no window of the application has the focus.
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The names must be the complete order, as their number decides where the walk wraps. There
    // must be at least one, for front() and for the modulo below.
    ASSERT_EQ(form.FocusOrder().size(), names.size());
    form.FocusOrder().front()->setFocus();
    // One step more than there are names: with eight names, step 8 expects names[0] again, which
    // proves that Tab on the last control leads back to the first.
    for (std::size_t i = 0; i <= names.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->objectName(), QString::fromLatin1(names[i % names.size()]))
            << "step " << i;
        // The key goes to the focused widget itself, so a control that keeps Tab for its own use
        // would hold up the walk.
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    window.hide();
}

TEST_F(FormBuilderTest, TabWalksTheMainWindowInTabIndexOrder)
{
    // txtPass, xpAdd and xpGenerate sit inside fr1 and the others do not, so this order enters and
    // leaves the frame and cannot come from finishing one parent before the next.
    ExpectTabWalk(*main_, *mainForm_,
        { "txtPass", "xpSetup", "xpExit", "lstPass", "xpPDelete", "xpPCopy", "xpAdd",
            "xpGenerate" });
}

TEST_F(FormBuilderTest, TabWalksTheDialogInTabIndexOrder)
{
    // txtSim is a QPlainTextEdit, which by default takes Tab as text, so the walk gets past it
    // only if it is set to let Tab move the focus.
    ExpectTabWalk(*setup_, *setupForm_, { "txtLenPass", "txtIskl", "txtSim", "txtNPass", "XpB1" });
}

TEST_F(FormBuilderTest, FramesLabelsAndShapesNeverTakeTheFocus)
{
    for (const FormDesign* design : { &frmMainDesign(), &frmSetupDesign() }) {
        // Designs are told apart by address, so frmMainDesign() has to return the same object on
        // each call.
        const BuiltForm& form = design == &frmMainDesign() ? *mainForm_ : *setupForm_;
        for (const ControlDesign& c : design->Controls) {
            QWidget* w = form.Control(ToQString(c.Name));
            const bool drawn = c.Kind == ControlKind::Frame || c.Kind == ControlKind::Label
                || c.Kind == ControlKind::Shape;
            // Comparing the two conditions checks both directions: a drawn control must refuse the
            // focus, and any other must accept it in some way.
            EXPECT_EQ(w->focusPolicy() == Qt::NoFocus, drawn) << ToQString(c.Name).toStdString();
        }
    }
}

struct ButtonCase
{
    const char* form;
    const char* name;
    // In UTF-8, unlike the control names, as most captions are Cyrillic; fromLatin1 would make a
    // character of each byte.
    const char* caption;
    std::int32_t picturePosition;
    // One figure for width and height, as the pictures are square.
    std::int32_t pictureSize;
    std::int32_t maskColor;
};

class FormBuilderButtonTest : public FormBuilderTest, public testing::WithParamInterface<ButtonCase>
{ };

TEST_P(FormBuilderButtonTest, ButtonReadItsStoredSet)
{
    const ButtonCase& c = GetParam();
    auto* widget = Form(c.form).Get<XpBWidget>(QString::fromLatin1(c.name));
    ASSERT_NE(widget, nullptr);
    const XpB& b = widget->Button();
    EXPECT_EQ(b.Caption(), ToU16(QString::fromUtf8(c.caption)));
    EXPECT_EQ(b.ButtonStyle(), 0);
    EXPECT_EQ(b.PicturePosition(), c.picturePosition);
    EXPECT_EQ(b.Fields().PictureWidth, c.pictureSize);
    EXPECT_EQ(b.Fields().PictureHeight, c.pictureSize);
    // Checked as a stored value, even though UseMaskColor is off.
    EXPECT_EQ(b.MaskColor(), c.maskColor);
    EXPECT_EQ(b.ShowFocusRect(), False);
    EXPECT_EQ(b.XPDefaultColors(), False);
    EXPECT_EQ(b.XPColor_Pressed(), 0);
    EXPECT_EQ(b.XPColor_Hover(), 0);
    EXPECT_EQ(b.UseMaskColor(), False);
    EXPECT_EQ(b.EnabledCtrl(), True);
    ASSERT_NE(b.Picture(), nullptr);
    EXPECT_EQ(b.Picture()->Type, platform::Picture::Icon);
    // The size must agree in two places, the button's own fields above and the picture it holds.
    EXPECT_EQ(b.Picture()->Width, c.pictureSize);
}

// The control's name alone serves as the test name, as none of the seven occurs twice.
INSTANTIATE_TEST_SUITE_P(AllSeven, FormBuilderButtonTest,
    testing::Values(ButtonCase { "frmMain", "xpSetup", "Установки", 0, 24, 0x00FF00FF },
        ButtonCase { "frmMain", "xpExit", "Выход", 0, 24, 0x00FF00FF },
        ButtonCase { "frmMain", "xpGenerate", "Генерировать", 1, 16, 0 },
        ButtonCase { "frmMain", "xpAdd", "Добавить", 1, 16, 0 },
        ButtonCase { "frmMain", "xpPDelete", "Удалить", 1, 16, 0 },
        ButtonCase { "frmMain", "xpPCopy", "Копировать", 1, 16, 0 },
        ButtonCase { "frmSetup", "XpB1", "OK", 1, 16, 0 }),
    [](const testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

TEST(FormBuilderWiringTest, ClickAndChangeReachTheirHandlers)
{
    QtSysColors colors;
    // The handlers keep a reference to this list, so it is declared before the dialog and thus
    // destroyed after it.
    std::vector<QString> calls;
    FormHandlers handlers;
    for (const char* name : { "XpB1" })
        handlers.Click[QString::fromLatin1(name)]
            = [&calls, name] { calls.push_back(QString::fromLatin1(name)); };
    for (const char* name : { "txtLenPass", "txtSim" })
        handlers.Change[QString::fromLatin1(name)]
            = [&calls, name] { calls.push_back(QString::fromLatin1(name)); };
    QDialog dialog;
    // Building also fills in the design's texts, such as the "1" of txtNPass, and that must not
    // count as a change by the user.
    BuiltForm form = FormBuilder(colors).Build(frmSetupDesign(), dialog, handlers);
    EXPECT_TRUE(calls.empty()) << "building must not raise change notifications";

    // setText is a change made by the program, for which QLineEdit sends textChanged but not
    // textEdited; the Change handler has to hear of it.
    form.Get<QLineEdit>(QStringLiteral("txtLenPass"))->setText(QStringLiteral("12"));
    form.Get<QLineEdit>(QStringLiteral("txtNPass"))->setText(QStringLiteral("12")); // no handler
    form.Get<QPlainTextEdit>(QStringLiteral("txtSim"))->setPlainText(QStringLiteral("ab"));
    emit form.Get<XpBWidget>(QStringLiteral("XpB1"))->Click();
    // Exact equality also shows that each action was reported once and in order, and that the
    // change to txtNPass reached no other control's handler.
    EXPECT_EQ(calls, (std::vector<QString> { "txtLenPass", "txtSim", "XpB1" }));
}

} // namespace
