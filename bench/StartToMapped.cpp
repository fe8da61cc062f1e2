// StartToMapped RUNS WARMUP NAME TITLE PROGRAM [NAME TITLE PROGRAM ...]
//
// The time from starting a program to its window being mapped on the X server, per program, as
// the median of RUNS runs after WARMUP unmeasured ones. The programs take turns run by run, so a
// change in the machine's load falls on all of them alike.
//
// The clock starts just before the process is spawned and stops when the X server reports the
// map of a top-level window whose title begins with TITLE (a MapNotify on the root window, which
// arrives without polling; run it on a display without a window manager, so the program's own
// map request is the map). The program is then ended, and the single-instance socket it leaves
// in $XDG_RUNTIME_DIR is removed, so every run starts as a first copy.
//
// Prints one line per program: NAME median min max (milliseconds).
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

struct Program
{
    std::string name;
    std::string title;
    std::string path;
    std::vector<double> times;
};

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

xcb_atom_t atom(xcb_connection_t *x, const char *name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::string windowTitle(xcb_connection_t *x, xcb_window_t window, xcb_atom_t netWmName, xcb_atom_t utf8)
{
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, netWmName, utf8, 0, 256), nullptr), &std::free);
    if (!reply)
        return {};
    return std::string(static_cast<const char *>(xcb_get_property_value(reply.get())),
                       xcb_get_property_value_length(reply.get()));
}

void removeSocket()
{
    if (const char *runtime = std::getenv("XDG_RUNTIME_DIR"))
        unlink((std::string(runtime) + "/TfrmFIO").c_str());
}

// One start: milliseconds until the window is mapped, or a negative value on failure.
double measure(xcb_connection_t *x, const Program &program, xcb_atom_t netWmName, xcb_atom_t utf8)
{
    removeSocket();
    char *argv[] = {const_cast<char *>(program.path.c_str()), nullptr};
    pid_t child = 0;
    const double start = nowMs();
    if (posix_spawn(&child, program.path.c_str(), nullptr, nullptr, argv, environ) != 0)
        return -1;
    double mapped = -1;
    while (mapped < 0) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(x), &std::free);
        if (!event) {
            // Nothing yet: wait for the server, but give up on a program that ended or hangs.
            if (xcb_connection_has_error(x) || waitpid(child, nullptr, WNOHANG) == child || nowMs() - start > 20'000)
                return -1;
            pollfd wait{xcb_get_file_descriptor(x), POLLIN, 0};
            poll(&wait, 1, 50);
            continue;
        }
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            continue;
        const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
        const double at = nowMs();
        if (!map->override_redirect && windowTitle(x, map->window, netWmName, utf8).rfind(program.title, 0) == 0)
            mapped = at - start;
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    removeSocket();
    // Let the server tear the ended client's windows down before the next start.
    usleep(50'000);
    while (xcb_generic_event_t *late = xcb_poll_for_event(x))
        std::free(late);
    return mapped;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 6 || (argc - 3) % 3 != 0) {
        std::fprintf(stderr, "usage: StartToMapped RUNS WARMUP NAME TITLE PROGRAM [NAME TITLE PROGRAM ...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int warmup = std::atoi(argv[2]);
    std::vector<Program> programs;
    for (int i = 3; i + 2 < argc; i += 3)
        programs.push_back({argv[i], argv[i + 1], argv[i + 2], {}});

    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "StartToMapped: cannot reach the X server\n");
        return 1;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t netWmName = atom(x, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(x, "UTF8_STRING");
    xcb_flush(x);

    for (int round = 0; round < warmup + runs; ++round) {
        for (Program &program : programs) {
            const double ms = measure(x, program, netWmName, utf8);
            if (ms < 0) {
                std::fprintf(stderr, "StartToMapped: %s showed no window \"%s\"\n", program.name.c_str(),
                             program.title.c_str());
                return 1;
            }
            if (round >= warmup)
                program.times.push_back(ms);
        }
    }
    for (Program &program : programs) {
        std::sort(program.times.begin(), program.times.end());
        const std::size_t n = program.times.size();
        const double median = n % 2 ? program.times[n / 2] : (program.times[n / 2 - 1] + program.times[n / 2]) / 2;
        std::printf("%s %.2f %.2f %.2f\n", program.name.c_str(), median, program.times.front(), program.times.back());
    }
    xcb_disconnect(x);
    return 0;
}
