#pragma once
// A script of what the simulated device does during a run: one event per line, "at SECONDS EVENT",
// seconds of the run's clock; "#" starts a comment. Events are applied in time order (file order
// within one time) once the clock has reached their time:
//
//   focus off | focus on | pause on | pause off | quit
//   network off | network on       the device loses or regains its internet connection
//   back                           the device's back key: a shown dialog that can be cancelled
//                                  closes without a button (one that cannot keeps the key), else
//                                  the app gets Escape: down, and up the next frame
//   key NAME                       a key of the device's keyboard (Return, Escape, Space, C, D,
//                                  P, S or X): down at that time, and up the next frame
//   tap X Y                        a finger down and up at the screen pixel (x, y)
//   tapworld X Y                   a tap at the world point (x, y) as the main camera shows it
//                                  when the line runs (the camera may have moved since)
//   tapobject NAME                 a tap at the screen centre of the first active object of that
//                                  name (a UI rectangle's centre, else its collider's or renderer's
//                                  bounds centre, else its position)
//   drag X1 Y1 X2 Y2 SECONDS       a finger from one point to the other over the seconds
//   hold X Y SECONDS               a finger pressed at the point and held still for the seconds,
//                                  then lifted: a long press
//   panworld X Y SECONDS           a drag over the seconds from the screen's centre that brings the
//                                  world point (x, y), as the main camera shows it when the line
//                                  runs, to the centre as far as the camera goes along; nothing
//                                  when the point lies in the middle half of the screen already (a
//                                  drag that short could read as a tap)
//   pinch X Y FROM TO SECONDS      two fingers about (x, y) going from FROM to TO pixels apart
//   waitfor NAME SECONDS           holds the script until an active object of that name exists
//                                  (checked once a frame), at most SECONDS of the run's clock; every
//                                  line due after it runs as much later as the wait took, so its
//                                  time counts from the moment the object appeared. A script can
//                                  follow work that takes as long as it takes (a level read on a
//                                  worker thread) without guessing a time
//   screenshot FILE                a PNG of the screen (ScreenCapture); a relative FILE is in the
//                                  data folder, and a FILE that climbs out with ".." is refused
//   vendor ROLE OUTCOME [WORD]     the simulated vendor of that role plays that outcome from now on
//                                  (vendors/VendorRole.h lists the roles and their outcomes; a
//                                  few take a word after them: "vendor consent purposes 1011111111")
//   games STATE                    the player's games account (android/PlayGamesManager.h) is
//                                  signed-in, signed-out or cloud-error from now on
//   orientation NAME               the device turns to portrait, landscape (landscape left),
//                                  portrait-upside-down or landscape-right; the screen follows
//                                  where the app and the system switch allow (render/Screen.h)
//   autorotate on | autorotate off the system's auto-rotate switch
//   brightness N                   the system's brightness setting, a whole number 0..255
//                                  (android/AndroidSettings.h)
//   package install NAME           installs (removes) that package beside the game, as the package
//   package remove NAME            manager sees it (android/AndroidPackageManager.h)
//   alert LABEL                    presses the button of that label on the top native dialog
//                                  (android/AndroidDialogs.h); a disabled button does nothing
//   type TEXT                      replaces the text of the shown native form (the rest of the
//                                  line, possibly empty), else of the focused engine input field
//                                  (ui/InputField.h), whose edit then ends as at a soft keyboard's
//                                  done key; nothing happens when neither is shown
//   notification open ID           the player opens the shown notification of that id
//                                  (android/notifications/NotificationCenter.h)
//   notification open latest       the player opens the shown notification that came last (the
//                                  top of the shade): a script cannot know an id the app made
//   notification permission allow | notification permission deny
//                                  the player answers the notification prompt (or, when none is
//                                  shown, changes the permission in the system settings)
//   push [opened] KEY=VALUE...     a push message with that data reaches the analytics vendor's
//                                  messaging; "opened": the player opened it from its notification
//   deeplink URL                   the device opens the running app by that link (the rest of the
//                                  line, not empty; Engine::OpenDeepLink)
//   clock +SECONDS                 the device's wall clock (loop/WallClock.h) jumps that far ahead at
//                                  once, the frame clock staying where it is: a phone left lying
//                                  overnight. The number may end in m, h or d (minutes, hours,
//                                  days): "clock +5d"
//   frametime SECONDS [SECONDS2]   each frame from now on advances the clock by SECONDS, or by
//                                  SECONDS and SECONDS2 in turn (frames of a device that stutters);
//                                  both more than 0. "frametime off" goes back to the run's own
//                                  frame time (NextFrameTime)
//
// Gestures are the scheduled ones of InputInjection; taps (tap, tapworld, tapobject) too unless
// SetTapTarget sends them elsewhere (the program's window takes them as mouse clicks).
// Coordinates are pixels, y up from the screen's lower left; numbers must be finite, durations and
// distances 0 or more. A tapworld or panworld without a main camera, a tapobject without such an
// object, a waitfor whose object does not come in time, an alert line without such a button on the
// top dialog and a notification line without such a shown notification stop the run with an error
// naming the line.

#include <array>
#include <filesystem>
#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

namespace Platform {

class Engine;
class GameObject;
class Transform;

// A line that cannot be read: the message names the file and the line.
class DeviceScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DeviceScript {
public:
    enum class Action {
        FocusOff,
        FocusOn,
        PauseOn,
        PauseOff,
        NetworkOff,
        NetworkOn,
        Quit,
        Back,
        Key,
        Tap,
        TapWorld,
        TapObject,
        Drag,
        Hold,
        PanWorld,
        Pinch,
        Screenshot,
        Vendor,
        WaitFor,
        Games,
        Orientation,
        AutoRotateOn,
        AutoRotateOff,
        Alert,
        Type,
        NotificationOpen,
        NotificationPermission,
        Push,
        FrameTime,
        FrameTimeOff,
        Clock,
        Brightness,
        DeepLink,
        PackageInstall,
        PackageRemove
    };
    struct Entry {
        double at = 0;
        Action action = Action::Quit;
        int line = 0;
        // A gesture's numbers in the order written; a frametime line's one or two seconds (the second
        // 0 when not given); a clock line's seconds; a brightness line's value.
        std::array<double, 5> numbers{};
        // A screenshot's file as written.
        std::string file;
        // A tapobject or waitfor line's object name (a waitfor's time-out is its first number).
        std::string objectName;
        // A key line's key.
        KeyCode key = KeyCode::None;
        // A vendor line's role and outcome (with the word after it, after one blank).
        std::string vendorRole;
        std::string vendorOutcome;
        // A games line's account state, as written.
        std::string gamesState;
        // An orientation line's device orientation (DeviceOrientation's number).
        int orientation = 0;
        // An alert line's button label, a type line's text, a deeplink line's link, a package
        // line's package name.
        std::string text;
        // A notification line's id (or that it opens the latest shown); a permission line's answer.
        std::optional<int> notificationId;  // none: the latest shown
        bool allow = false;
        // A push line's data and whether it was opened from its notification.
        std::map<std::string, std::string> pushData;
        bool pushOpened = false;
    };

    static DeviceScript Parse(std::istream& input, const std::string& sourceName);
    static DeviceScript Parse(const std::string& text, const std::string& sourceName);
    static DeviceScript Load(const std::filesystem::path& path);

    // Where the taps go from now on, as screen points; empty: InputInjection::ScheduleTap.
    void SetTapTarget(std::function<void(Vector2)> tap) { _tap = std::move(tap); }

    // Applies every event due at `now` that has not been applied yet; returns false once "quit" ran.
    // A waitfor line whose object is not there yet holds the lines after it.
    bool ApplyDue(Engine& engine, double now);
    // How much later than written the lines due now run: the time the waits so far took.
    double Delay() const { return _delay; }
    // The time the next frame advances the clock by: the frametime lines' while one is in force,
    // else the standard one. Each call is one frame.
    double NextFrameTime(double standard);
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    static Entry ParseLine(const std::string& line, const std::string& sourceName, int lineNumber);
    void Apply(Engine& engine, const Entry& entry) const;
    void PressAlert(const Entry& entry) const;
    void OpenNotification(const Entry& entry) const;
    void Tap(Vector2 point) const;
    // Whether the wait of the line is over (its object is there), moving the later lines on by the
    // time it took; throws once its time-out has passed.
    bool WaitIsOver(const Entry& entry, double now);
    // The first active object of that name, in FindObjectsOfType's order; a wait searches every
    // frame, so the search keeps its lists.
    const Transform* FindActiveObject(const std::string& name) const;

    std::string _sourceName;
    std::vector<Entry> _entries;
    std::size_t _next = 0;
    std::function<void(Vector2)> _tap;
    double _delay = 0;
    // The frame times in force (none: the run's own) and which of them the next frame takes.
    mutable std::vector<double> _frameTimes;
    mutable std::size_t _frameTimeTurn = 0;
    mutable std::vector<GameObject*> _roots;
    mutable std::vector<Transform*> _transforms;
};

}  // namespace Platform
