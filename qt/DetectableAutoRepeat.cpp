#include "qt/DetectableAutoRepeat.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb) && defined(PASSGEN_X11)
#include <cstdlib>
// The C header names a field "explicit", a C++ keyword; clang warns of the renaming macro.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

void RequestDetectableAutoRepeat()
{
    static bool asked = false;
    if (asked)
        return;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The offscreen platform offers the interface too, with no connection behind it.
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    asked = true;
    // Qt's connection has the extension in use already; asking again costs one round trip.
    auto* use = xcb_xkb_use_extension_reply(
        c, xcb_xkb_use_extension(c, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr);
    const bool supported = use && use->supported;
    std::free(use);
    if (!supported)
        return;
    constexpr std::uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    std::free(xcb_xkb_per_client_flags_reply(
        c, xcb_xkb_per_client_flags(c, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0), nullptr));
}
#else
void RequestDetectableAutoRepeat() { }
#endif
