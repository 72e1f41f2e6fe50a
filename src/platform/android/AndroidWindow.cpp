/*
 * Builds the Java objects that a script reaches from the activity's window, making each one anew
 * when it is asked for. One path leads from the decor view through the root insets to the cutout
 * and reads the screen at call time; the other, getAttributes and setAttributes, carries the
 * brightness. The only state kept here is the applied brightness, an atomic: a new params object
 * starts from it, and setAttributes and Reset write it.
 */
#include "platform/android/AndroidWindow.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/android/AndroidDevice.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidUiThread.h"
#include "platform/io/JsonLines.h"
#include "platform/render/Screen.h"

namespace Platform {

namespace {

struct Insets {
    std::int32_t left, bottom, right, top;
};

// The area's x and y count as left and bottom, and right and top are what remains of the screen.
// With a screen width of 1000, x 40 and area width 930, left is 40 and right is 1000 - 40 - 930 =
// 30. Each edge is rounded separately to the nearest pixel.
Insets SafeInsets() {
    const Rect area = Screen::SafeArea();
    auto edge = [](float pixels) { return static_cast<std::int32_t>(std::lround(pixels)); };
    return {edge(area.x), edge(area.y), edge(static_cast<float>(Screen::Width()) - area.x - area.width),
            edge(static_cast<float>(Screen::Height()) - area.y - area.height)};
}

// The number is captured by value, so a cutout keeps the insets of the moment it was made; a
// script must fetch a new one after the screen changes.
void AddInset(JavaInstance& cutout, const char* method, std::int32_t pixels) {
    cutout.Members().AddMethod(method, [pixels](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(pixels);
    });
}

JavaValue GetDisplayCutout(const JavaArguments& args) {
    // Checked before the arguments, so a device below the level answers as if the method did not
    // exist, whatever was passed.
    if (AndroidDevice::Profile().apiLevel < AndroidWindow::DisplayCutoutLevel)
        throw AndroidJavaException("java.lang.NoSuchMethodError",
                                   std::string(AndroidWindow::InsetsClassName) + ".getDisplayCutout");
    args.ExpectCount(0);
    const Insets insets = SafeInsets();
    // The test comes after rounding, so an inset of 0.4 pixels counts as none.
    if (insets.left == 0 && insets.bottom == 0 && insets.right == 0 && insets.top == 0) return JavaNull{};
    auto cutout = std::make_shared<JavaInstance>(std::string(AndroidWindow::CutoutClassName));
    AddInset(*cutout, "getSafeInsetTop", insets.top);
    AddInset(*cutout, "getSafeInsetBottom", insets.bottom);
    AddInset(*cutout, "getSafeInsetLeft", insets.left);
    AddInset(*cutout, "getSafeInsetRight", insets.right);
    return JavaValue(cutout);
}

JavaValue GetRootWindowInsets(const JavaArguments& args) {
    args.ExpectCount(0);
    auto insets = std::make_shared<JavaInstance>(std::string(AndroidWindow::InsetsClassName));
    insets->Members().AddMethod("getDisplayCutout", &GetDisplayCutout);
    return JavaValue(insets);
}

JavaValue GetDecorView(const JavaArguments& args) {
    args.ExpectCount(0);
    auto view = std::make_shared<JavaInstance>(std::string(AndroidWindow::ViewClassName));
    view->Members().AddMethod("getRootWindowInsets", &GetRootWindowInsets);
    return JavaValue(view);
}

std::atomic<float> appliedBrightness{AndroidWindow::BrightnessOverrideNone};

// A copy of the attributes: its fields change nothing until it is applied.
class LayoutParams final : public JavaInstance {
public:
    LayoutParams() : JavaInstance(std::string(AndroidWindow::LayoutParamsClassName)) {
        Members().AddField(
            "screenBrightness", [this] { return JavaValue(_screenBrightness.load()); },
            [this](const JavaValue& value) {
                // Nothing is converted: an int such as 1 is refused, and the stored value then
                // stays as it was.
                const float* brightness = std::get_if<float>(&value);
                if (!brightness)
                    throw AndroidJavaException("java.lang.IllegalArgumentException",
                                               "screenBrightness is a float, not a " + JavaTypeName(value));
                _screenBrightness.store(*brightness);
            });
    }
    float ScreenBrightness() const { return _screenBrightness.load(); }

private:
    // Copied once, when the params are made. Of two params objects taken together and then
    // changed, the one applied last decides the window's brightness.
    std::atomic<float> _screenBrightness{appliedBrightness.load()};
};

JavaValue GetAttributes(const JavaArguments& args) {
    args.ExpectCount(0);
    return JavaValue(std::shared_ptr<JavaInstance>(std::make_shared<LayoutParams>()));
}

JavaValue SetAttributes(const JavaArguments& args) {
    args.ExpectCount(1);
    AndroidUiThread::Expect("setAttributes");
    if (args.IsNull(0)) throw AndroidJavaException("java.lang.NullPointerException", "setAttributes: params");
    // The cast gives null for an instance of another class, so an object that merely has a field
    // of the same name is refused.
    const auto* params = dynamic_cast<const LayoutParams*>(args.Get<std::shared_ptr<JavaInstance>>(0).get());
    if (!params) throw AndroidJavaException("java.lang.IllegalArgumentException", "setAttributes: not layout params");
    // Stored before the line is appended and without looking at the append's result, so the
    // brightness applies even when the line cannot be written.
    appliedBrightness.store(params->ScreenBrightness());
    const nlohmann::ordered_json line{{"call", "setAttributes"}, {"screenBrightness", params->ScreenBrightness()}};
    IO::JsonLines::Append(AndroidWindow::CallsFilePath(), line.dump());
    return JavaNull{};
}

}  // namespace

std::shared_ptr<JavaInstance> AndroidWindow::MakeInstance() {
    auto window = std::make_shared<JavaInstance>(std::string(ClassName));
    window->Members().AddMethod("getDecorView", &GetDecorView);
    window->Members().AddMethod("getAttributes", &GetAttributes);
    window->Members().AddMethod("setAttributes", &SetAttributes);
    return window;
}

float AndroidWindow::ScreenBrightness() { return appliedBrightness.load(); }

std::filesystem::path AndroidWindow::CallsFilePath() { return AndroidDevice::DataFile("window.jsonl"); }

void AndroidWindow::Reset() { appliedBrightness.store(BrightnessOverrideNone); }

}  // namespace Platform
