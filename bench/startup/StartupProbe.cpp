// Starts a program and reports how long it took from exec to the mapping of its top-level window
// with a given title and to the first frame drawn into it, then closes that window the way a
// window manager's close box does and reports the program's peak resident set size.
//
// Usage: startup_probe TITLE PROGRAM [ARGS...]    (DISPLAY must name a server without a
// window manager, so that top-level windows are children of the root and map at once)
// Prints one line: "map_us=N frame_us=N rss_kb=N". Fails when the program exits or stalls first.
//
// The clock starts in the child just before execve and stops when the event is read: no polling
// interval, and the probe is the only process between the two. The map is the MapNotify; the
// first frame is the first DAMAGE report on the window after it, which Qt causes by putting its
// painted backing store on the window (it sets no background that the server would paint). The
// peak RSS is the ru_maxrss of wait4, the very figure /usr/bin/time prints as %M.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Longest wait for the window, and then for the program to end after the close request.
constexpr int kTimeoutMs = 30000;

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

std::int64_t NowNs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

xcb_atom_t Atom(xcb_connection_t* c, std::string_view name)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c,
            xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::string Property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type)
{
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 1024), nullptr),
        &std::free);
    if (!reply || reply->type == XCB_ATOM_NONE)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
        static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

int Fail(const char* what)
{
    std::fprintf(stderr, "startup_probe: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_probe TITLE PROGRAM [ARGS...]\n");
        return 2;
    }
    const std::string title = argv[1];

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return Fail("cannot open the display");
    // The program must not inherit the probe's connection.
    fcntl(xcb_get_file_descriptor(c), F_SETFD, FD_CLOEXEC);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t netWmName = Atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
    const xcb_atom_t protocols = Atom(c, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = Atom(c, "WM_DELETE_WINDOW");

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present)
        return Fail("the display has no DAMAGE extension");
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const std::uint8_t damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;

    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t* error = xcb_request_check(
        c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask));
    if (error) {
        std::free(error);
        return Fail("cannot watch the root window");
    }

    // The child writes its exec time here, so the fork itself is not counted.
    auto* started = static_cast<std::int64_t*>(mmap(
        nullptr, sizeof(std::int64_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (started == MAP_FAILED)
        return Fail("mmap failed");

    const pid_t pid = fork();
    if (pid < 0)
        return Fail("fork failed");
    if (pid == 0) {
        *started = NowNs();
        execvp(argv[2], argv + 2);
        std::perror("startup_probe: exec");
        _exit(127);
    }

    std::int64_t mappedAt = 0;
    std::int64_t drawnAt = 0;
    xcb_window_t window = XCB_WINDOW_NONE;
    const std::int64_t deadline = NowNs() + static_cast<std::int64_t>(kTimeoutMs) * 1000000;
    while (drawnAt == 0) {
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (!event) {
            if (xcb_connection_has_error(c))
                return Fail("lost the display");
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                std::fprintf(stderr, "startup_probe: exit status %d, signal %d\n",
                    WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                    WIFSIGNALED(status) ? WTERMSIG(status) : 0);
                return Fail("the program ended before its window was drawn");
            }
            const std::int64_t left = (deadline - NowNs()) / 1000000;
            if (left <= 0) {
                kill(pid, SIGKILL);
                return Fail("no window with that title was mapped and drawn in time");
            }
            // Short slices only so that an early exit of the program is noticed.
            pollfd fd { xcb_get_file_descriptor(c), POLLIN, 0 };
            poll(&fd, 1, static_cast<int>(left < 100 ? left : 100));
            continue;
        }
        const std::int64_t at = NowNs();
        const std::uint8_t type = event->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
            // Watched from its creation, so that no early frame can slip past; a window gone
            // before the request only earns an error event, ignored below.
            const auto* create = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            xcb_damage_create(
                c, xcb_generate_id(c), create->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(c);
        } else if (type == XCB_MAP_NOTIFY && window == XCB_WINDOW_NONE) {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            std::string name = Property(c, map->window, netWmName, utf8);
            if (name.empty())
                name = Property(c, map->window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
            if (name == title) {
                window = map->window;
                mappedAt = at;
            }
        } else if (type == damageNotify && window != XCB_WINDOW_NONE) {
            if (reinterpret_cast<const xcb_damage_notify_event_t*>(event)->drawable == window)
                drawnAt = at;
        }
        std::free(event);
    }

    xcb_client_message_event_t close {};
    close.response_type = XCB_CLIENT_MESSAGE;
    close.format = 32;
    close.window = window;
    close.type = protocols;
    close.data.data32[0] = deleteWindow;
    close.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&close));
    xcb_flush(c);

    int status = 0;
    rusage usage {};
    for (int waited = 0;; waited += 10) {
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid)
            break;
        if (done < 0)
            return Fail("wait4 failed");
        if (waited >= kTimeoutMs) {
            kill(pid, SIGKILL);
            return Fail("the program did not end after its window was closed");
        }
        usleep(10000);
    }
    xcb_disconnect(c);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "startup_probe: exit status %d, signal %d\n",
            WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        return Fail("the program did not exit cleanly");
    }

    std::printf("map_us=%lld frame_us=%lld rss_kb=%ld\n",
        static_cast<long long>((mappedAt - *started) / 1000),
        static_cast<long long>((drawnAt - *started) / 1000), usage.ru_maxrss);
    return 0;
}
