#pragma once

#include <functional>

// The application object the platform drives: launch once, then background, foreground and surface size
// changes. The platform opens the view (the window titled "Lumaro", or the offscreen surface) before
// launch; everything after launch runs from the scenes.
class AppDelegate {
public:
    AppDelegate() = default;
    // Applies the host credits still waiting for a frame, writes again a save that failed, unloads the chip
    // sheet, which lives as long as the application object, and runs the work handed to at_application_end.
    ~AppDelegate();
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // View set-up, the chip sheet, the 34 effects, the save files, the random seed, the consent request
    // and the logo scene, in that order.
    void applicationDidFinishLaunching();
    // Stops the frame loop and pauses the music. Host credits still waiting for a frame are applied and saved,
    // later ones as they come (host/host_credits.h), and a save that failed is tried again: the process may
    // end in the background.
    void applicationDidEnterBackground();
    // Credits wait for the frame thread again; tells the tables the app came back (ex_bCall), restarts the
    // frame loop and resumes the music.
    void applicationWillEnterForeground();
    // A new surface size in pixels. Ignored unless both sides are positive, a view exists and the size
    // differs from the current frame size; then the frame takes the size and the design size is applied
    // again. True when something changed.
    bool applicationScreenSizeChanged(int width, int height);

private:
    bool m_bLaunched = false;
};

// Work to do when the application object is destroyed, last given first done: a library whose objects
// live for the whole process (the more-games catalogue) registers their destruction here.
void at_application_end(std::function<void()> work);
