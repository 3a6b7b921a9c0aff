// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up probe for bench/startup.sh: starts a program and waits for the frames of its window
// that show given colours at given pixels, and prints
//   <ms to stage 1> [<ms to stage 2> ...] <peak resident kB> <polls> <mean poll microseconds>
// with the milliseconds from exec to the first poll that saw each stage. The probe is the
// program's parent, so the peak memory comes straight from wait4, and the program and the floor
// are measured by the same code. A poll is one XGetImage of the few pixels the stages look at
// (one X round trip), with a short sleep between polls, so that the probe neither loads the X
// server nor lags behind a frame by more than about a millisecond.
//
// Usage: startup_probe TITLE HOLD_MS STAGE [STAGE...] -- PROGRAM [ARGS...]
//   TITLE   part of the window title (UTF-8); only a mapped window of the started process with
//           it counts
//   HOLD_MS how long the program keeps running after the last stage (its memory peak may come
//           later)
//   STAGE   X,Y=RRGGBB[+X,Y=RRGGBB...]: pixels of the window's client area that a frame must
//           show all at once
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

// The pause between polls; STARTUP_POLL_US changes it, to check that the polling does not slow
// the measured program down.
long PollPauseNs()
{
    const char* text = std::getenv("STARTUP_POLL_US");
    const long micros = text ? std::atol(text) : 500;
    return (micros > 0 ? micros : 500) * 1000;
}
constexpr double kGiveUpSeconds = 20.0;

bool xError = false;

int IgnoreXError(Display*, XErrorEvent*)
{
    xError = true;
    return 0;
}

double Now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void Pause()
{
    static const long pauseNs = PollPauseNs();
    const timespec pause{pauseNs / 1'000'000'000, pauseNs % 1'000'000'000};
    nanosleep(&pause, nullptr);
}

std::string Title(Display* display, Window window)
{
    static const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success && data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

long ProcessOf(Display* display, Window window)
{
    static const Atom netPid = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, netPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success && data) {
        if (format == 32 && count == 1)
            pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

// A mapped top-level window of the process whose title contains the text (no window manager:
// the top-level windows are the root's children).
Window FindWindow(Display* display, const std::string& text, pid_t process)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        if (ProcessOf(display, children[i]) == process && Title(display, children[i]).find(text) != std::string::npos)
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}

struct Pixel {
    int x = 0;
    int y = 0;
    long colour = 0;
};
using Stage = std::vector<Pixel>;

// "X,Y=RRGGBB+X,Y=RRGGBB..."; an empty stage when the text is malformed.
Stage ParseStage(const char* text)
{
    Stage stage;
    std::string rest = text;
    while (!rest.empty()) {
        const size_t plus = rest.find('+');
        const std::string part = rest.substr(0, plus);
        rest = plus == std::string::npos ? std::string() : rest.substr(plus + 1);
        Pixel pixel;
        unsigned long colour = 0;
        char extra = 0;
        if (std::sscanf(part.c_str(), "%d,%d=%lx%c", &pixel.x, &pixel.y, &colour, &extra) != 3 || pixel.x < 0 ||
            pixel.y < 0 || colour > 0xFFFFFFul)
            return {};
        pixel.colour = long(colour);
        stage.push_back(pixel);
    }
    return stage;
}

// The window's pixels in the rectangle that holds every stage's pixels.
struct Area {
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
};

Area AreaOf(const std::vector<Stage>& stages)
{
    int left = stages[0][0].x, top = stages[0][0].y, right = left, bottom = top;
    for (const Stage& stage : stages) {
        for (const Pixel& p : stage) {
            left = std::min(left, p.x);
            top = std::min(top, p.y);
            right = std::max(right, p.x);
            bottom = std::max(bottom, p.y);
        }
    }
    return {left, top, unsigned(right - left + 1), unsigned(bottom - top + 1)};
}

// The area of the window, or null when it cannot be read.
XImage* Grab(Display* display, Window window, const Area& area)
{
    xError = false;
    XImage* image = XGetImage(display, window, area.x, area.y, area.width, area.height, AllPlanes, ZPixmap);
    XSync(display, False);
    if (image && xError) {
        XDestroyImage(image);
        return nullptr;
    }
    return xError ? nullptr : image;
}

bool Shows(XImage* image, const Area& area, const Stage& stage)
{
    for (const Pixel& p : stage) {
        if (long(XGetPixel(image, p.x - area.x, p.y - area.y) & 0xFFFFFFul) != p.colour)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    int separator = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            separator = i;
            break;
        }
    }
    if (argc < 6 || separator < 4 || separator + 1 >= argc) {
        std::fprintf(stderr, "usage: %s TITLE HOLD_MS STAGE [STAGE...] -- PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    const int holdMs = std::atoi(argv[2]);
    std::vector<Stage> stages;
    for (int i = 3; i < separator; ++i) {
        stages.push_back(ParseStage(argv[i]));
        if (stages.back().empty()) {
            std::fprintf(stderr, "startup_probe: bad stage \"%s\"\n", argv[i]);
            return 2;
        }
    }
    char** program = argv + separator + 1;
    const Area area = AreaOf(stages);

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_probe: no X display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreXError);

    const double start = Now();
    const pid_t child = fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        // The program's own output goes nowhere, the same for both programs; it must not mix
        // with the result line.
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execv(program[0], program);
        _exit(127);
    }

    Window window = 0;
    long polls = 0;
    double pollSeconds = 0;
    std::vector<double> seen(stages.size(), -1);
    size_t stagesSeen = 0;
    int status = 0;
    bool ended = false;
    while (Now() - start < kGiveUpSeconds && stagesSeen < stages.size()) {
        if (waitpid(child, &status, WNOHANG) == child) {
            ended = true;
            break;
        }
        const double before = Now();
        if (!window)
            window = FindWindow(display, title, child);
        XImage* image = window ? Grab(display, window, area) : nullptr;
        const double after = Now();
        ++polls;
        pollSeconds += after - before;
        if (image) {
            // A stage was shown at the end of this poll and not at the end of the last one.
            for (size_t i = 0; i < stages.size(); ++i) {
                if (seen[i] < 0 && Shows(image, area, stages[i])) {
                    seen[i] = after;
                    ++stagesSeen;
                }
            }
            XDestroyImage(image);
        } else if (window && xError) {
            window = 0; // unmapped again, or gone: look for it anew
        }
        Pause();
    }

    if (!ended) {
        if (stagesSeen == stages.size())
            usleep(static_cast<useconds_t>(holdMs) * 1000);
        kill(child, SIGTERM);
    }
    rusage usage{};
    if (!ended)
        wait4(child, &status, 0, &usage);
    else
        getrusage(RUSAGE_CHILDREN, &usage);
    XCloseDisplay(display);

    if (stagesSeen < stages.size()) {
        for (size_t i = 0; i < stages.size(); ++i) {
            if (seen[i] < 0)
                std::fprintf(stderr, "startup_probe: %s never showed %s\n", program[0], argv[3 + i]);
        }
        return 1;
    }
    for (double t : seen)
        std::printf("%.1f ", (t - start) * 1000.0);
    std::printf("%ld %ld %.0f\n", usage.ru_maxrss, polls, polls ? pollSeconds / double(polls) * 1e6 : 0.0);
    return 0;
}
