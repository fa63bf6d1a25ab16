#include "qt/Pictures.h"

#include <QImage>
#include <QPixmap>

#include <map>
#include <mutex>
#include <string_view>

namespace {

// XPM is C, so the pictures are compiled in as arrays and decode without an image reader: the
// reader's first use loads the index of every image format plugin, before the window is shown.
#include "windows/resources/add-2x.xpm"
#include "windows/resources/add.xpm"
#include "windows/resources/confirm-2x.xpm"
#include "windows/resources/confirm.xpm"
#include "windows/resources/copy-2x.xpm"
#include "windows/resources/copy.xpm"
#include "windows/resources/delete-2x.xpm"
#include "windows/resources/delete.xpm"
#include "windows/resources/exit-2x.xpm"
#include "windows/resources/exit.xpm"
#include "windows/resources/generate-2x.xpm"
#include "windows/resources/generate.xpm"
#include "windows/resources/main-16.xpm"
#include "windows/resources/main-32.xpm"
#include "windows/resources/settings-2x.xpm"
#include "windows/resources/settings.xpm"
#include "windows/resources/setup-16.xpm"
#include "windows/resources/setup-32.xpm"

using Xpm = const char* const*;

// A button picture and the same drawn at twice the size by the picture tools.
struct ButtonPicture
{
    std::string_view Name;
    Xpm Image;
    Xpm Doubled;
};

constexpr ButtonPicture buttonPictures[] { { "settings", settings_xpm, settings_2x_xpm },
    { "exit", exit_xpm, exit_2x_xpm }, { "generate", generate_xpm, generate_2x_xpm },
    { "add", add_xpm, add_2x_xpm }, { "delete", delete_xpm, delete_2x_xpm },
    { "copy", copy_xpm, copy_2x_xpm }, { "confirm", confirm_xpm, confirm_2x_xpm } };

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

std::shared_ptr<platform::Picture> Decode(Xpm xpm)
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
    if (!slot) {
        auto picture = Decode(known->Image);
        if (picture)
            picture->Dense = Decode(known->Doubled);
        slot = picture;
    }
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
