// Start-up probe for bench/startup.sh: starts a program, waits for its first frame that shows a
// given colour at a given pixel of its window, and prints
//   <milliseconds from exec to that frame> <peak resident kB> <polls> <mean poll microseconds>
// The probe is the program's parent, so the peak memory comes straight from wait4, and both the
// program and the floor are measured by the same code. Polling is one XGetImage of one pixel a
// round trip, with a short sleep between polls, so that the probe neither loads the X server
// nor lags behind the frame by more than about a millisecond.
//
// Usage: startup_probe TITLE X Y RRGGBB HOLD_MS -- PROGRAM [ARGS...]
//   TITLE   part of the window title (UTF-8); only a mapped window of the started process with
//           it counts
//   X, Y    pixel inside the window's client area
//   HOLD_MS how long the program keeps running after the frame (its memory peak may come later)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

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

// The colour at (x, y) of the window as 0xRRGGBB, or -1 when it cannot be read.
long PixelOf(Display* display, Window window, int x, int y)
{
    xError = false;
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    XSync(display, False);
    if (!image || xError) {
        if (image)
            XDestroyImage(image);
        return -1;
    }
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return long(pixel & 0xFFFFFFul);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 8 || std::strcmp(argv[6], "--") != 0) {
        std::fprintf(stderr, "usage: %s TITLE X Y RRGGBB HOLD_MS -- PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    const long colour = std::strtol(argv[4], nullptr, 16);
    const int holdMs = std::atoi(argv[5]);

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
        execv(argv[7], argv + 7);
        _exit(127);
    }

    Window window = 0;
    long polls = 0;
    double pollSeconds = 0;
    double shown = -1;
    int status = 0;
    bool ended = false;
    while (Now() - start < kGiveUpSeconds) {
        if (waitpid(child, &status, WNOHANG) == child) {
            ended = true;
            break;
        }
        const double before = Now();
        if (!window)
            window = FindWindow(display, title, child);
        const long pixel = window ? PixelOf(display, window, x, y) : -1;
        const double after = Now();
        ++polls;
        pollSeconds += after - before;
        if (pixel == colour) {
            // The frame was there at the end of this poll and not at the end of the last one.
            shown = after;
            break;
        }
        if (pixel < 0 && window && xError)
            window = 0; // unmapped again, or gone: look for it anew
        Pause();
    }

    if (!ended) {
        if (shown >= 0)
            usleep(static_cast<useconds_t>(holdMs) * 1000);
        kill(child, SIGTERM);
    }
    rusage usage{};
    if (!ended)
        wait4(child, &status, 0, &usage);
    else
        getrusage(RUSAGE_CHILDREN, &usage);
    XCloseDisplay(display);

    if (shown < 0) {
        std::fprintf(stderr, "startup_probe: %s never showed #%06lX at %d,%d\n", argv[7], colour, x, y);
        return 1;
    }
    std::printf("%.1f %ld %ld %.0f\n", (shown - start) * 1000.0, usage.ru_maxrss, polls,
                polls ? pollSeconds / double(polls) * 1e6 : 0.0);
    return 0;
}
