#pragma once
// The popup over a level-bundle download: the localised "downloading" text with the share done
// as "percentage", a whole number 0 to 100. The level loader shows it during the download and
// hands it to the downloader as the progress receiver. No shared dimmer. Main thread.

#include <string_view>

#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"

namespace ZuvodoRazidav::UI::ViewControllers {

class BundleDownloadProgressViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    static constexpr std::string_view TemplateName = "BundleDownloadProgress";
    static constexpr std::string_view ProgressKey = "downloading";

    Platform::Ref<Kivo::Core::Tools::CompositeRichText> ProgressText_;

    static void RegisterTemplate();
    // The share clamped to 0..1, in percent, halves to the even neighbour: 0.125 gives 12.
    static int ToPercent(float value);

    bool ShowPopupBackground() const override { return false; }
    // Shows 0.
    void Initialize() override;
    // Progress between 0 and 1; the text changes only when the whole percent does.
    void Report(float value);

private:
    int _shownPercent = -1;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers
