#include "platform/android/AndroidWindow.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/android/AndroidDevice.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/render/Screen.h"

namespace Platform {

namespace {

struct Insets {
    std::int32_t left, bottom, right, top;
};

Insets SafeInsets() {
    const Rect area = Screen::SafeArea();
    auto edge = [](float pixels) { return static_cast<std::int32_t>(std::lround(pixels)); };
    return {edge(area.x), edge(area.y), edge(static_cast<float>(Screen::Width()) - area.x - area.width),
            edge(static_cast<float>(Screen::Height()) - area.y - area.height)};
}

void AddInset(JavaInstance& cutout, const char* method, std::int32_t pixels) {
    cutout.Members().AddMethod(method, [pixels](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(pixels);
    });
}

JavaValue GetDisplayCutout(const JavaArguments& args) {
    if (AndroidDevice::Profile().apiLevel < AndroidWindow::DisplayCutoutLevel)
        throw AndroidJavaException("java.lang.NoSuchMethodError",
                                   std::string(AndroidWindow::InsetsClassName) + ".getDisplayCutout");
    args.ExpectCount(0);
    const Insets insets = SafeInsets();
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

}  // namespace

std::shared_ptr<JavaInstance> AndroidWindow::MakeInstance() {
    auto window = std::make_shared<JavaInstance>(std::string(ClassName));
    window->Members().AddMethod("getDecorView", &GetDecorView);
    return window;
}

}  // namespace Platform
