/*
 * Reads a text script of timed device events and plays it into a running engine. Parse drops
 * comments and blank lines, ParseLine turns each remaining line into an Entry, and a stable sort
 * puts the entries in time order, so a malformed line throws before anything is played. ApplyDue
 * is called with the current time and hands the due entries to Apply, which calls the engine, the
 * input injection or a simulated service. A waitfor entry holds back those after it and shifts
 * their times through _delay. NextFrameTime gives out the frame times that a frametime entry has
 * set.
 */
#include "platform/app/DeviceScript.h"

#include "platform/android/AndroidPackageManager.h"
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/android/AndroidDialogs.h"
#include "platform/android/AndroidSettings.h"
#include "platform/android/PlayGamesManager.h"
#include "platform/android/notifications/NotificationCenter.h"
#include "platform/app/Debug.h"
#include "platform/app/Engine.h"
#include "platform/imgui/GuiSystem.h"
#include "platform/input/Input.h"
#include "platform/input/InputInjection.h"
#include "platform/loop/WallClock.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/FindObjects.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/render/Screen.h"
#include "platform/render/ScreenCapture.h"
#include "platform/vendors/VendorRole.h"
#include "platform/vendors/VendorSettings.h"
#include "platform/vendors/analytics/AnalyticsVendor.h"

namespace Platform {

namespace {
// Events that are a fixed phrase with nothing after it; ParseLine compares them with the whole
// event, its blanks collapsed.
struct ActionName {
    const char* text;
    DeviceScript::Action action;
};
constexpr ActionName actionNames[] = {
    {"focus off", DeviceScript::Action::FocusOff}, {"focus on", DeviceScript::Action::FocusOn},
    {"pause on", DeviceScript::Action::PauseOn},   {"pause off", DeviceScript::Action::PauseOff},
    {"network off", DeviceScript::Action::NetworkOff}, {"network on", DeviceScript::Action::NetworkOn},
    {"quit", DeviceScript::Action::Quit},          {"back", DeviceScript::Action::Back},
    {"autorotate on", DeviceScript::Action::AutoRotateOn}, {"autorotate off", DeviceScript::Action::AutoRotateOff},
    {"frametime off", DeviceScript::Action::FrameTimeOff},
};

// The words of an orientation line.
struct OrientationName {
    const char* text;
    DeviceOrientation orientation;
};
// "landscape" alone means LandscapeLeft; the other side has its own word.
constexpr OrientationName orientationNames[] = {
    {"portrait", DeviceOrientation::Portrait},
    {"landscape", DeviceOrientation::LandscapeLeft},
    {"portrait-upside-down", DeviceOrientation::PortraitUpsideDown},
    {"landscape-right", DeviceOrientation::LandscapeRight},
};

// The commands with numbers after them, with what they are called in an error.
struct GestureShape {
    const char* name;
    DeviceScript::Action action;
    const char* usage;
    // How many numbers must follow. ParseGesture stores them in entry.numbers in the order of the
    // usage text, and Apply reads them by the same positions, so the two must change together.
    int count;
    // The numbers from this one on are durations and distances, never negative.
    int firstMeasure;
};
// In drag, numbers 0 to 3 are two points and number 4 is the seconds, so firstMeasure is 4 and a
// coordinate may be negative. Where firstMeasure equals the count, as in tap, no number is held to
// 0 or more.
constexpr GestureShape gestureShapes[] = {
    {"tap", DeviceScript::Action::Tap, "tap X Y", 2, 2},
    {"tapworld", DeviceScript::Action::TapWorld, "tapworld X Y", 2, 2},
    {"drag", DeviceScript::Action::Drag, "drag X1 Y1 X2 Y2 SECONDS", 5, 4},
    {"hold", DeviceScript::Action::Hold, "hold X Y SECONDS", 3, 2},
    {"panworld", DeviceScript::Action::PanWorld, "panworld X Y SECONDS", 3, 2},
    {"pinch", DeviceScript::Action::Pinch, "pinch X Y FROM TO SECONDS", 5, 2},
};
// The numbers after a waitfor line's name: its time-out.
constexpr GestureShape waitShape{"waitfor", DeviceScript::Action::WaitFor, "waitfor NAME SECONDS", 1, 0};

// The text reads "SOURCE:LINE: message". Callers rely on the call not returning: they go on to use
// the value they have just tested, and switch cases that end in Fail do not fall through.
[[noreturn]] void Fail(const std::string& source, int line, const std::string& message) {
    throw DeviceScriptError(source + ":" + std::to_string(line) + ": " + message);
}

// Dropping \r lets a script with Windows line ends read the same as one without.
std::string Trim(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// Collapses runs of blanks so "focus   off" reads like "focus off".
std::string NormaliseBlanks(const std::string& text) {
    std::istringstream words(text);
    std::string word, result;
    while (words >> word) result += (result.empty() ? "" : " ") + word;
    return result;
}

// A whole word that is a finite number.
bool ReadNumber(const std::string& word, double& value) {
    try {
        std::size_t used = 0;
        // stod stops at the first character it cannot use, so "12abc" gives 12 with used at 2 of 5
        // and is refused. It throws on an empty word and on a value beyond the range of a double;
        // both come back as false.
        value = std::stod(word, &used);
        return used == word.size() && std::isfinite(value);
    } catch (const std::exception&) {
        return false;
    }
}

// The text after the first word, blanks around it dropped.
std::string AfterFirstWord(const std::string& text) {
    std::size_t start = text.find_first_not_of(" \t");
    // For " alert  Not now " the first word ends after "alert" and the result is "Not now". Blanks
    // inside the text are kept, and a command with nothing after it gives an empty string.
    std::size_t end = start == std::string::npos ? std::string::npos : text.find_first_of(" \t", start);
    return end == std::string::npos ? std::string() : Trim(text.substr(end));
}

// The command word, and for waitfor the object's name, must already be taken from the stream, as
// reading goes on from there. Too few numbers, a word that is not a number and a word left over
// all fail.
void ParseGesture(const GestureShape& shape, std::istringstream& words, DeviceScript::Entry& entry,
                  const std::string& source, int line) {
    entry.action = shape.action;
    std::string word;
    for (int i = 0; i < shape.count; ++i) {
        if (!(words >> word)) Fail(source, line, std::string("expected \"") + shape.usage + "\"");
        if (!ReadNumber(word, entry.numbers[i])) Fail(source, line, "\"" + word + "\" is not a number");
        if (i >= shape.firstMeasure && entry.numbers[i] < 0)
            Fail(source, line, "\"" + word + "\" is negative in \"" + shape.usage + "\"");
    }
    if (words >> word) Fail(source, line, std::string("expected \"") + shape.usage + "\", got more: \"" + word + "\"");
}

void ParseScreenshot(const std::string& rest, DeviceScript::Entry& entry, const std::string& source, int line) {
    entry.action = DeviceScript::Action::Screenshot;
    // The whole rest of the line is the file's name, so it may hold blanks.
    entry.file = AfterFirstWord(rest);
    if (entry.file.empty()) Fail(source, line, "expected \"screenshot FILE\"");
    // Compared part by part: "shots/../a.png" is refused, while "a..b.png" is a plain name and
    // passes.
    for (const auto& part : std::filesystem::path(entry.file))
        if (part == "..") Fail(source, line, "the screenshot file \"" + entry.file + "\" may not contain \"..\"");
}

void ParseVendor(std::istringstream& words, DeviceScript::Entry& entry, const std::string& source, int line) {
    entry.action = DeviceScript::Action::Vendor;
    // An outcome may carry a word after it where its role takes one ("vendor consent purposes 1011111111").
    std::string argument, extra;
    // Role and outcome are required, a third word is optional and a fourth fails.
    if (!(words >> entry.vendorRole >> entry.vendorOutcome) || ((words >> argument) && (words >> extra)))
        Fail(source, line, "expected \"vendor ROLE OUTCOME\"");
    const Vendors::VendorRole* role = Vendors::VendorRole::Find(entry.vendorRole);
    if (!role) Fail(source, line, "there is no simulated vendor \"" + entry.vendorRole + "\"");
    if (!argument.empty()) {
        if (!role->argumentFits) Fail(source, line, "expected \"vendor ROLE OUTCOME\"");
        // Outcome and argument become one text, such as "purposes 1011111111", which HasOutcome
        // checks here and Apply later passes to VendorSettings.
        entry.vendorOutcome += " " + argument;
    }
    if (!role->HasOutcome(entry.vendorOutcome))
        Fail(source, line, "\"" + entry.vendorOutcome + "\" is not an outcome of the " + entry.vendorRole + " vendor");
}

void ParseNotification(std::istringstream& words, DeviceScript::Entry& entry, const std::string& source, int line) {
    std::string what, value, more;
    words >> what >> value;
    // A third word clears what, so none of the forms below matches and the line ends at the common
    // Fail.
    if (words >> more) what.clear();
    double id = 0;
    if (what == "open" && value == "latest") {
        entry.action = DeviceScript::Action::NotificationOpen;
        // An entry without an id stands for the latest notification.
        entry.notificationId.reset();
        return;
    }
    // The value must be whole and within the int range before the cast: "7" and "7.0" give 7,
    // "7.5" fails. The bound is the same on both sides, so -2147483648 is refused.
    if (what == "open" && ReadNumber(value, id) && id == std::floor(id) && std::abs(id) <= 2147483647.0) {
        entry.action = DeviceScript::Action::NotificationOpen;
        entry.notificationId = static_cast<int>(id);
        return;
    }
    if (what == "permission" && (value == "allow" || value == "deny")) {
        entry.action = DeviceScript::Action::NotificationPermission;
        entry.allow = value == "allow";
        return;
    }
    Fail(source, line, "expected \"notification open ID|latest\" or \"notification permission allow|deny\"");
}

void ParsePush(std::istringstream& words, DeviceScript::Entry& entry, const std::string& source, int line) {
    entry.action = DeviceScript::Action::Push;
    std::string word;
    bool first = true;
    while (words >> word) {
        // Only the first word can be the flag; a later "opened" has no = and fails.
        if (first && word == "opened") {
            entry.pushOpened = true;
            first = false;
            continue;
        }
        first = false;
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos || equals == 0)
            Fail(source, line, "expected \"push [opened] KEY=VALUE...\", got \"" + word + "\"");
        // The first = splits the word: "a=b=c" gives the key a the value "b=c", and "a=" gives it
        // an empty one. A key given twice keeps its last value.
        entry.pushData[word.substr(0, equals)] = word.substr(equals + 1);
    }
}

// "+N" with N seconds, or minutes, hours or days with the suffix m, h or d.
void ParseClock(std::istringstream& words, DeviceScript::Entry& entry, const std::string& source, int line) {
    constexpr const char* usage = "expected \"clock +SECONDS\" (a number of 0 or more, maybe ending in m, h or d)";
    entry.action = DeviceScript::Action::Clock;
    std::string jump, more;
    // The length test guarantees a character after the +, which number.back() below needs.
    if (!(words >> jump) || (words >> more) || jump.size() < 2 || jump[0] != '+') Fail(source, line, usage);
    std::string number = jump.substr(1);
    double unit = 1;
    switch (number.back()) {
        case 'm': unit = 60; break;
        case 'h': unit = 3600; break;
        case 'd': unit = 86400; break;
        default: break;
    }
    // For "+90m" the unit is 60 and the number becomes "90", so the jump is 5400 seconds. "+m"
    // leaves nothing here and is refused below.
    if (unit != 1) number.pop_back();
    double value = 0;
    // A digit first: no sign, no "inf" or "nan".
    if (number.empty() || !(std::isdigit(static_cast<unsigned char>(number[0])) || number[0] == '.') ||
        !ReadNumber(number, value) ||
        !std::isfinite(value * unit))
        Fail(source, line, usage);
    // The product was tested as well as the number, since a finite value can still overflow when
    // multiplied by up to 86400.
    entry.numbers[0] = value * unit;
}

Vector2 ScreenCentreOf(const Transform& target) {
    if (const auto* rect = dynamic_cast<const RectTransform*>(&target)) {
        // Corners 0 and 2 are opposite, so their midpoint is the rectangle's middle wherever its
        // pivot lies: (100, 200) and (300, 260) give (200, 230).
        const auto corners = rect->GetWorldCorners();
        const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        const UI::Canvas* canvas = rect->GetGameObject()->GetComponentInParent<UI::Canvas>();
        // The camera comes from the canvas above the object, not from Camera::main(), and is null
        // when there is no such canvas.
        const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
        return UI::RectTransformUtility::WorldToScreenPoint(camera, centre);
    }
    // The position is the last resort, as a transform's origin can lie away from what is seen or
    // touched. A collider's bounds win over a sprite's when the object has both.
    Vector3 centre = target.Position();
    if (const auto* collider = target.GetGameObject()->GetComponent<Collider2D>())
        centre = collider->GetBounds().center;
    else if (const auto* renderer = target.GetGameObject()->GetComponent<SpriteRenderer>())
        centre = renderer->GetBounds().center;
    return UI::RectTransformUtility::WorldToScreenPoint(Camera::main(), centre);
}

}  // namespace

DeviceScript::Entry DeviceScript::ParseLine(const std::string& raw, const std::string& source, int lineNumber) {
    std::istringstream in(raw);
    std::string keyword, seconds;
    in >> keyword >> seconds;
    if (keyword != "at") Fail(source, lineNumber, "expected \"at SECONDS EVENT\", got \"" + raw + "\"");
    Entry entry;
    entry.line = lineNumber;
    // A line that holds only "at" leaves seconds empty, which ReadNumber refuses.
    if (!ReadNumber(seconds, entry.at) || entry.at < 0)
        Fail(source, lineNumber, "\"" + seconds + "\" is not a number of seconds");
    std::string rest;
    std::getline(in, rest);
    std::string event = NormaliseBlanks(rest);
    // The fixed phrases go first: "frametime off" would otherwise reach the frametime branch,
    // where "off" is not a number and fails.
    for (const ActionName& name : actionNames) {
        if (event == name.text) {
            entry.action = name.action;
            return entry;
        }
    }
    // The branches below work on rest, not on the collapsed event, so the texts of alert,
    // deeplink, type and screenshot keep their inner blanks.
    std::istringstream words(rest);
    std::string command;
    words >> command;
    for (const GestureShape& shape : gestureShapes) {
        if (command == shape.name) {
            ParseGesture(shape, words, entry, source, lineNumber);
            return entry;
        }
    }
    if (command == "screenshot") {
        ParseScreenshot(rest, entry, source, lineNumber);
        return entry;
    }
    if (command == "vendor") {
        ParseVendor(words, entry, source, lineNumber);
        return entry;
    }
    if (command == "games") {
        entry.action = Action::Games;
        std::string more;
        // The state's name is checked here, so Apply can dereference the result of ParseState
        // without a test.
        if (!(words >> entry.gamesState) || (words >> more) || !PlayGamesManager::ParseState(entry.gamesState))
            Fail(source, lineNumber, "expected \"games signed-in|signed-out|cloud-error\"");
        return entry;
    }
    if (command == "orientation") {
        entry.action = Action::Orientation;
        std::string name, more;
        words >> name;
        const auto found = std::find_if(std::begin(orientationNames), std::end(orientationNames),
                                        [&](const OrientationName& known) { return name == known.text; });
        if (found == std::end(orientationNames) || (words >> more))
            Fail(source, lineNumber, "expected \"orientation portrait|landscape|portrait-upside-down|landscape-right\"");
        // Kept as an int in the entry; Apply casts it back to DeviceOrientation.
        entry.orientation = static_cast<int>(found->orientation);
        return entry;
    }
    if (command == "alert") {
        entry.action = Action::Alert;
        entry.text = AfterFirstWord(rest);
        if (entry.text.empty()) Fail(source, lineNumber, "expected \"alert LABEL\"");
        return entry;
    }
    if (command == "deeplink") {
        entry.action = Action::DeepLink;
        entry.text = AfterFirstWord(rest);
        if (entry.text.empty()) Fail(source, lineNumber, "expected \"deeplink URL\"");
        return entry;
    }
    if (command == "package") {
        std::string verb, name, more;
        words >> verb >> name;
        if ((verb != "install" && verb != "remove") || name.empty() || (words >> more))
            Fail(source, lineNumber, "expected \"package install|remove NAME\"");
        entry.action = verb == "install" ? Action::PackageInstall : Action::PackageRemove;
        entry.text = name;
        return entry;
    }
    if (command == "type") {
        entry.action = Action::Type;
        // Unlike alert and deeplink, type accepts an empty text.
        entry.text = AfterFirstWord(rest);
        return entry;
    }
    if (command == "notification") {
        ParseNotification(words, entry, source, lineNumber);
        return entry;
    }
    if (command == "push") {
        ParsePush(words, entry, source, lineNumber);
        return entry;
    }
    if (command == "frametime") {
        entry.action = Action::FrameTime;
        constexpr const char* usage =
            "expected \"frametime SECONDS [SECONDS2]\" with times above 0, or \"frametime off\"";
        std::string word;
        int count = 0;
        while (words >> word) {
            // The count is tested first, so a third time fails before anything is stored for it.
            // Zero is refused, which lets Apply read a second number above 0 as "a second time was
            // given".
            if (count == 2 || !ReadNumber(word, entry.numbers[count]) || entry.numbers[count] <= 0)
                Fail(source, lineNumber, usage);
            ++count;
        }
        if (count == 0) Fail(source, lineNumber, usage);
        return entry;
    }
    if (command == "brightness") {
        entry.action = Action::Brightness;
        std::string value, more;
        words >> value;
        // Checked for a whole number and range here because Apply casts it to int: "128" passes,
        // "12.5" and "256" fail.
        if (!ReadNumber(value, entry.numbers[0]) || entry.numbers[0] != std::floor(entry.numbers[0]) ||
            entry.numbers[0] < 0 || entry.numbers[0] > 255 || (words >> more))
            Fail(source, lineNumber, "expected \"brightness N\" with a whole number 0..255");
        return entry;
    }
    if (command == "clock") {
        ParseClock(words, entry, source, lineNumber);
        return entry;
    }
    if (command == "key") {
        entry.action = Action::Key;
        std::string name, more;
        if (!(words >> name) || (words >> more)) Fail(source, lineNumber, "expected \"key NAME\"");
        entry.key = KeyCodeFromName(name);
        // KeyCode::None is the answer for an unknown name, so it cannot itself be scripted.
        if (entry.key == KeyCode::None) Fail(source, lineNumber, "unknown key \"" + name + "\"");
        return entry;
    }
    if (command == "tapobject") {
        entry.action = Action::TapObject;
        // The name is one word, so an object with a blank in its name cannot be given here or in
        // waitfor.
        if (!(words >> entry.objectName)) Fail(source, lineNumber, "expected \"tapobject NAME\"");
        std::string more;
        if (words >> more) Fail(source, lineNumber, "expected \"tapobject NAME\", got more: \"" + more + "\"");
        return entry;
    }
    if (command == "waitfor") {
        // Takes the name itself, then lets ParseGesture read the time-out and refuse what follows
        // it.
        if (!(words >> entry.objectName)) Fail(source, lineNumber, "expected \"waitfor NAME SECONDS\"");
        ParseGesture(waitShape, words, entry, source, lineNumber);
        return entry;
    }
    Fail(source, lineNumber, "unknown event \"" + event + "\"");
}

DeviceScript DeviceScript::Parse(std::istream& input, const std::string& sourceName) {
    DeviceScript script;
    script._sourceName = sourceName;
    std::string line;
    int lineNumber = 0;
    while (std::getline(input, line)) {
        ++lineNumber;
        // A # starts a comment wherever it stands, so a label, a URL or a typed text cannot
        // contain one. The line was counted before this, so errors give the file's own line
        // numbers even after skipped lines.
        std::size_t comment = line.find('#');
        if (comment != std::string::npos) line.erase(comment);
        line = Trim(line);
        if (line.empty()) continue;
        script._entries.push_back(ParseLine(line, sourceName, lineNumber));
    }
    // Events of the same second keep their file order.
    std::stable_sort(script._entries.begin(), script._entries.end(),
                     [](const Entry& a, const Entry& b) { return a.at < b.at; });
    return script;
}

DeviceScript DeviceScript::Parse(const std::string& text, const std::string& sourceName) {
    std::istringstream in(text);
    return Parse(in, sourceName);
}

DeviceScript DeviceScript::Load(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw DeviceScriptError(path.string() + ": cannot open the device script");
    return Parse(in, path.string());
}

bool DeviceScript::ApplyDue(Engine& engine, double now) {
    // The small tolerance absorbs rounding in a clock summed from frame times: ten steps of 0.1
    // add up to 0.9999999999999999, and an event at 1 is still applied then. One call applies as
    // many entries as are due.
    while (_next < _entries.size() && _entries[_next].at + _delay <= now + 1e-9) {
        const Entry& entry = _entries[_next];
        // A wait that is not over leaves _next where it is, so the same entry is tested again at
        // the next call and later entries stay back even when their own time has come.
        if (entry.action == Action::WaitFor && !WaitIsOver(entry, now)) return true;
        // Advanced before Apply, so an entry that throws is not applied again if the caller
        // carries on.
        ++_next;
        // Entries due at the same time but after the quit are not applied in this call; false
        // tells the caller that the script has quit the engine.
        if (entry.action == Action::Quit) {
            engine.Quit();
            return false;
        }
        Apply(engine, entry);
    }
    return true;
}

// When _tap is set it receives the point in place of the input injection. The three tap events all
// end here, so it sees each of them in screen coordinates.
void DeviceScript::Tap(Vector2 point) const {
    if (_tap)
        _tap(point);
    else
        InputInjection::ScheduleTap(point);
}

const Transform* DeviceScript::FindActiveObject(const std::string& name) const {
    FindObjectsOfType(_transforms, _roots);
    // The whole name must match, case included. Of several objects with the same name, the first
    // in the list's order is taken.
    for (const Transform* transform : _transforms)
        if (transform->GetGameObject()->Name() == name) return transform;
    return nullptr;
}

// Returns true once the object is found, false while there is time left, and throws when the
// time-out has passed. The time-out runs from the entry's shifted time, so an earlier wait does
// not eat into it.
bool DeviceScript::WaitIsOver(const Entry& entry, double now) {
    const double started = entry.at + _delay;
    if (FindActiveObject(entry.objectName)) {
        // Later entries move by the time waited: a waitfor at 5 that finds its object at 8 makes
        // the delay 3, so an entry at 6 is applied at 9. The max keeps an earlier, larger delay
        // from shrinking, which the tolerance in ApplyDue could otherwise cause by a hair.
        _delay = std::max(_delay, now - entry.at);
        return true;
    }
    // Tested after the search, so an object that appears in the very call where the time runs out
    // still counts.
    if (now - started > entry.numbers[0] + 1e-9) {
        std::ostringstream seconds;
        seconds << entry.numbers[0];
        Fail(_sourceName, entry.line,
             "no active object \"" + entry.objectName + "\" within " + seconds.str() + " seconds");
    }
    return false;
}

void DeviceScript::PressAlert(const Entry& entry) const {
    // A disabled button is only a warning and the script goes on; a missing alert or button throws
    // and so stops it.
    switch (AndroidDialogs::Press(entry.text)) {
        case AndroidDialogs::PressResult::Pressed: return;
        case AndroidDialogs::PressResult::Disabled:
            Debug::LogWarning(_sourceName + ":" + std::to_string(entry.line) + ": the button \"" + entry.text +
                              "\" of the alert is disabled");
            return;
        case AndroidDialogs::PressResult::NoDialog: Fail(_sourceName, entry.line, "no alert is shown");
        case AndroidDialogs::PressResult::NoSuchButton:
            Fail(_sourceName, entry.line, "the alert shown has no button \"" + entry.text + "\"");
    }
}

void DeviceScript::Apply(Engine& engine, const Entry& entry) const {
    const auto& n = entry.numbers;
    // Makes a point of numbers i and i + 1; for drag, point(0) is the start and point(2) the end.
    auto point = [&](int i) { return Vector2{static_cast<float>(n[i]), static_cast<float>(n[i + 1])}; };
    switch (entry.action) {
        case Action::FocusOff: engine.SetFocus(false); break;
        case Action::FocusOn: engine.SetFocus(true); break;
        case Action::PauseOn: engine.SetPause(true); break;
        case Action::PauseOff: engine.SetPause(false); break;
        case Action::NetworkOff: engine.SetReachable(false); break;
        case Action::NetworkOn: engine.SetReachable(true); break;
        case Action::Quit: engine.Quit(); break;
        case Action::Back:
            // An alert that takes the back press ends the case; Escape is sent only when Back()
            // returns false.
            if (AndroidDialogs::Back()) break;
            // Both go out at the next frame start, the release a frame after the press.
            InputInjection::PressKey(KeyCode::Escape);
            InputInjection::ReleaseKey(KeyCode::Escape);
            break;
        case Action::Key:
            InputInjection::PressKey(entry.key);
            InputInjection::ReleaseKey(entry.key);
            break;
        case Action::Tap: Tap(point(0)); break;
        case Action::TapWorld: {
            const Camera* camera = Camera::main();
            if (!camera) Fail(_sourceName, entry.line, "tapworld needs a main camera");
            // The point lies on the plane z = 0 and is converted when the entry is applied, so the
            // tap goes where the camera shows it at that moment.
            const Vector3 screen = camera->WorldToScreenPoint(Vector3{point(0).x, point(0).y, 0});
            Tap(Vector2{screen.x, screen.y});
            break;
        }
        case Action::TapObject: {
            const Transform* target = FindActiveObject(entry.objectName);
            if (!target) Fail(_sourceName, entry.line, "there is no active object \"" + entry.objectName + "\"");
            // The object is looked up and measured only now, so one that has moved since the
            // script was loaded is still hit.
            Tap(ScreenCentreOf(*target));
            break;
        }
        case Action::Drag: InputInjection::ScheduleDrag(point(0), point(2), n[4]); break;
        // A drag that goes nowhere: the finger stays down, still, for the seconds.
        case Action::Hold: InputInjection::ScheduleDrag(point(0), point(0), n[2]); break;
        case Action::PanWorld: {
            const Camera* camera = Camera::main();
            if (!camera) Fail(_sourceName, entry.line, "panworld needs a main camera");
            const Vector3 screen = camera->WorldToScreenPoint(Vector3{point(0).x, point(0).y, 0});
            const Vector2 size{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
            const Vector2 centre = size * 0.5f;
            // On a 1080 x 1920 screen the centre is (540, 960) and the limits below are 270 and
            // 480. A point at (900, 960) has the offset (360, 0), so the finger drags from the
            // centre to (180, 960). A point at (700, 1000) is already in the middle half both ways
            // and needs no drag.
            const Vector2 offset{screen.x - centre.x, screen.y - centre.y};
            if (std::abs(offset.x) <= size.x / 4 && std::abs(offset.y) <= size.y / 4) break;
            // The finger moves the view with it: the point comes to the centre as the finger goes
            // from the centre the other way.
            InputInjection::ScheduleDrag(centre, centre - offset, n[2]);
            break;
        }
        case Action::Pinch:
            InputInjection::SchedulePinch(point(0), static_cast<float>(n[2]), static_cast<float>(n[3]), n[4]);
            break;
        case Action::Screenshot: ScreenCapture::CaptureScreenshot(entry.file); break;
        case Action::Vendor: Vendors::VendorSettings::ChooseOutcome(entry.vendorRole, entry.vendorOutcome); break;
        case Action::WaitFor: break;  // ApplyDue holds the lines after it
        case Action::Games: PlayGamesManager::SetState(*PlayGamesManager::ParseState(entry.gamesState)); break;
        case Action::Orientation: Input::SetDeviceOrientation(static_cast<DeviceOrientation>(entry.orientation)); break;
        case Action::AutoRotateOn: Screen::SetSystemAutoRotation(true); break;
        case Action::AutoRotateOff: Screen::SetSystemAutoRotation(false); break;
        case Action::Alert: PressAlert(entry); break;
        case Action::Type:
            // The text is offered to a dialog, then to the focused input field, then to the
            // immediate GUI; the first that takes it ends the search. With no taker the script
            // warns and goes on.
            if (!AndroidDialogs::Type(entry.text) && !UI::InputField::TypeIntoFocused(entry.text) &&
                !Imgui::GuiSystem::Current().TypeIntoFocusedField(entry.text))
                Debug::LogWarning(_sourceName + ":" + std::to_string(entry.line) + ": no text field is shown to type into");
            break;
        case Action::NotificationOpen: OpenNotification(entry); break;
        case Action::NotificationPermission: Notifications::NotificationCenter::AnswerPermission(entry.allow); break;
        case Action::Push: Vendors::AnalyticsVendor::Instance().DeliverMessage({entry.pushData, entry.pushOpened}); break;
        case Action::FrameTime:
            // A new frametime line replaces the earlier times and starts again with its first one.
            _frameTimes.assign({n[0]});
            _frameTimeTurn = 0;
            if (n[1] > 0) _frameTimes.push_back(n[1]);
            break;
        case Action::FrameTimeOff: _frameTimes.clear(); break;
        case Action::Brightness: AndroidSettings::SetScreenBrightness(static_cast<int>(n[0])); break;
        case Action::Clock:
            // Stops the script before the jump unless the engine runs on its manual clock.
            if (!engine.Manual()) Fail(_sourceName, entry.line, "the clock line needs the engine's manual clock");
            WallClock::JumpForward(n[0]);
            break;
        case Action::DeepLink: engine.OpenDeepLink(entry.text); break;
        case Action::PackageInstall: AndroidPackageManager::Install(entry.text); break;
        case Action::PackageRemove: AndroidPackageManager::Remove(entry.text); break;
    }
}

void DeviceScript::OpenNotification(const Entry& entry) const {
    // Open gets the id, or an empty one for the latest. False means that nothing matched, and the
    // error names the id if one was given.
    if (Notifications::NotificationCenter::Open(entry.notificationId)) return;
    Fail(_sourceName, entry.line,
         entry.notificationId ? "no notification " + std::to_string(*entry.notificationId) + " is shown"
                              : std::string("no notification is shown"));
}

double DeviceScript::NextFrameTime(double standard) {
    // With no times set, the caller's own standard is handed back, which is also the state after
    // "frametime off".
    if (_frameTimes.empty()) return standard;
    // Takes the times in turn: with 0.01 and 0.03 set, calls give 0.01, 0.03, 0.01 and so on. Each
    // call uses up a turn, so it should be made once per frame.
    return _frameTimes[_frameTimeTurn++ % _frameTimes.size()];
}

}  // namespace Platform
