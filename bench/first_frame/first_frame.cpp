// SPDX-License-Identifier: MIT
// Starts a program on the current X display and reports how long it took from the start of
// the process to its first painted frame, and its peak resident memory once it has gone idle
// after that frame (300 ms later).
//
//   first_frame PROGRAM [ARGS...]
//   -> startup_us=<microseconds> hwm_kib=<peak resident KiB> anon_kib=<private> file_kib=<mapped>
//
// The first painted frame is the first drawing the X server receives for a top-level window
// of the program, seen through the DAMAGE extension; Qt creates its windows without a
// background, so the server paints nothing into them itself. Nothing in the program is
// changed or preloaded.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "first_frame: %s\n", why.c_str());
    std::exit(1);
}

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

struct Memory {
    long peakKiB = -1;    // VmHWM
    long privateKiB = -1; // RssAnon: the program's own heap and stacks
    long fileKiB = -1;    // RssFile: pages of mapped files, libraries and fonts
};

Memory residentMemory(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    Memory memory;
    const std::pair<const char*, long*> fields[] = {{"VmHWM:", &memory.peakKiB},
                                                    {"RssAnon:", &memory.privateKiB},
                                                    {"RssFile:", &memory.fileKiB}};
    std::string line;
    while (std::getline(status, line))
        for (const auto& [name, value] : fields)
            if (line.rfind(name, 0) == 0)
                *value = std::strtol(line.c_str() + std::strlen(name), nullptr, 10);
    return memory;
}

class Display {
public:
    Display() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_))
            fail("cannot open the display");
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present)
            fail("the display has no DAMAGE extension");
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        // A client must announce the version it speaks before using the extension.
        ReplyPtr<xcb_damage_query_version_reply_t> version(
            xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1),
                                           nullptr),
            &std::free);
        if (!version)
            fail("cannot use the DAMAGE extension");

        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        // Hear of every window created on the root, as top-level windows are without a
        // window manager.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~Display() { xcb_disconnect(connection_); }

    // Waits for the first frame drawn into a window created from now on; false on timeout.
    bool waitForFirstFrame(pid_t program, Clock::time_point deadline) {
        const int fd = xcb_get_file_descriptor(connection_);
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const bool painted = handle(event);
                std::free(event);
                if (painted)
                    return true;
            }
            if (xcb_connection_has_error(connection_))
                fail("the display closed");
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0 || waitpid(program, nullptr, WNOHANG) == program)
                return false;
            pollfd pfd{fd, POLLIN, 0};
            if (poll(&pfd, 1, std::min<int>(static_cast<int>(left.count()), 100)) < 0 &&
                errno != EINTR)
                fail("poll failed");
        }
    }

private:
    bool handle(const xcb_generic_event_t* event) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            if (created->parent == root_) {
                // Watched before it can be mapped, so no drawing is missed. An input-only
                // window refuses this with an error, which is simply ignored.
                xcb_damage_create(connection_, xcb_generate_id(connection_), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection_);
            }
            return false;
        }
        return type == damageEvent_;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    uint8_t damageEvent_ = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2)
        fail("usage: first_frame PROGRAM [ARGS...]");
    Display display;

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork failed");
    if (pid == 0) {
        execv(argv[1], argv + 1);
        std::perror("first_frame: exec");
        _exit(127);
    }

    const bool painted = display.waitForFirstFrame(pid, start + std::chrono::seconds(30));
    const auto elapsed = Clock::now() - start;
    // The high-water mark a little after the frame, once the program has gone idle.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const Memory memory = residentMemory(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);

    if (!painted)
        fail(std::string(argv[1]) + " ended or painted no window within 30 s");
    if (memory.peakKiB < 0)
        fail("cannot read the memory of the program");
    std::printf("startup_us=%lld hwm_kib=%ld anon_kib=%ld file_kib=%ld\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count()),
                memory.peakKiB, memory.privateKiB, memory.fileKiB);
    return 0;
}
