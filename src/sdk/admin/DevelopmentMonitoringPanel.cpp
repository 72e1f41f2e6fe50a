/*
 * Drives the monitoring overlay from the engine's callbacks. Awake creates the presenter and wires
 * the buttons, OnEnable and OnDisable take and give back the telemetry consumer, and each Update
 * feeds a running recording before refreshing the labels. Telemetry flows from the coordinator
 * through the presenter's render state into the labels, while a recording takes its own immediate
 * snapshots. One static reference, shared by all panels, names the pinned copy so that pinning
 * again reuses it.
 */
#include "sdk/admin/DevelopmentMonitoringPanel.h"

#include <cmath>
#include <string>

#include "platform/lang/FloatText.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/PrefabLibrary.h"
#include "sdk/admin/DevelopmentMonitoringNumberFormat.h"
#include "sdk/admin/DevelopmentMonitoringTelemetryCoordinator.h"
#include "sdk/core/internal/UIElements.h"

namespace Velmo::Ostrel::Admin {

namespace {
using Coordinator = DevelopmentMonitoringTelemetryCoordinator;

// Skips a button the template leaves unset, so one panel class serves templates with different
// sets of controls.
void Wire(const Platform::Ref<Platform::UI::Button>& button, DevelopmentMonitoringPanel* panel,
          void (DevelopmentMonitoringPanel::*handler)()) {
    if (Platform::UI::Button* b = button.GetOrNull()) b->onClick.Add(panel, handler);
}

template <typename T>
void SetInteractable(const Platform::Ref<T>& control, bool interactable) {
    if (T* c = control.GetOrNull()) c->SetInteractable(interactable);
}
}  // namespace

Platform::Ref<DevelopmentMonitoringPanel> DevelopmentMonitoringPanel::_PinnedOverlay;

DevelopmentMonitoringPanel* DevelopmentMonitoringPanel::PinnedOverlay() { return _PinnedOverlay.GetOrNull(); }

void DevelopmentMonitoringPanel::ResetForTests() { _PinnedOverlay = nullptr; }

float DevelopmentMonitoringPanel::ReadDuration(std::string_view text) {
    std::string invariant(text);
    // Both decimal marks are accepted whatever the device's language: "1,5" is read as 1.5
    // seconds.
    for (char& c : invariant)
        if (c == ',') c = '.';
    const std::optional<float> seconds = Platform::FloatText::TryParse(invariant);
    // Text that is no number, an infinite value, 0 and negatives all give the default: "0" and
    // "-3" both mean 30 seconds.
    return seconds && std::isfinite(*seconds) && *seconds > 0 ? *seconds : DefaultDurationSeconds;
}

void DevelopmentMonitoringPanel::Awake() {
    _presenter.emplace();
    Wire(_pinButton, this, &DevelopmentMonitoringPanel::OnPinButtonClick);
    Wire(_unpinButton, this, &DevelopmentMonitoringPanel::OnUnpinButtonClick);
    Wire(_recordButton, this, &DevelopmentMonitoringPanel::OnRecordButtonClick);
    Wire(_viewRecordingButton, this, &DevelopmentMonitoringPanel::OnViewRecordingClick);
    Wire(_closeRecordingButton, this, &DevelopmentMonitoringPanel::OnCloseRecordingClick);
    // There is nothing to view until a recording has finished with a result; OnRecordingFinished
    // enables the button then.
    SetInteractable(_viewRecordingButton, false);
    if (Platform::UI::InputField* input = _durationInput.GetOrNull()) {
        input->SetContentType(Platform::UI::InputField::ContentType::DecimalNumber);
        // A length already set in the template is kept; only an empty field gets the default.
        // Writing without notification keeps listeners of the field from taking this for user
        // input.
        if (input->Text().empty()) input->SetTextWithoutNotify("30");
    }
    Platform::SetActive(_recordingDetailPanel, false);
    UpdateRecordButtonLabel();
}

void DevelopmentMonitoringPanel::OnEnable() {
    // Forgetting the rendered version makes the refresh below draw at once, even if the telemetry
    // has not changed since the panel was hidden.
    _lastRenderedVersion = -1;
    // The flag pairs each acquire with one release, so a repeated enable or disable cannot
    // unbalance the coordinator's consumers.
    if (!_holdsConsumer) Coordinator::AcquireConsumer();
    _holdsConsumer = true;
    RefreshMetrics();
}

void DevelopmentMonitoringPanel::OnDisable() {
    if (_holdsConsumer) Coordinator::ReleaseConsumer();
    _holdsConsumer = false;
    _lastRenderedVersion = -1;
}

void DevelopmentMonitoringPanel::OnDestroy() {
    // Only the pinned panel clears the shared reference; destroying another panel must leave it
    // alone.
    if (_PinnedOverlay.GetOrNull() == this) _PinnedOverlay = nullptr;
}

void DevelopmentMonitoringPanel::Update() {
    Coordinator::CaptureFrameTimingsForCurrentFrame();
    if (_recorder.IsRecording()) {
        // The recorder gets a snapshot of its own in each update, whereas the labels wait for a
        // new telemetry version.
        _recorder.FeedSnapshot(Coordinator::CaptureImmediateSnapshot());
        UpdateRecordButtonLabel();
        // Feeding a snapshot can end the recording when its time is up, so the state is asked
        // again; this is how the controls come back without a click on stop.
        if (!_recorder.IsRecording()) OnRecordingFinished();
    }
    RefreshMetrics();
}

// Compares before writing, so that a label whose text is the same is not set again. A missing
// label is skipped.
void DevelopmentMonitoringPanel::SetTextIfChanged(Platform::UI::Text* label, const std::string& text) {
    if (label && label->GetText() != text) label->SetText(text);
}

void DevelopmentMonitoringPanel::Render(const DevelopmentMonitoringPanelRenderState& state) {
    SetTextIfChanged(_platformText.GetOrNull(), state.PlatformText);
    SetTextIfChanged(_cpuText.GetOrNull(), state.CpuText);
    SetTextIfChanged(_gpuText.GetOrNull(), state.GpuText);
    SetTextIfChanged(_powerText.GetOrNull(), state.PowerText);
    SetTextIfChanged(_batteryText.GetOrNull(), state.BatteryText);
    SetTextIfChanged(_thermalText.GetOrNull(), state.ThermalText);
    SetTextIfChanged(_drawCallsText.GetOrNull(), state.DrawCallsText);
    SetTextIfChanged(_frameText.GetOrNull(), state.FrameText);
    SetTextIfChanged(_noteText.GetOrNull(), state.NoteText);
}

void DevelopmentMonitoringPanel::RefreshMetrics() {
    // The presenter exists only after Awake, and this method is public, so an earlier call has to
    // do nothing.
    if (!_presenter) return;
    int version = 0;
    const DevelopmentMonitoringTelemetrySnapshot& snapshot = Coordinator::GetLatestSnapshot(version);
    if (version == _lastRenderedVersion) return;
    _lastRenderedVersion = version;
    Render(_presenter->CreateRenderState(snapshot));
}

void DevelopmentMonitoringPanel::OnRecordButtonClick() {
    // The same button starts and stops. A manual stop takes the same finishing path as a recording
    // that runs out.
    if (_recorder.IsRecording()) {
        _recorder.FinishRecording();
        OnRecordingFinished();
        return;
    }
    const Platform::UI::InputField* input = _durationInput.GetOrNull();
    _recorder.StartRecording(input ? ReadDuration(input->Text()) : DefaultDurationSeconds);
    // The length is read once at the start, so the field stays locked until the recording ends;
    // viewing is locked with it.
    SetInteractable(_durationInput, false);
    SetInteractable(_viewRecordingButton, false);
    UpdateRecordButtonLabel();
}

void DevelopmentMonitoringPanel::UpdateRecordButtonLabel() {
    Platform::UI::Text* label = _recordButtonLabel.GetOrNull();
    if (!label) return;
    _recordLabel.clear();
    if (!_recorder.IsRecording()) {
        _recordLabel += "RECORD";
    } else {
        _recordLabel += "STOP (";
        // Rounded up so that the countdown does not show 0 while time is left: 0.2 seconds
        // remaining reads "STOP (1s)".
        DevelopmentMonitoringNumberFormat::AppendInteger(_recordLabel,
                                                         static_cast<std::int64_t>(std::ceil(_recorder.RemainingSeconds())));
        _recordLabel += "s)";
    }
    SetTextIfChanged(label, _recordLabel);
}

void DevelopmentMonitoringPanel::OnRecordingFinished() {
    SetInteractable(_durationInput, true);
    UpdateRecordButtonLabel();
    // Finishing does not guarantee a result, so the view button stays disabled when the recorder
    // has none.
    if (_recorder.HasResult()) SetInteractable(_viewRecordingButton, true);
}

void DevelopmentMonitoringPanel::OnViewRecordingClick() {
    if (!_recorder.HasResult()) return;
    // The summary is formatted only on this click and is not updated while the detail view is
    // open.
    if (Platform::UI::Text* detail = _recordingDetailText.GetOrNull()) detail->SetText(_recorder.LastResult().FormatSummary());
    Platform::SetActive(_mainContent, false);
    Platform::SetActive(_recordingDetailPanel, true);
}

void DevelopmentMonitoringPanel::OnCloseRecordingClick() {
    Platform::SetActive(_recordingDetailPanel, false);
    Platform::SetActive(_mainContent, true);
}

void DevelopmentMonitoringPanel::OnPinButtonClick() {
    // At most one pinned copy is tracked: a further click brings the existing one to the front and
    // shows it if it was hidden.
    if (DevelopmentMonitoringPanel* pinned = _PinnedOverlay.GetOrNull()) {
        pinned->GetGameObject()->GetTransform()->SetAsLastSibling();
        pinned->GetGameObject()->SetActive(true);
        return;
    }
    const std::shared_ptr<const Platform::Prefab> pinnedTemplate = Platform::PrefabLibrary::Find(PINNED_TEMPLATE_PATH);
    // Without the template a click on pin has no effect.
    if (!pinnedTemplate) return;
    Platform::GameObject* copy =
        Platform::Instantiate(pinnedTemplate.get(), &Core::Internal::UIElements::CanvasTransform(), false);
    copy->SetName(std::string(PinnedName));
    DevelopmentMonitoringPanel* panel = copy->GetComponent<DevelopmentMonitoringPanel>();
    // The template may lack the panel component; adding it ensures that the shared reference has a
    // panel to point to.
    if (!panel) panel = copy->AddComponent<DevelopmentMonitoringPanel>();
    _PinnedOverlay = panel;
    // The last sibling is drawn on top of the others on the canvas.
    copy->GetTransform()->SetAsLastSibling();
}

void DevelopmentMonitoringPanel::OnUnpinButtonClick() {
    // The reference is dropped before the object is destroyed, so that the next pin click makes a
    // new copy instead of reviving this one.
    if (_PinnedOverlay.GetOrNull() == this) _PinnedOverlay = nullptr;
    Platform::Destroy(GetGameObject());
}

}  // namespace Velmo::Ostrel::Admin
