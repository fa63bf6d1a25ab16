// Presses a button of a shown window from outside, as a user's click does, and times each press
// from the click to the last frame the window draws for it, paired with the floor of the press's
// draws (KeystreamFloor.h) run here between the presses.
//
// Usage: press_probe WINDOW X Y ROUNDS [WARMUP]    (X, Y: the button's centre on the screen;
// WARMUP presses first, untimed)
// Prints one line: "paint_x=M paint_q1=Q paint_q3=R paint_lo=L paint_hi=H floor_ms=F press_ms=P",
// the median ratio of the pairs with its quartiles, the lowest and the highest, and the medians of
// both sides.
//
// The click is a press and a release of the XTEST extension, the input a real mouse gives; the
// clock starts when they are sent. Every frame the window gets is a DAMAGE report on it; the press
// has ended when none has come for kQuietMs, and its time is that of the last one.

#include "bench/KeystreamFloor.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <sys/uio.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <poll.h>

namespace {

constexpr int kQuietMs = 400;
constexpr int kFirstMs = 30000;

std::int64_t NowNs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// XTEST's FakeInput (minor opcode 2), built by hand: the extension's client library is not
// among the build's packages.
xcb_extension_t xtest = { "XTEST", 0 };

void FakeInput(xcb_connection_t* c, std::uint8_t type, std::uint8_t detail, xcb_window_t root,
    std::int16_t x = 0, std::int16_t y = 0)
{
    struct Request
    {
        std::uint8_t major;
        std::uint8_t minor;
        std::uint16_t length;
        std::uint8_t type;
        std::uint8_t detail;
        std::uint8_t pad0[2];
        std::uint32_t time;
        std::uint32_t root;
        std::uint8_t pad1[8];
        std::int16_t rootX;
        std::int16_t rootY;
        std::uint8_t pad2[7];
        std::uint8_t device;
    } request {};
    static_assert(sizeof(Request) == 36);
    request.type = type;
    request.detail = detail;
    request.root = root;
    request.rootX = x;
    request.rootY = y;
    iovec parts[4];
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof request;
    parts[3].iov_base = nullptr;
    parts[3].iov_len = 0;
    xcb_protocol_request_t info { 2, &xtest, 2, 1 };
    xcb_send_request(c, 0, parts + 2, &info);
}

// Reads damage reports on window until none has come for kQuietMs after the first; returns the
// last one's time. A window busy with the press may draw nothing for long: until the first
// report, the wait is kFirstMs.
std::int64_t LastFrame(xcb_connection_t* c, std::uint8_t damageNotify, std::int64_t since)
{
    std::int64_t last = 0;
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7F) == damageNotify)
                last = NowNs();
            std::free(event);
        }
        if (xcb_connection_has_error(c)) {
            std::fprintf(stderr, "press_probe: lost the display\n");
            std::exit(1);
        }
        const std::int64_t end = last ? last + kQuietMs * 1000000LL : since + kFirstMs * 1000000LL;
        const std::int64_t left = (end - NowNs()) / 1000000;
        if (left <= 0)
            return last ? last : since;
        pollfd fd { xcb_get_file_descriptor(c), POLLIN, 0 };
        poll(&fd, 1, static_cast<int>(left));
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: press_probe WINDOW X Y ROUNDS [WARMUP]\n");
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::stoul(argv[1], nullptr, 0));
    const auto x = static_cast<std::int16_t>(std::stoi(argv[2]));
    const auto y = static_cast<std::int16_t>(std::stoi(argv[3]));
    const int rounds = std::stoi(argv[4]);
    const int warmup = argc > 5 ? std::stoi(argv[5]) : 0;

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    const xcb_query_extension_reply_t* fake = xcb_get_extension_data(c, &xtest);
    if (!damage || !damage->present || !fake || !fake->present) {
        std::fprintf(stderr, "press_probe: the display lacks DAMAGE or XTEST\n");
        return 1;
    }
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const std::uint8_t damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
    xcb_damage_create(c, xcb_generate_id(c), window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);

    FakeInput(c, XCB_MOTION_NOTIFY, 0, root, x, y);
    xcb_flush(c);
    LastFrame(c, damageNotify, NowNs());

    auto click = [&] {
        const std::int64_t start = NowNs();
        FakeInput(c, XCB_BUTTON_PRESS, 1, root);
        FakeInput(c, XCB_BUTTON_RELEASE, 1, root);
        xcb_flush(c);
        return LastFrame(c, damageNotify, start) - start;
    };
    for (int i = 0; i < warmup; ++i)
        click();

    const std::u16string pool = floorbench::PrintableAscii();
    std::u16string out;
    std::vector<double> ratios, floors, presses;
    for (int i = 0; i < rounds; ++i) {
        // Which of the pair runs first alternates, so that neither always runs on a warm cache.
        std::int64_t floor = i % 2 == 0 ? floorbench::Floor(pool, floorbench::kSlots, out) : 0;
        const std::int64_t press = click();
        if (i % 2 == 1)
            floor = floorbench::Floor(pool, floorbench::kSlots, out);
        ratios.push_back(double(press) / double(floor));
        floors.push_back(double(floor) / 1e6);
        presses.push_back(double(press) / 1e6);
    }
    using floorbench::Median;
    using floorbench::Quantile;
    std::printf("paint_x=%.2f paint_q1=%.2f paint_q3=%.2f paint_lo=%.2f paint_hi=%.2f "
                "floor_ms=%.2f press_ms=%.2f\n",
        Median(ratios), Quantile(ratios, 0.25), Quantile(ratios, 0.75),
        *std::min_element(ratios.begin(), ratios.end()),
        *std::max_element(ratios.begin(), ratios.end()), Median(floors), Median(presses));
    xcb_disconnect(c);
    return 0;
}
