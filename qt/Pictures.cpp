#include "qt/Pictures.h"

#include <QImage>
#include <QPixmap>

#include <map>
#include <mutex>
#include <string_view>

namespace {

// XPM is C, so the pictures are compiled in as arrays and decode without an image reader: the
// reader's first use loads the index of every image format plugin, before the window is shown.
#include "windows/resources/add.xpm"
#include "windows/resources/confirm.xpm"
#include "windows/resources/copy.xpm"
#include "windows/resources/delete.xpm"
#include "windows/resources/exit.xpm"
#include "windows/resources/generate.xpm"
#include "windows/resources/main-16.xpm"
#include "windows/resources/main-32.xpm"
#include "windows/resources/settings.xpm"
#include "windows/resources/setup-16.xpm"
#include "windows/resources/setup-32.xpm"

using Xpm = const char* const*;

struct ButtonPicture
{
    std::string_view Name;
    Xpm Image;
};

constexpr ButtonPicture buttonPictures[] { { "settings", settings_xpm }, { "exit", exit_xpm },
    { "generate", generate_xpm }, { "add", add_xpm }, { "delete", delete_xpm },
    { "copy", copy_xpm }, { "confirm", confirm_xpm } };

// A window icon's 16 and 32 pixel images.
struct WindowIcon
{
    std::string_view Name;
    Xpm Small;
    Xpm Large;
};

constexpr WindowIcon windowIcons[] { { "main", main_16_xpm, main_32_xpm },
    { "setup", setup_16_xpm, setup_32_xpm } };

template <class Entry, std::size_t N>
const Entry* Find(const QString& name, const Entry (&entries)[N])
{
    for (const Entry& entry : entries) {
        if (name == QLatin1String(entry.Name.data(), static_cast<qsizetype>(entry.Name.size())))
            return &entry;
    }
    return nullptr;
}

platform::PicturePtr Decode(Xpm xpm)
{
    const QImage image = QImage(xpm).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return nullptr;
    auto picture = std::make_shared<platform::Picture>();
    picture->Type = platform::Picture::Icon;
    picture->Width = image.width();
    picture->Height = image.height();
    picture->Pixels.reserve(static_cast<std::size_t>(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        picture->Pixels.insert(picture->Pixels.end(), row, row + image.width());
    }
    return picture;
}

} // namespace

platform::PicturePtr LoadPicture(const QString& name)
{
    const ButtonPicture* known = Find(name, buttonPictures);
    if (!known)
        return nullptr;
    // Plain data only, so the cache may outlive the application object.
    static std::mutex lock;
    static std::map<QString, platform::PicturePtr> decoded;
    const std::lock_guard guard(lock);
    platform::PicturePtr& slot = decoded[name];
    if (!slot)
        slot = Decode(known->Image);
    return slot;
}

QIcon LoadWindowIcon(const QString& name)
{
    QIcon icon;
    const WindowIcon* known = Find(name, windowIcons);
    if (!known)
        return icon;
    for (Xpm xpm : { known->Small, known->Large }) {
        const QImage image(xpm);
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
