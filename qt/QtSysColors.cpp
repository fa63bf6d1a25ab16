#include "qt/QtSysColors.h"

#include "platform/ClassicSysColors.h"
#include "platform/ColorValue.h"

#include <QGuiApplication>
#include <QPalette>

#include <optional>

namespace {

struct Role
{
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

std::optional<Role> PaletteRole(std::int32_t index)
{
    namespace SysIndex = platform::SysIndex;
    constexpr auto A = QPalette::Active;
    switch (index) {
    case SysIndex::ActiveCaption:
    case SysIndex::Highlight:
    case SysIndex::MenuHilight:
        return Role { A, QPalette::Highlight };
    case SysIndex::InactiveCaption: // a muted grey between face and shadow
        return Role { A, QPalette::Mid };
    case SysIndex::Menu:
    case SysIndex::MenuBar:
        return Role { A, QPalette::Window };
    case SysIndex::Window:
        return Role { A, QPalette::Base };
    case SysIndex::MenuText:
        return Role { A, QPalette::WindowText };
    case SysIndex::WindowText:
        return Role { A, QPalette::Text };
    case SysIndex::CaptionText:
    case SysIndex::HighlightText:
        return Role { A, QPalette::HighlightedText };
    case SysIndex::AppWorkspace:
        return Role { A, QPalette::Dark };
    case SysIndex::BtnFace:
        return Role { A, QPalette::Button };
    case SysIndex::BtnShadow: // button shadow: the inner dark edge, as Dark is in Qt's own bevels
        return Role { A, QPalette::Dark };
    case SysIndex::GrayText:
        return Role { QPalette::Disabled, QPalette::Text };
    case SysIndex::BtnText:
        return Role { A, QPalette::ButtonText };
    case SysIndex::BtnHighlight:
        return Role { A, QPalette::Light };
    case SysIndex::DkShadow3D:
        return Role { A, QPalette::Shadow };
    case SysIndex::Light3D:
        return Role { A, QPalette::Midlight };
    case SysIndex::InfoText:
        return Role { A, QPalette::ToolTipText };
    case SysIndex::InfoBk:
        return Role { A, QPalette::ToolTipBase };
    case SysIndex::HotLight:
        return Role { A, QPalette::Link };
    default:
        return std::nullopt;
    }
}

} // namespace

std::int32_t QtSysColors::GetSysColor(std::int32_t index) const
{
    const std::optional<Role> role = PaletteRole(index);
    if (!role || !qGuiApp)
        return platform::ClassicSysColors::Instance().GetSysColor(index);
    const QColor c = QGuiApplication::palette().color(role->Group, role->Role);
    return platform::Rgb(c.red(), c.green(), c.blue());
}
