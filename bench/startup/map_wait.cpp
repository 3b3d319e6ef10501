// Starts a program and waits, without polling, until the X server maps its
// first window: bench/startup.sh times start-up with it. A loop asking the
// server over and over would take a core from the program it times.
//   pathwick_map_wait PROGRAM [ARGS...]
// prints "MILLISECONDS RSS_KB ANON_KB": the time from the start to the map,
// and the program's resident and anonymous memory 300 ms later. It then ends
// the program.

#include <xcb/xcb.h>

#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// A field of /proc/PID/status in kB, or -1.
long statusKb(pid_t pid, const std::string& field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            std::istringstream rest(line.substr(field.size() + 1));
            long kb = -1;
            rest >> kb;
            return kb;
        }
    }
    return -1;
}

// The pid a client put on its window, or -1.
long windowPid(xcb_connection_t* connection, xcb_window_t window) {
    static const char kName[] = "_NET_WM_PID";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof kName - 1, kName),
                              nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return -1;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 1), nullptr),
        &std::free);
    if (!property || xcb_get_property_value_length(property.get()) != 4)
        return -1;
    return *static_cast<const uint32_t*>(xcb_get_property_value(property.get()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pathwick_map_wait PROGRAM [ARGS...]\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "map_wait: no X server\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the mask is in force before the program starts.
    if (xcb_generic_error_t* error = xcb_request_check(
            connection,
            xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask))) {
        std::free(error);
        std::fprintf(stderr, "map_wait: cannot watch the root window\n");
        return 1;
    }

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        return 1;
    if (child == 0) {
        close(xcb_get_file_descriptor(connection));
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    long milliseconds = -1;
    while (milliseconds < 0) {
        xcb_generic_event_t* event = xcb_wait_for_event(connection);
        if (!event)
            break;
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            // Menus and tips map without the window manager; the program's
            // windows are the others, and carry its pid.
            if (!map->override_redirect && windowPid(connection, map->window) == child)
                milliseconds =
                    std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start)
                        .count();
        }
        std::free(event);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const long rss = statusKb(child, "VmRSS");
    const long anon = statusKb(child, "RssAnon");
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);
    if (milliseconds < 0) {
        std::fprintf(stderr, "map_wait: the program mapped no window\n");
        return 1;
    }
    std::printf("%ld %ld %ld\n", milliseconds, rss, anon);
    return 0;
}
