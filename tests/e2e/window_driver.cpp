// SPDX-License-Identifier: GPL-3.0-or-later
// Drives a real program's window on an X server the way a person and a window manager would:
// waits for the window with a given title, reports its client size, saves a screenshot of it and
// presses its close box.
//
// Usage: window_driver <title> <timeout-seconds> <screenshot.png>

#include <QImage>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Both waiting loops sleep this long between attempts and test the deadline before sleeping, so a
// wait can overrun it by about one interval.
constexpr auto kPollInterval = 50ms;
// Without a window manager nothing tells us when the first paint has reached the screen.
constexpr auto kSettleTime = 500ms;

struct CloseDisplay {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayPtr = std::unique_ptr<Display, CloseDisplay>;

// XDestroyImage is a macro that frees the pixel data together with the structure, so it needs this
// wrapper to serve as a deleter.
struct DestroyImage {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using ImagePtr = std::unique_ptr<XImage, DestroyImage>;

// Windows come and go while the tree is walked; a failed request only means "not this one".
int lastXError = Success;

// Xlib's default handler would end the program on a failed request. This one keeps the latest code
// and returns, so the callers can judge by each call's own result; Xlib ignores the returned 0.
int RememberXError(Display*, XErrorEvent* event)
{
    lastXError = event->error_code;
    return 0;
}

std::optional<std::string> StringProperty(Display* display, Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // The length is counted in 32-bit units, so 1024 reads at most 4096 bytes; a longer value
    // comes back cut and cannot equal its full title.
    if (XGetWindowProperty(display, window, property, 0, 1024, False, AnyPropertyType, &type, &format, &count,
            &remaining, &data)
            != Success
        || data == nullptr)
        return std::nullopt;
    std::optional<std::string> text;
    if (type != None && format == 8)
        text.emplace(reinterpret_cast<const char*>(data), count);
    XFree(data);
    return text;
}

// The match is exact, byte for byte. An absent property gives an empty optional, which equals no
// string, so WM_NAME is then tried.
bool HasTitle(Display* display, Window window, const std::string& title)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    return StringProperty(display, window, netName) == title
        || StringProperty(display, window, XA_WM_NAME) == title;
}

bool IsShown(Display* display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

// Searches depth first, since a window manager may have put the program's window inside a frame of
// its own. A parent that has vanished gives no match, and the caller goes on with its siblings.
std::optional<Window> FindWindow(Display* display, Window parent, const std::string& title)
{
    Window root = None;
    Window grandParent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, parent, &root, &grandParent, &children, &count) == 0)
        return std::nullopt;
    std::optional<Window> found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        if (IsShown(display, children[i]) && HasTitle(display, children[i], title))
            found = children[i];
        else
            found = FindWindow(display, children[i], title);
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

Window WaitForWindow(Display* display, const std::string& title, Clock::time_point deadline)
{
    for (;;) {
        if (const auto window = FindWindow(display, DefaultRootWindow(display), title))
            return *window;
        if (Clock::now() >= deadline)
            throw std::runtime_error("no mapped window titled \"" + title + "\" appeared in time");
        std::this_thread::sleep_for(kPollInterval);
    }
}

XWindowAttributes AttributesOf(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0)
        throw std::runtime_error("the window went away before it could be measured");
    return attributes;
}

// Scales one colour channel, wherever the visual keeps it in a pixel, to 0..255.
int Channel(unsigned long pixel, unsigned long mask)
{
    // An empty mask has no lowest set bit for the loop below to stop at, and the division would be
    // by zero.
    if (mask == 0)
        return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0)
        ++shift;
    // For mask 0xF800 the shift is 11 and the maximum 31; pixel 0x8000 holds 16 there, which
    // becomes 16 * 255 / 31 = 131.
    const unsigned long maximum = mask >> shift;
    return static_cast<int>(((pixel & mask) >> shift) * 255 / maximum);
}

QImage ToQImage(XImage* image, const Visual* visual)
{
    QImage picture(image->width, image->height, QImage::Format_RGB32);
    for (int y = 0; y < image->height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            line[x] = qRgb(Channel(pixel, visual->red_mask), Channel(pixel, visual->green_mask),
                Channel(pixel, visual->blue_mask));
        }
    }
    return picture;
}

bool IsOneColour(const QImage& picture)
{
    // The raw comparison below relies on ToQImage having written each pixel with qRgb, whose alpha
    // of 255 is also what pixel() reports for this format.
    const QRgb first = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (line[x] != first)
                return false;
        }
    }
    return true;
}

QImage Grab(Display* display, Window window, const XWindowAttributes& attributes)
{
    // Failed requests during the window search leave their code behind; clearing it makes the
    // message below name this request's error.
    lastXError = Success;
    ImagePtr image(XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap));
    if (!image)
        throw std::runtime_error("could not read the window's pixels (X error " + std::to_string(lastXError)
            + "; is it partly off the screen?)");
    return ToQImage(image.get(), attributes.visual);
}

// A window that is still a single flat colour has not been painted yet.
QImage GrabWhenDrawn(Display* display, Window window, Clock::time_point deadline)
{
    std::this_thread::sleep_for(kSettleTime);
    for (;;) {
        // Measured afresh on each round, because the window may have been resized and XGetImage
        // fails on an area reaching outside it. The screenshot can therefore differ from the size
        // printed earlier.
        QImage picture = Grab(display, window, AttributesOf(display, window));
        if (!IsOneColour(picture))
            return picture;
        if (Clock::now() >= deadline)
            throw std::runtime_error("the window still shows a single colour: nothing was drawn in it");
        std::this_thread::sleep_for(kPollInterval);
    }
}

// A client that does not list this protocol need not react to the message, so a missing entry is
// an error before anything is sent.
void RequireDeleteProtocol(Display* display, Window window, Atom deleteWindow)
{
    Atom* protocols = nullptr;
    int count = 0;
    bool found = false;
    if (XGetWMProtocols(display, window, &protocols, &count) != 0) {
        for (int i = 0; i < count; ++i)
            found = found || protocols[i] == deleteWindow;
        XFree(protocols);
    }
    if (!found)
        throw std::runtime_error("the window does not take part in WM_DELETE_WINDOW");
}

// What a window manager sends when the close box is pressed.
void AskToClose(Display* display, Window window)
{
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    RequireDeleteProtocol(display, window, deleteWindow);

    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    if (XSendEvent(display, window, False, NoEventMask, &event) == 0)
        throw std::runtime_error("could not send WM_DELETE_WINDOW");
    // XSendEvent only queues the request. XSync waits until the server has handled it, so
    // RememberXError has run before the check. The last Grab cleared lastXError, so an older error
    // does not count here.
    XSync(display, False);
    if (lastXError != Success)
        throw std::runtime_error(
            "sending WM_DELETE_WINDOW failed with X error " + std::to_string(lastXError));
}

Clock::time_point DeadlineFrom(const char* seconds)
{
    char* end = nullptr;
    const double value = std::strtod(seconds, &end);
    // "2.5" gives two and a half seconds, while "5s" is refused because parsing stops at the "s".
    // The time runs from this call, and one deadline covers both finding the window and seeing it
    // drawn.
    if (end == seconds || *end != '\0' || value <= 0)
        throw std::runtime_error(std::string("not a timeout in seconds: ") + seconds);
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(value));
}

void Drive(const std::string& title, Clock::time_point deadline, const QString& screenshot)
{
    DisplayPtr display(XOpenDisplay(nullptr));
    if (!display)
        throw std::runtime_error("cannot open the X display (is DISPLAY set?)");
    XSetErrorHandler(RememberXError);

    const Window window = WaitForWindow(display.get(), title, deadline);
    const XWindowAttributes attributes = AttributesOf(display.get(), window);
    std::printf("size %dx%d\n", attributes.width, attributes.height);
    // Output to a pipe is buffered; flushing hands over the size before the later steps wait or
    // throw.
    std::fflush(stdout);

    const QImage picture = GrabWhenDrawn(display.get(), window, deadline);
    if (!picture.save(screenshot, "PNG"))
        throw std::runtime_error("could not save the screenshot to " + screenshot.toStdString());
    AskToClose(display.get(), window);
}

} // namespace

// Exits with 2 for a wrong number of arguments and 1 for any failure while driving. 0 means the
// close request was sent, not that the window has closed.
int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <title> <timeout-seconds> <screenshot.png>\n", argv[0]);
        return 2;
    }
    try {
        Drive(argv[1], DeadlineFrom(argv[2]), QString::fromLocal8Bit(argv[3]));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "window_driver: %s\n", error.what());
        return 1;
    }
    return 0;
}
