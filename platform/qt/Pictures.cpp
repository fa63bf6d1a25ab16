/*
 * Turns fixed picture names into drawable data read from the XPM resources built into the program.
 * Both public functions check the name against a list first, so an unknown name never reaches the
 * resources, and both read through ReadImage. Button pictures become shared, cached pixel data,
 * while a window icon is built anew on each call from two sizes.
 */
#include "platform/qt/Pictures.h"

#include <QImage>
#include <QPixmap>

#include <array>
#include <map>
#include <mutex>

// The resources live in a static library, so nothing registers them before main(): do it here,
// once, at global scope as Q_INIT_RESOURCE requires.
static void RegisterPictureResources()
{
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(resources); });
}

namespace {

constexpr std::array buttonPictures { "settings", "exit", "generate", "add", "delete", "copy",
    "confirm" };
constexpr std::array windowIcons { "main", "setup" };

template <std::size_t N> bool IsOneOf(const QString& name, const std::array<const char*, N>& names)
{
    for (const char* known : names) {
        if (name == QLatin1String(known))
            return true;
    }
    return false;
}

QImage ReadImage(const QString& file)
{
    RegisterPictureResources();
    return QImage(QStringLiteral(":/pictures/") + file + QStringLiteral(".xpm"));
}

platform::PicturePtr Decode(const QString& name)
{
    // A null image stays null through the conversion, so one check covers a failed read. ARGB32
    // gives one 32-bit word per pixel, which the row copy below relies on.
    const QImage image = ReadImage(name).convertToFormat(QImage::Format_ARGB32);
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
    if (!IsOneOf(name, buttonPictures))
        return nullptr;
    // Plain data only, so the cache may outlive the application object.
    static std::mutex lock;
    static std::map<QString, platform::PicturePtr> decoded;
    // Held during the decode too, so threads asking for one name at once share a single result. If
    // Decode fails, the slot stays null and the next call tries again.
    const std::lock_guard guard(lock);
    platform::PicturePtr& slot = decoded[name];
    if (!slot)
        slot = Decode(name);
    return slot;
}

QIcon LoadWindowIcon(const QString& name)
{
    QIcon icon;
    if (!IsOneOf(name, windowIcons))
        return icon;
    for (const char* size : { "-16", "-32" }) {
        const QImage image = ReadImage(name + QLatin1String(size));
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
