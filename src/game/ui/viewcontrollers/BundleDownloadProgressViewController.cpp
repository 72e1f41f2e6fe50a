/*
 * Builds the popup's panel and label in code and turns a raw download share into a whole
 * percentage. Report rounds through ToPercent, compares the result with the last number shown and
 * sets the localised text only when the two differ, so frequent progress calls cost little.
 * Initialize clears that remembered number before it reports 0.
 */
#include "game/ui/viewcontrollers/BundleDownloadProgressViewController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/localization/LocalizedTextHandlerExtensions.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace ZuvodoRazidav::UI::ViewControllers {

void BundleDownloadProgressViewController::RegisterTemplate() {
    using Common::TemplateParts;
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<BundleDownloadProgressViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, BundleDownloadProgressViewController& controller) {
            TemplateParts::ScreenRoot(root);
            Platform::GameObject* panel = TemplateParts::Panel(root, "Panel", Platform::Color{0.15f, 0.2f, 0.3f, 0.9f});
            Platform::GameObject* label = TemplateParts::Label(*panel, "Progress", "", 56);
            auto* text = label->AddComponent<Kivo::Core::Tools::CompositeRichText>();
            text->OnValidate();
            controller.ProgressText_ = text;
        });
}

int BundleDownloadProgressViewController::ToPercent(float value) {
    // NaN compares false both ways: shown as 0.
    const float clamped = value > 0 ? std::min(value, 1.0f) : 0.0f;
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<int>(std::nearbyint(clamped * 100.0f));
}

void BundleDownloadProgressViewController::Initialize() {
    // ToPercent returns 0 to 100, so -1 matches no result and the Report(0) below gets past the
    // equality test. With 0 here, the label would keep the empty text it was built with.
    _shownPercent = -1;
    Report(0);
}

void BundleDownloadProgressViewController::Report(float value) {
    const int percent = ToPercent(value);
    if (percent == _shownPercent) return;
    _shownPercent = percent;
    if (Kivo::Core::Tools::CompositeRichText* text = ProgressText_.GetOrNull())
        Kivo::Systems::Localization::LocalizedTextHandlerExtensions::SetLocalizedText(
            text, std::string(ProgressKey), {{"percentage", percent}});
}

}  // namespace ZuvodoRazidav::UI::ViewControllers
