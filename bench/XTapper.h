#pragma once
// Taps on an X server as a player's touch would arrive there: pointer events made by the
// server's test extension (XTest), on the display DISPLAY names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <optional>

#include "bench/XvfbScreen.h"

namespace bench {

class XTapper {
public:
    // Null without a display that has the extension.
    static std::optional<XTapper> Open() {
        Display* display = XOpenDisplay(nullptr);
        int event = 0, error = 0, major = 0, minor = 0;
        if (display && XTestQueryExtension(display, &event, &error, &major, &minor)) return XTapper(display);
        if (display) XCloseDisplay(display);
        return std::nullopt;
    }
    XTapper(XTapper&& other) noexcept : display_(other.display_) { other.display_ = nullptr; }
    XTapper(const XTapper&) = delete;
    XTapper& operator=(const XTapper&) = delete;
    XTapper& operator=(XTapper&&) = delete;
    ~XTapper() {
        if (display_) XCloseDisplay(display_);
    }

    // Where on the screen a shown top-level window of this size lies; null when none does.
    std::optional<ScreenRect> FindWindow(int width, int height) const {
        Window root = DefaultRootWindow(display_), parent = 0, *children = nullptr;
        unsigned count = 0;
        std::optional<ScreenRect> found;
        if (!XQueryTree(display_, root, &root, &parent, &children, &count)) return found;
        for (unsigned i = 0; i < count && !found; ++i) {
            XWindowAttributes attributes{};
            Window child = 0;
            int x = 0, y = 0;
            if (XGetWindowAttributes(display_, children[i], &attributes) && attributes.map_state == IsViewable &&
                attributes.width == width && attributes.height == height &&
                XTranslateCoordinates(display_, children[i], root, 0, 0, &x, &y, &child))
                found = ScreenRect{x, y, width, height};
        }
        if (children) XFree(children);
        return found;
    }

    // The first button goes down at the screen's point (x, y), or up where it is.
    void Press(int x, int y) const {
        XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XFlush(display_);
    }
    void Release() const {
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XFlush(display_);
    }

private:
    explicit XTapper(Display* display) : display_(display) {}
    Display* display_;
};

} // namespace bench
