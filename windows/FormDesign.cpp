/*
 * Builds the fixed designs of the two windows as plain data: size, caption, font, icon and a list
 * of controls measured in twips. MakeMain and MakeSetup fill records through Button and Control,
 * then set the fields in which a control differs. Describe adds the accessible texts last, because
 * it finds controls by name among those already in the list. Each finished design is built once,
 * on the first call of its accessor, and shared read-only from then on.
 */
#include "windows/FormDesign.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace {

using platform::SysColor;
namespace SysIndex = platform::SysIndex;

constexpr std::int32_t InactiveCaption = SysColor(SysIndex::InactiveCaption);
constexpr std::int32_t WindowBackground = SysColor(SysIndex::Window);
constexpr std::int32_t WindowText = SysColor(SysIndex::WindowText);
constexpr std::int32_t AppWorkspace = SysColor(SysIndex::AppWorkspace);
constexpr std::int32_t Highlight = SysColor(SysIndex::Highlight);

// The fonts of both windows and their controls are made here and so share one charset.
FontDesign Font(std::u16string face, double points, bool bold)
{
    return FontDesign { std::move(face), points, bold, 204 };
}

// The stored set of one button. A picture position or mask colour left empty is not stored,
// so the control's default applies.
std::vector<StoredProperty> ButtonSet(const std::u16string& caption,
    std::optional<std::int32_t> picturePosition, std::int32_t pictureSize,
    std::optional<std::int32_t> maskColor, const TwipsRect& r)
{
    // The extents repeat the rectangle's size in HiMetric: 1050 by 825 twips give 1852 by 1455.
    std::vector<StoredProperty> set {
        { u"_extentx", TwipsToHiMetric(r.Width) },
        { u"_extenty", TwipsToHiMetric(r.Height) },
        { u"caption", caption },
    };
    // Tests for presence, not for a non-zero value: the 24-pixel buttons pass 0, which is stored,
    // while the 16-pixel ones pass nothing and get no key.
    if (picturePosition)
        set.push_back({ u"pictureposition", *picturePosition });
    set.push_back({ u"buttonstyle", 0 });
    // One number serves both keys, so button pictures are square.
    set.push_back({ u"picturewidth", pictureSize });
    set.push_back({ u"pictureheight", pictureSize });
    set.push_back({ u"showfocusrect", 0 });
    set.push_back({ u"xpcolor_pressed", 0 });
    set.push_back({ u"xpcolor_hover", 0 });
    set.push_back({ u"xpdefaultcolors", 0 });
    if (maskColor)
        set.push_back({ u"maskcolor", *maskColor });
    return set;
}

ControlDesign Button(std::u16string name, std::u16string container, std::u16string caption,
    TwipsRect r, std::int32_t tabIndex, std::optional<std::int32_t> picturePosition,
    std::int32_t pictureSize, std::optional<std::int32_t> maskColor, std::u16string picture)
{
    ControlDesign c;
    c.Kind = ControlKind::XpB;
    c.Name = std::move(name);
    c.Container = std::move(container);
    // Copied rather than moved, because ButtonSet still reads the caption below. The text ends up
    // both here and in the stored set, so a later change has to reach both.
    c.Caption = caption;
    c.Rect = r;
    c.TabIndex = tabIndex;
    c.Properties = ButtonSet(caption, picturePosition, pictureSize, maskColor, r);
    c.Picture = std::move(picture);
    return c;
}

// Fills the fields shared by the kinds other than buttons; the caller sets the rest on the
// returned record before adding it to the list.
ControlDesign Control(ControlKind kind, std::u16string name, std::u16string container,
    std::u16string caption, TwipsRect r, std::optional<std::int32_t> tabIndex,
    std::optional<FontDesign> font)
{
    ControlDesign c;
    c.Kind = kind;
    c.Name = std::move(name);
    c.Container = std::move(container);
    c.Caption = std::move(caption);
    c.Rect = r;
    c.TabIndex = tabIndex;
    c.Font = std::move(font);
    return c;
}

// Red and blue are both full, so the value reads the same in either byte order.
constexpr std::int32_t Magenta = 0x00FF00FF;

// The name and description assistive tools give a control, where caption and tooltip do not.
struct AccessibleText
{
    // These views point at string literals, which live as long as the program; Describe copies the
    // texts into the design.
    std::u16string_view Control;
    std::u16string_view Name; // empty: the caption
    std::u16string_view Description; // empty: the tooltip
};

// Names are compared exactly, and an entry that matches no control has no effect, so renaming a
// control means renaming its entry here and in DrawnStacking too.
void Describe(FormDesign& f, std::initializer_list<AccessibleText> texts)
{
    for (const AccessibleText& t : texts)
        for (ControlDesign& c : f.Controls)
            if (c.Name == t.Control) {
                c.AccessibleName = t.Name;
                c.AccessibleDescription = t.Description;
            }
}

// Tab indexes run from 0 to 10 without a gap across the window and its frame, and do not follow
// the order of the list. A new control needs an index of its own.
FormDesign MakeMain()
{
    FormDesign f;
    f.Name = u"frmMain";
    f.Caption = u"Генератор";
    // At 96 dpi a pixel is 15 twips, so the inner area is 522 by 423 pixels.
    f.InnerWidth = 7830;
    f.InnerHeight = 6345;
    f.Font = Font(u"Tahoma", 8.25, false);
    f.Icon = u"main";

    auto& c = f.Controls;
    c.push_back(Button(
        u"xpSetup", u"", u"Установки", { 15, 0, 1050, 825 }, 2, 0, 24, Magenta, u"settings"));
    // The right edge is 6765 + 1050 = 7815, which leaves the same 15 twips free as on the left of
    // xpSetup.
    c.push_back(
        Button(u"xpExit", u"", u"Выход", { 6765, 0, 1050, 825 }, 3, 0, 24, Magenta, u"exit"));

    ControlDesign shape1
        = Control(ControlKind::Shape, u"Shape1", u"", u"", { 1290, 225, 5295, 330 }, {}, {});
    shape1.Shape = ShapeKind::Rectangle;
    shape1.BackColor = 0x00C0FFFF;
    shape1.BorderColor = InactiveCaption;
    c.push_back(shape1);

    ControlDesign shape2
        = Control(ControlKind::Shape, u"Shape2", u"", u"", { 1290, 285, 345, 240 }, {}, {});
    shape2.Shape = ShapeKind::Circle;
    shape2.BackColor = 0x00C0C0C0;
    shape2.BorderColor = AppWorkspace;
    shape2.BorderVisible = false;
    c.push_back(shape2);

    ControlDesign label1 = Control(ControlKind::Label, u"Label1", u"", u"i",
        { 1380, 300, 150, 195 }, 9, Font(u"Courier", 9.75, true));
    label1.ForeColor = Highlight;
    // Lets the circle beneath show around the letter, which spans 1380 to 1530 inside the circle's
    // 1290 to 1635.
    label1.TransparentBackground = true;
    label1.AutoSize = true;
    c.push_back(label1);

    ControlDesign info = Control(ControlKind::Label, u"lbInfo", u"", u"info",
        { 1620, 285, 315, 195 }, 10, Font(u"Tahoma", 8.25, true));
    info.TransparentBackground = true;
    // The label may outgrow the 315 twips laid out for its initial text once a longer one is set.
    info.AutoSize = true;
    c.push_back(info);

    // Starts at 825, where the two top buttons end, and reaches the window's right edge: 15 + 7815
    // = 7830.
    ControlDesign list = Control(ControlKind::ListBox, u"lstPass", u"", u"",
        { 15, 825, 7815, 3630 }, 4, Font(u"Verdana", 9, true));
    list.BackColor = 0x00FFFFFF;
    list.ForeColor = 0x00404040;
    list.ExtendedSelection = true;
    c.push_back(list);

    c.push_back(
        Button(u"xpPCopy", u"", u"Копировать", { 4875, 4545, 1470, 405 }, 6, {}, 16, {}, u"copy"));
    // Adjoins xpPCopy without a gap: 4875 + 1470 = 6345.
    c.push_back(
        Button(u"xpPDelete", u"", u"Удалить", { 6345, 4545, 1470, 405 }, 5, {}, 16, {}, u"delete"));
    c.push_back(Control(ControlKind::Frame, u"fr1", u"", u"", { 15, 4995, 7815, 1290 }, 0,
        Font(u"MS Sans Serif", 8.25, false)));
    // Controls naming fr1 as container are placed relative to the frame, so moving the frame takes
    // them along.
    c.push_back(Button(u"xpGenerate", u"fr1", u"Генерировать", { 1155, 240, 5520, 390 }, 8, {}, 16,
        {}, u"generate"));

    ControlDesign pass = Control(ControlKind::TextBox, u"txtPass", u"fr1", u"",
        { 120, 780, 6105, 330 }, 1, Font(u"Verdana", 9.75, true));
    pass.Centred = true;
    pass.ReadOnly = true;
    c.push_back(pass);

    c.push_back(
        Button(u"xpAdd", u"fr1", u"Добавить", { 6360, 735, 1305, 390 }, 7, {}, 16, {}, u"add"));

    // Shape1 must come first, or the bar would cover the rest, and Label1 after Shape2, or the
    // circle would hide the letter. lbInfo starts at 1620, within the circle's box that ends at
    // 1635, so their order counts as well.
    f.DrawnStacking = { u"Shape1", u"lbInfo", u"Shape2", u"Label1" };

    // lbInfo is described by its tooltip, the strength of the current settings.
    Describe(f,
        {
            { u"xpSetup", u"", u"Открыть окно настроек генератора" },
            { u"xpExit", u"", u"Сохранить наборы символов и закрыть программу" },
            { u"Shape1", u"Полоса сведений", u"Фон строки с текущими настройками" },
            { u"Shape2", u"Значок сведений", u"Серый круг под буквой i" },
            { u"Label1", u"Сведения", u"Буква i на значке сведений" },
            { u"lstPass", u"Список паролей", u"Пароли, добавленные в список" },
            { u"xpPCopy", u"", u"Скопировать все пароли списка в буфер обмена" },
            { u"xpPDelete", u"", u"Удалить выбранный пароль из списка" },
            { u"fr1", u"Создание пароля",
                u"Кнопка генерации, новый пароль и его перенос в список" },
            { u"xpGenerate", u"", u"Создать пароли по текущим настройкам" },
            { u"txtPass", u"Пароль", u"Последний созданный пароль, только для чтения" },
            { u"xpAdd", u"", u"Перенести пароль в список" },
        });
    return f;
}

FormDesign MakeSetup()
{
    FormDesign f;
    f.Name = u"frmSetup";
    f.Caption = u"Настройки";
    f.InnerWidth = 6300;
    f.InnerHeight = 4005;
    f.Font = Font(u"Tahoma", 8.25, true);
    f.Icon = u"setup";
    f.Modal = true;

    auto& c = f.Controls;
    // Frames pass no font and so take the window's bold one; the labels below ask for a regular
    // face explicitly.
    auto frame = [&](std::u16string name, std::u16string caption, TwipsRect r, std::int32_t tab) {
        ControlDesign fr
            = Control(ControlKind::Frame, std::move(name), u"", std::move(caption), r, tab, {});
        fr.ForeColor = Highlight;
        c.push_back(fr);
    };
    // The returned reference points into the vector, and the next push_back may move its elements.
    // Callers must finish their changes before adding another control.
    auto label = [&](std::u16string name, std::u16string caption, TwipsRect r, std::int32_t tab,
                     std::u16string tip) -> ControlDesign& {
        ControlDesign l = Control(ControlKind::Label, std::move(name), u"fr3", std::move(caption),
            r, tab, Font(u"Tahoma", 8.25, false));
        l.TransparentBackground = true;
        l.AutoSize = true;
        l.ToolTip = std::move(tip);
        c.push_back(l);
        return c.back();
    };
    auto text = [&](std::u16string name, std::u16string container, std::u16string caption,
                    TwipsRect r, std::int32_t tab, std::u16string tip) -> ControlDesign& {
        ControlDesign t = Control(ControlKind::TextBox, std::move(name), std::move(container),
            std::move(caption), r, tab, Font(u"Verdana", 9.75, true));
        t.ToolTip = std::move(tip);
        c.push_back(t);
        return c.back();
    };

    frame(u"fr3", u"Настройки", { 45, 15, 6210, 795 }, 4);
    label(u"Label1", u"Кол-во символов в пароле:", { 105, 330, 2055, 195 }, 6,
        u"count of simbol in password");
    ControlDesign& len = text(
        u"txtLenPass", u"fr3", u"0", { 2205, 300, 540, 315 }, 0, u"count of simbol in password");
    len.Centred = true;
    // Limits characters, not the value: 999 fits, and so does 9e9, which SingleValue also reads as
    // a number.
    len.MaxLength = 3;
    ControlDesign& label2
        = label(u"Label2", u"Кол-во паролей:", { 3840, 345, 1260, 195 }, 7, u"count of passwords");
    label2.ForeColor = WindowText;
    label2.BackColor = WindowBackground;
    ControlDesign& count
        = text(u"txtNPass", u"fr3", u"1", { 5115, 300, 540, 315 }, 8, u"count of passwords");
    count.Centred = true;
    count.MaxLength = 3;

    frame(u"fr2", u"Набор символов, используемых для генерации пароля", { 45, 900, 6210, 1695 }, 3);
    ControlDesign& sim = text(u"txtSim", u"fr2", u"", { 105, 240, 6000, 1335 }, 2, u"simbols");
    sim.MultiLine = true;

    frame(u"fr4", u"Запрещенные символы", { 45, 2670, 6210, 735 }, 5);
    text(u"txtIskl", u"fr4", u"", { 105, 255, 6000, 360 }, 1, u"excluds");

    c.push_back(Button(u"XpB1", u"", u"OK", { 4980, 3510, 1125, 420 }, 9, {}, 16, {}, u"confirm"));

    // As laid out, the labels do not overlap: the first ends at 2160, the second starts at 3840.
    f.DrawnStacking = { u"Label1", u"Label2" };

    // The fields and their labels are described by their tooltips.
    Describe(f,
        {
            { u"fr3", u"", u"Длина пароля и число паролей за одно нажатие" },
            { u"txtLenPass", u"Кол-во символов в пароле", u"" },
            { u"txtNPass", u"Кол-во паролей", u"" },
            { u"fr2", u"", u"Символы, из которых составляется пароль" },
            { u"txtSim", u"Набор символов, используемых для генерации пароля", u"" },
            { u"fr4", u"", u"Символы, которые не попадут в пароль" },
            { u"txtIskl", u"Запрещенные символы", u"" },
            { u"XpB1", u"", u"Сохранить настройки и закрыть окно" },
        });
    return f;
}

} // namespace

// Searches in design order and returns the first exact match, or null when there is none. The
// pointer refers into Controls and holds only while that list is unchanged.
const ControlDesign* FormDesign::Find(std::u16string_view name) const
{
    auto it = std::find_if(
        Controls.begin(), Controls.end(), [&](const ControlDesign& c) { return c.Name == name; });
    return it == Controls.end() ? nullptr : &*it;
}

const FormDesign& frmMainDesign()
{
    // A local static is initialised once, even when threads make the first call together, so the
    // returned reference stays valid until the program's static objects are destroyed.
    static const FormDesign design = MakeMain();
    return design;
}

const FormDesign& frmSetupDesign()
{
    // Built separately from the main design: asking for one does not build the other.
    static const FormDesign design = MakeSetup();
    return design;
}
