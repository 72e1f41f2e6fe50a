#pragma once
// The monitoring overlay: the live telemetry lines, a recording of a chosen length with its
// summary, and pinning, which puts a free-standing copy ("PinnedMonitoringOverlay", from the
// template "Templates/DevelopmentMonitoringPanelPinned") on the SDK canvas over the game. While
// visible it holds a telemetry consumer and renders only a new telemetry version, writing a label
// only when its text differs; a recording goes on while it is hidden and may end by time when it
// is shown again. Every reference is optional. Main thread.

#include <optional>
#include <string>
#include <string_view>

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "sdk/admin/DevelopmentMonitoringPanelPresenter.h"
#include "sdk/admin/DevelopmentMonitoringRecorder.h"
#include "sdk/admin/IDevelopmentMonitoringPanelView.h"

namespace Velmo::Ostrel::Admin {

class DevelopmentMonitoringPanel : public Platform::Component, public IDevelopmentMonitoringPanelView {
public:
    static constexpr std::string_view PINNED_TEMPLATE_PATH = "Templates/DevelopmentMonitoringPanelPinned";
    static constexpr std::string_view PinnedName = "PinnedMonitoringOverlay";
    static constexpr float DefaultDurationSeconds = 30;

    // Template settings.
    Platform::Ref<Platform::UI::Text> _platformText;
    Platform::Ref<Platform::UI::Text> _cpuText;
    Platform::Ref<Platform::UI::Text> _gpuText;
    Platform::Ref<Platform::UI::Text> _powerText;
    Platform::Ref<Platform::UI::Text> _batteryText;
    Platform::Ref<Platform::UI::Text> _thermalText;
    Platform::Ref<Platform::UI::Text> _drawCallsText;
    Platform::Ref<Platform::UI::Text> _frameText;
    Platform::Ref<Platform::UI::Text> _noteText;
    Platform::Ref<Platform::UI::Button> _pinButton;
    Platform::Ref<Platform::UI::Button> _unpinButton;
    Platform::Ref<Platform::UI::InputField> _durationInput;
    Platform::Ref<Platform::UI::Button> _recordButton;
    Platform::Ref<Platform::UI::Text> _recordButtonLabel;
    Platform::Ref<Platform::UI::Button> _viewRecordingButton;
    Platform::Ref<Platform::GameObject> _mainContent;
    Platform::Ref<Platform::GameObject> _recordingDetailPanel;
    Platform::Ref<Platform::UI::Text> _recordingDetailText;
    Platform::Ref<Platform::UI::Button> _closeRecordingButton;

    void Render(const DevelopmentMonitoringPanelRenderState& state) override;
    void RefreshMetrics();

    void OnRecordButtonClick();
    void OnViewRecordingClick();
    void OnCloseRecordingClick();
    void OnPinButtonClick();
    void OnUnpinButtonClick();
    void UpdateRecordButtonLabel();
    void OnRecordingFinished();

    const DevelopmentMonitoringRecorder& Recorder() const { return _recorder; }
    // The recording length the input asks for: a number above 0 (invariant, "," read as the
    // decimal point), else 30 seconds.
    static float ReadDuration(std::string_view text);

    static DevelopmentMonitoringPanel* PinnedOverlay();
    static void ResetForTests();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    static void SetTextIfChanged(Platform::UI::Text* label, const std::string& text);

    static Platform::Ref<DevelopmentMonitoringPanel> _PinnedOverlay;

    std::optional<DevelopmentMonitoringPanelPresenter> _presenter;
    DevelopmentMonitoringRecorder _recorder;
    int _lastRenderedVersion = -1;
    bool _holdsConsumer = false;
    // The record label's text, built in place each frame of a recording.
    std::string _recordLabel;
};

}  // namespace Velmo::Ostrel::Admin
