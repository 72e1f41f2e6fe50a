/*
 * Keeps the page's state as a reader plus a window, given by a zero-based start line and a line
 * count. The reader exists from a refresh until Hide or OnDestroy, and the methods that move or
 * redraw the window check it first. Awake must have run before the switches are used, as it
 * creates them and connects the buttons. Text is rebuilt from the reader on each change, so only
 * the visible lines are formatted.
 */
#pragma once
// The panel's page over the run's log file: a window of consecutive lines moved by buttons,
// scroll events and vertical drags, switches for word wrap and each line's time, category and
// domain (kept in the preferences store across runs), a header with the range and the file
// size, a thin scroll indicator and a share button. Main thread.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/logging/LogEntry.h"
#include "kivo/core/logging/StreamingLogReader.h"
#include "kivo/core/tools/persistentdata/containers/PrefContainer.h"
#include "platform/object/Ref.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/Task.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/Text.h"

namespace Kivo::Core::DevPanel {

class DevPanelLogViewer : public Platform::Component, public Platform::UI::IScrollHandler, public Platform::UI::IDragHandler {
public:
    // Lines moved by one scroll event, whatever the size of its delta.
    static constexpr int SCROLL_LINES_PER_STEP = 3;
    // Window size used until the area is measured, or when it cannot be.
    static constexpr int FALLBACK_LINE_COUNT = 50;
    // These keys name the stored choices; changing one makes users start again from that switch's
    // default.
    static constexpr std::string_view PREF_KEY_WORD_WRAP = "DevPanel.LogViewer.WordWrap";
    static constexpr std::string_view PREF_KEY_SHOW_TIME = "DevPanel.LogViewer.ShowTime";
    static constexpr std::string_view PREF_KEY_SHOW_CATEGORY = "DevPanel.LogViewer.ShowCategory";
    static constexpr std::string_view PREF_KEY_SHOW_DOMAIN = "DevPanel.LogViewer.ShowDomain";
    static constexpr Platform::Color ButtonColorOn{0.42f, 0.78f, 0.47f, 1};
    static constexpr Platform::Color ButtonColorOff{0.5f, 0.5f, 0.5f, 1};

    // Template settings.
    Platform::Ref<EngineUIReplacements::SimpleButton> CloseButton_;
    Platform::Ref<EngineUIReplacements::SimpleButton> RefreshButton_;
    Platform::Ref<EngineUIReplacements::SimpleButton> TopButton_;
    Platform::Ref<EngineUIReplacements::SimpleButton> BottomButton_;
    Platform::Ref<EngineUIReplacements::SimpleButton> WordWrapButton_;
    Platform::Ref<EngineUIReplacements::SimpleButton> TimeButton_;
    Platform::Ref<EngineUIReplacements::SimpleButton> CategoryButton_;
    Platform::Ref<EngineUIReplacements::SimpleButton> DomainButton_;
    Platform::Ref<EngineUIReplacements::SimpleButton> ShareButton_;
    Platform::Ref<Platform::UI::Text> ContentText_;
    Platform::Ref<Platform::UI::Text> HeaderText_;
    Platform::Ref<Platform::RectTransform> ContentArea_;
    float ScrollIndicatorWidth_ = 8;
    float ScrollIndicatorOffset_ = 4;
    // The least height of the bar in the content area's units; UpdateScrollIndicator turns it into
    // a fraction of the height.
    float ScrollIndicatorMinHeight_ = 20;

    // Saves the log first, then opens at the file's last line.
    Platform::Task<> Show();
    void Hide();
    void RefreshContent();
    void ScrollToTop();
    void ScrollToBottom();
    void ScrollBy(int lineDelta);
    void ToggleWordWrap();
    void ToggleTime();
    void ToggleCategory();
    void ToggleDomain();
    // Static, so a share that is still waiting for the save does not depend on the page staying
    // alive.
    static Platform::Task<> ShareLog();

    void OnScroll(Platform::UI::PointerEventData& eventData) override;
    void OnDrag(Platform::UI::PointerEventData& eventData) override;
    // A drag of that vertical distance (upward positive).
    void DragBy(float deltaY);

    int ViewStartLine() const { return _viewStartLine; }
    int VisibleLineCount() const { return _visibleLineCount; }
    // Takes effect at the next redraw and lasts until Show measures again. The count is not
    // checked here.
    void SetVisibleLineCount(int count) { _visibleLineCount = count; }
    Platform::RectTransform* ScrollIndicator() const { return _scrollIndicator.GetOrNull(); }
    // Null before the first refresh and after Hide. The viewer keeps ownership, and a refresh
    // replaces the object, so do not hold the pointer.
    const Logging::StreamingLogReader* Reader() const { return _logReader.get(); }

    // "{0:F1}KB" below 1 MiB, else "{0:F1}MB".
    static std::string SizeText(std::int64_t bytes);
    static std::string_view CategoryColor(std::string_view category);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using Switch = Tools::PersistentData::Containers::PrefContainer<bool>;

    void MeasureVisibleLines();
    void UpdateContent();
    void AppendEntry(const Logging::LogEntry& entry);
    void UpdateHeader();
    void UpdateScrollIndicator();
    void MakeScrollIndicator();
    // The optional must already hold a switch; the button may be null.
    void Flip(std::optional<Switch>& value, EngineUIReplacements::SimpleButton* button, std::string_view label);
    float ContentHeight() const;
    int LargestStartLine() const;
    // A reader can exist and still not be ready, as after a failed open, so both are tested.
    bool ReaderReady() const { return _logReader && _logReader->IsInitialized(); }
    static void PaintSwitch(EngineUIReplacements::SimpleButton* button, std::string_view label, bool isOn);
    void ShowText(std::string text);

    std::unique_ptr<Logging::StreamingLogReader> _logReader;
    // Optional because the containers are created in Awake, not with the component; they are empty
    // before that.
    std::optional<Switch> _wordWrapEnabled;
    std::optional<Switch> _showTime;
    std::optional<Switch> _showCategory;
    std::optional<Switch> _showDomain;
    int _viewStartLine = 0;
    // Drag distance not yet turned into lines; its size stays below one step after each DragBy.
    float _dragAccumulator = 0;
    int _visibleLineCount = FALLBACK_LINE_COUNT;
    // Set only if the template has a content area; otherwise the page works without a bar.
    Platform::Ref<Platform::RectTransform> _scrollIndicator;
    // Members rather than locals so that clearing them for each redraw can reuse the storage.
    std::string _content;
    std::string _header;
};

}  // namespace Kivo::Core::DevPanel
