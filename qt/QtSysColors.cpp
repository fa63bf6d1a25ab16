#include "qt/QtSysColors.h"

#include "platform/ClassicSysColors.h"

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
    constexpr auto A = QPalette::Active;
    switch (index) {
    case 2: // active caption
    case 13: // highlight
    case 29: // menu highlight
        return Role { A, QPalette::Highlight };
    case 3: // inactive caption: a muted grey between face and shadow
        return Role { A, QPalette::Mid };
    case 4: // menu
    case 30: // menu bar
        return Role { A, QPalette::Window };
    case 5: // window
        return Role { A, QPalette::Base };
    case 7: // menu text
        return Role { A, QPalette::WindowText };
    case 8: // window text
        return Role { A, QPalette::Text };
    case 9: // caption text
    case 14: // highlight text
        return Role { A, QPalette::HighlightedText };
    case 12: // application workspace
        return Role { A, QPalette::Dark };
    case 15: // button face
        return Role { A, QPalette::Button };
    case 16: // button shadow: the inner dark edge, as Dark is in Qt's own bevels
        return Role { A, QPalette::Dark };
    case 17: // grey text
        return Role { QPalette::Disabled, QPalette::Text };
    case 18: // button text
        return Role { A, QPalette::ButtonText };
    case 20: // button highlight
        return Role { A, QPalette::Light };
    case 21: // 3D dark shadow
        return Role { A, QPalette::Shadow };
    case 22: // 3D light
        return Role { A, QPalette::Midlight };
    case 23: // tooltip text
        return Role { A, QPalette::ToolTipText };
    case 24: // tooltip background
        return Role { A, QPalette::ToolTipBase };
    case 26: // hot-tracked item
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
    return c.red() + 256 * c.green() + 65536 * c.blue();
}
