// StartToMapped RUNS WARMUP NAME TITLE PROGRAM [NAME TITLE PROGRAM ...]
//
// The time from starting a program to its window being mapped on the X server, and to the window's
// first contents being drawn, per program, as the median of RUNS runs after WARMUP unmeasured ones.
// The programs take turns run by run, so a change in the machine's load falls on all of them alike.
//
// The clock starts just before the process is spawned. It is read when the X server reports the
// map of a top-level window whose title begins with TITLE (a MapNotify on the root window, which
// arrives without polling; run it on a display without a window manager, so the program's own
// map request is the map), and again at the first damage to that window's contents (a
// DamageNotify of the DAMAGE extension, watched from the window's creation): the moment the
// window shows what the program painted, text included, which the map alone does not wait for.
// The program is then ended, and the single-instance socket it leaves in $XDG_RUNTIME_DIR is
// removed, so every run starts as a first copy.
//
// Prints one line per program: NAME mapped-median min max painted-median min max (milliseconds).
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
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
    std::vector<double> mapped;
    std::vector<double> painted;
};

struct Shown
{
    double mapped = -1;
    double painted = -1;
};

// What is needed of the X server across runs.
struct Display
{
    xcb_connection_t *x = nullptr;
    xcb_atom_t netWmName = XCB_ATOM_NONE;
    xcb_atom_t utf8 = XCB_ATOM_NONE;
    uint8_t damageNotify = 0; // the event code of DamageNotify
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

// The channel's socket is named after the key and the display: every TfrmFIO… of the folder goes.
void removeSocket()
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime)
        return;
    DIR *folder = opendir(runtime);
    if (!folder)
        return;
    while (const dirent *entry = readdir(folder)) {
        if (std::strncmp(entry->d_name, "TfrmFIO", 7) == 0)
            unlinkat(dirfd(folder), entry->d_name, 0);
    }
    closedir(folder);
}

// One start: milliseconds until the window is mapped and painted, or negative values on failure.
Shown measure(const Display &display, const Program &program)
{
    xcb_connection_t *x = display.x;
    removeSocket();
    char *argv[] = {const_cast<char *>(program.path.c_str()), nullptr};
    pid_t child = 0;
    const double start = nowMs();
    if (posix_spawn(&child, program.path.c_str(), nullptr, nullptr, argv, environ) != 0)
        return {};
    Shown shown;
    xcb_window_t window = XCB_WINDOW_NONE;
    while (shown.painted < 0) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(x), &std::free);
        if (!event) {
            // Nothing yet: wait for the server, but give up on a program that ended or hangs.
            if (xcb_connection_has_error(x) || waitpid(child, nullptr, WNOHANG) == child || nowMs() - start > 20'000) {
                kill(child, SIGTERM);
                waitpid(child, nullptr, 0);
                return {};
            }
            pollfd wait{xcb_get_file_descriptor(x), POLLIN, 0};
            poll(&wait, 1, 50);
            continue;
        }
        const double at = nowMs();
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Watched from its creation, so no drawing can come before the watch.
            const auto *created = reinterpret_cast<const xcb_create_notify_event_t *>(event.get());
            if (!created->override_redirect) {
                xcb_damage_create(x, xcb_generate_id(x), created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(x);
            }
        } else if (type == XCB_MAP_NOTIFY && shown.mapped < 0) {
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
            if (!map->override_redirect
                && windowTitle(x, map->window, display.netWmName, display.utf8).rfind(program.title, 0) == 0) {
                shown.mapped = at - start;
                window = map->window;
            }
        } else if (type == display.damageNotify && shown.mapped >= 0) {
            if (reinterpret_cast<const xcb_damage_notify_event_t *>(event.get())->drawable == window)
                shown.painted = at - start;
        }
        // Anything else, the errors for windows gone before their watch among them, is of no interest.
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    removeSocket();
    // Let the server tear the ended client's windows down before the next start.
    usleep(50'000);
    while (xcb_generic_event_t *late = xcb_poll_for_event(x))
        std::free(late);
    return shown;
}

double median(std::vector<double> &times)
{
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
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
        programs.push_back({argv[i], argv[i + 1], argv[i + 2], {}, {}});

    Display display;
    xcb_connection_t *x = display.x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "StartToMapped: cannot reach the X server\n");
        return 1;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "StartToMapped: the X server has no DAMAGE extension\n");
        return 1;
    }
    std::free(xcb_damage_query_version_reply(
        x, xcb_damage_query_version(x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
    display.damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    display.netWmName = atom(x, "_NET_WM_NAME");
    display.utf8 = atom(x, "UTF8_STRING");
    xcb_flush(x);

    for (int round = 0; round < warmup + runs; ++round) {
        for (Program &program : programs) {
            const Shown shown = measure(display, program);
            if (shown.painted < 0) {
                std::fprintf(stderr, "StartToMapped: %s showed no window \"%s\"%s\n", program.name.c_str(),
                             program.title.c_str(), shown.mapped >= 0 ? " with contents" : "");
                return 1;
            }
            if (round >= warmup) {
                program.mapped.push_back(shown.mapped);
                program.painted.push_back(shown.painted);
            }
        }
    }
    for (Program &program : programs) {
        const double mapped = median(program.mapped);
        const double painted = median(program.painted);
        std::printf("%s %.2f %.2f %.2f %.2f %.2f %.2f\n", program.name.c_str(), mapped, program.mapped.front(),
                    program.mapped.back(), painted, program.painted.front(), program.painted.back());
    }
    xcb_disconnect(x);
    return 0;
}
