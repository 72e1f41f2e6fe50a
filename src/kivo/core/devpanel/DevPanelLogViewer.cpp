/*
 * Shows a window of log lines as rich text and moves it over the file. Show saves the log,
 * measures how many lines fit and calls RefreshContent, which opens a new reader and sets the
 * start line. Scrolls, drags and the top and bottom buttons change only that start line, then
 * UpdateContent rebuilds the text, the header and the indicator from the reader. The switches
 * change how an entry is written and go through the same redraw. Hide drops the reader, after
 * which movement and redraws do nothing until the next refresh.
 */
#include "kivo/core/devpanel/DevPanelLogViewer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "kivo/core/devpanel/DevPanelLogger.h"
#include "kivo/core/environment/KivoNativeShare.h"
#include "kivo/core/logging/LogFileHandler.h"
#include "platform/app/Debug.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace Kivo::Core::DevPanel {

using Logging::LogEntry;
using Logging::LogEntryType;
using Logging::LogFileHandler;

namespace {

const Logging::DomainLogger& Logger() { return DevPanelLogger::Logger(); }

}  // namespace

// Units are binary: 1536 bytes give "1.5KB" and 1048576 give "1.0MB". Rounding happens after the
// unit is chosen, so 1048575 still reads "1024.0KB".
std::string DevPanelLogViewer::SizeText(std::int64_t bytes) {
    if (bytes < 1048576) return fmt::format("{0:.1f}KB", static_cast<double>(bytes) / 1024);
    return fmt::format("{0:.1f}MB", static_cast<double>(bytes) / 1048576);
}

// The match is exact and case-sensitive; an unknown or empty category gets the grey.
std::string_view DevPanelLogViewer::CategoryColor(std::string_view category) {
    if (category == "Error" || category == "Exception") return "#FF6B6B";
    if (category == "Warning") return "#FFD93D";
    if (category == "Assert") return "#FF9F43";
    if (category == "Log") return "#6BCB77";
    return "#AAAAAA";
}

void DevPanelLogViewer::Awake() {
    // The switches are created first because the painting below and every later redraw read them
    // without checking the optional. Each is on until the user has stored another choice.
    _wordWrapEnabled.emplace(std::string(PREF_KEY_WORD_WRAP), true);
    _showTime.emplace(std::string(PREF_KEY_SHOW_TIME), true);
    _showCategory.emplace(std::string(PREF_KEY_SHOW_CATEGORY), true);
    _showDomain.emplace(std::string(PREF_KEY_SHOW_DOMAIN), true);
    CloseButton_->Clicked.Add([this] { Hide(); });
    RefreshButton_->Clicked.Add([this] { RefreshContent(); });
    TopButton_->Clicked.Add([this] { ScrollToTop(); });
    BottomButton_->Clicked.Add([this] { ScrollToBottom(); });
    WordWrapButton_->Clicked.Add([this] { ToggleWordWrap(); });
    // The buttons from here on may be missing from the template, while the five above are used
    // unchecked.
    if (auto* time = TimeButton_.GetOrNull()) time->Clicked.Add([this] { ToggleTime(); });
    if (auto* category = CategoryButton_.GetOrNull()) category->Clicked.Add([this] { ToggleCategory(); });
    if (auto* domain = DomainButton_.GetOrNull()) domain->Clicked.Add([this] { ToggleDomain(); });
    if (auto* share = ShareButton_.GetOrNull()) share->Clicked.Add([] { ShareLog().Forget(); });
    PaintSwitch(WordWrapButton_.GetOrNull(), "wrap", _wordWrapEnabled->Value());
    PaintSwitch(TimeButton_.GetOrNull(), "time", _showTime->Value());
    PaintSwitch(CategoryButton_.GetOrNull(), "category", _showCategory->Value());
    PaintSwitch(DomainButton_.GetOrNull(), "domain", _showDomain->Value());
    if (auto* content = ContentText_.GetOrNull())
        content->SetHorizontalOverflow(_wordWrapEnabled->Value() ? Platform::HorizontalWrapMode::Wrap
                                                                 : Platform::HorizontalWrapMode::Overflow);
    MakeScrollIndicator();
}

void DevPanelLogViewer::OnDestroy() {
    if (_logReader) _logReader->Dispose();
    _logReader.reset();
}

// A missing button is skipped, so Awake and Flip can pass optional ones straight in. The label
// search includes inactive children.
void DevPanelLogViewer::PaintSwitch(EngineUIReplacements::SimpleButton* button, std::string_view label, bool isOn) {
    if (!button) return;
    if (auto* text = button->GetGameObject()->GetComponentInChildren<Platform::UI::Text>(true)) text->SetText(std::string(label));
    if (auto* image = button->GetGameObject()->GetComponent<Platform::UI::Image>())
        image->SetColor(isOn ? ButtonColorOn : ButtonColorOff);
}

// The bar's vertical extent comes from its anchors alone, since the height delta is 0;
// UpdateScrollIndicator then moves only those anchors. With width 8 and offset 4, the right pivot
// puts the bar 4 to 12 units left of the area's left edge.
void DevPanelLogViewer::MakeScrollIndicator() {
    Platform::RectTransform* area = ContentArea_.GetOrNull();
    if (!area) return;
    Platform::GameObject* indicator = Platform::GameObject::CreateUI("ScrollIndicator");
    indicator->GetTransform()->SetParent(area, false);
    auto* rect = dynamic_cast<Platform::RectTransform*>(indicator->GetTransform());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({1, 1});
    rect->SetSizeDelta({ScrollIndicatorWidth_, 0});
    rect->SetAnchoredPosition({-ScrollIndicatorOffset_, 0});
    auto* image = indicator->AddComponent<Platform::UI::Image>();
    image->SetColor({1, 1, 1, 0.5f});
    // The bar is only for display and must not catch pointer events meant for the page.
    image->SetRaycastTarget(false);
    _scrollIndicator = rect;
}

Platform::Task<> DevPanelLogViewer::Show() {
    Logger().Method();
    // The save below suspends this coroutine, and the component may be destroyed meanwhile, so the
    // Ref is tested before any member is used again.
    Platform::Ref<DevPanelLogViewer> self(this);
    if (LogFileHandler* handler = LogFileHandler::ExistingInstance()) co_await handler->SaveLogsToFile();
    // The panel may have gone while the file was written.
    if (!self) co_return;
    // Measuring comes before the refresh because UpdateContent uses the count to choose the lines
    // it writes.
    MeasureVisibleLines();
    RefreshContent();
    GetGameObject()->SetActive(true);
}

// Only whole lines count: an area 610 high with font size 18 and spacing 2 gives 610 / 20 = 30. A
// very low area still gets one line, and a missing reference or a line height of 0 gives the
// fallback count.
void DevPanelLogViewer::MeasureVisibleLines() {
    Platform::RectTransform* area = ContentArea_.GetOrNull();
    Platform::UI::Text* content = ContentText_.GetOrNull();
    const float lineHeight = content ? static_cast<float>(content->FontSize()) + content->LineSpacing() : 0;
    if (area && content && lineHeight > 0)
        _visibleLineCount = std::max(1, static_cast<int>(std::floor(area->GetRect().height / lineHeight)));
    else
        _visibleLineCount = FALLBACK_LINE_COUNT;
}

// Dropping the reader makes ReaderReady false, so a later scroll or toggle cannot read through a
// disposed reader.
void DevPanelLogViewer::Hide() {
    Logger().Method();
    if (_logReader) _logReader->Dispose();
    _logReader.reset();
    GetGameObject()->SetActive(false);
}

void DevPanelLogViewer::ShowText(std::string text) {
    if (Platform::UI::Text* content = ContentText_.GetOrNull()) content->SetText(std::move(text));
}

// Replaces the reader on every call, because the new one has to index the file as it is now. A
// failed open, an empty file and an exception each put a message in the content text instead of
// lines.
void DevPanelLogViewer::RefreshContent() {
    try {
        if (_logReader) _logReader->Dispose();
        _logReader = std::make_unique<Logging::StreamingLogReader>();
        if (!_logReader->Initialize(LogFileHandler::LogPath())) {
            ShowText("<i>Failed to load log file</i>");
            UpdateHeader();
        } else if (_logReader->LineCount() == 0) {
            ShowText("<i>Log file is empty</i>");
            UpdateHeader();
        } else {
            _viewStartLine = std::max(0, LargestStartLine());
            UpdateContent();
        }
    } catch (const std::exception& e) {
        Logger().Error(std::string("Failed to read log file: ") + e.what());
        ShowText(std::string("<color=red>Failed to read log file: ") + e.what() + "</color>");
        UpdateHeader();
    }
}

// The last line's zero-based index, so the window may be scrolled until just that line is left.
// Without a reader or without lines it is -1, which callers raise to 0.
int DevPanelLogViewer::LargestStartLine() const { return _logReader ? _logReader->LineCount() - 1 : -1; }

void DevPanelLogViewer::UpdateContent() {
    if (!ReaderReady()) return;
    _content.clear();
    const int end = std::min(_viewStartLine + _visibleLineCount, _logReader->LineCount());
    for (int line = _viewStartLine; line < end; ++line) {
        AppendEntry(_logReader->GetLogEntry(line));
        _content += '\n';
    }
    if (Platform::UI::Text* content = ContentText_.GetOrNull()) content->SetText(_content);
    UpdateHeader();
    UpdateScrollIndicator();
}

// Adds one entry to _content without a line break. Continuation and unstructured lines return
// early, so the time, category and domain switches affect structured entries only.
void DevPanelLogViewer::AppendEntry(const LogEntry& entry) {
    // Absent fields become empty views. The views point into the entry, which outlives this call.
    const auto part = [](const std::optional<std::string>& text) -> std::string_view {
        return text ? std::string_view(*text) : std::string_view();
    };
    if (entry.Type == LogEntryType::Continuation) {
        _content.append("<color=#666666>").append(part(entry.Message)).append("</color>");
        return;
    }
    if (entry.Type == LogEntryType::Unstructured) {
        _content.append(part(entry.RawLine));
        return;
    }
    // With all switches on, a structured entry reads as time, [category], [domain], message, each
    // prefix followed by a space.
    if (_showTime->Value()) _content.append("<color=#888888>").append(part(entry.Time)).append("</color> ");
    if (_showCategory->Value())
        _content.append("<color=")
            .append(CategoryColor(part(entry.Category)))
            .append(">[")
            .append(part(entry.Category))
            .append("]</color> ");
    // An empty domain is left out so that no bare "[]" appears.
    if (_showDomain->Value() && !part(entry.Domain).empty())
        _content.append("<color=#AAAAAA>[").append(part(entry.Domain)).append("]</color> ");
    _content.append(part(entry.Message));
}

void DevPanelLogViewer::UpdateHeader() {
    Platform::UI::Text* header = HeaderText_.GetOrNull();
    if (!header) return;
    if (!ReaderReady()) {
        header->SetText("No log loaded");
        return;
    }
    const int count = _logReader->LineCount();
    _header.clear();
    fmt::format_to(std::back_inserter(_header), "Lines {0}-{1} of {2} | ", _viewStartLine + 1,
                   std::min(_viewStartLine + _visibleLineCount, count), count);
    _header += SizeText(_logReader->BufferLength());
    header->SetText(_header);
}

// Falls back to the screen height when no area is set, so drags still get a usable scale.
float DevPanelLogViewer::ContentHeight() const {
    if (Platform::RectTransform* area = ContentArea_.GetOrNull()) return area->GetRect().height;
    return static_cast<float>(Platform::Screen::Height());
}

// Maps the window to fractions of the file, 0 being the top. The start is divided by n - 1 so that
// it reaches 1 on the last line; fewer than two lines keep the full bar, which also avoids
// dividing by zero.
void DevPanelLogViewer::UpdateScrollIndicator() {
    Platform::RectTransform* indicator = _scrollIndicator.GetOrNull();
    if (!indicator || !ReaderReady()) return;
    const int n = _logReader->LineCount();
    float start = 0;
    float end = 1;
    if (n >= 2) {
        end = std::min(1.0f, static_cast<float>(_viewStartLine + _visibleLineCount) / static_cast<float>(n));
        start = static_cast<float>(_viewStartLine) / static_cast<float>(n - 1);
        const float height = ContentHeight();
        const float minimum = height > 0 ? ScrollIndicatorMinHeight_ / height : 0;
        // A long file would make the bar too thin to see, so it is widened equally at both ends.
        // With n = 1001, start 500, window 10 and height 400, the span 0.5 to 0.51 grows to about
        // 0.48 to 0.53.
        if (end - start < minimum) {
            const float half = (minimum - (end - start)) / 2;
            start = std::max(0.0f, start - half);
            end = std::min(1.0f, end + half);
        }
    }
    // Anchors count from the bottom while lines count from the top, so the two ends swap: 0.48 to
    // 0.53 becomes 0.47 to 0.52.
    indicator->SetAnchorMin({indicator->AnchorMin().x, 1 - end});
    indicator->SetAnchorMax({indicator->AnchorMax().x, 1 - start});
}

void DevPanelLogViewer::ScrollToTop() {
    _viewStartLine = 0;
    UpdateContent();
}

void DevPanelLogViewer::ScrollToBottom() {
    if (!_logReader) return;
    _viewStartLine = std::max(0, LargestStartLine());
    UpdateContent();
}

// The start is held between 0 and the last line, so a delta of any sign may overshoot the file's
// ends.
void DevPanelLogViewer::ScrollBy(int lineDelta) {
    if (!ReaderReady()) return;
    _viewStartLine = std::clamp(_viewStartLine + lineDelta, 0, std::max(0, LargestStartLine()));
    UpdateContent();
}

void DevPanelLogViewer::OnScroll(Platform::UI::PointerEventData& eventData) {
    ScrollBy(eventData.scrollDelta.y > 0 ? SCROLL_LINES_PER_STEP : -SCROLL_LINES_PER_STEP);
}

void DevPanelLogViewer::OnDrag(Platform::UI::PointerEventData& eventData) { DragBy(eventData.delta.y); }

// Turns distance into whole lines and keeps the remainder, so slow drags still add up. With height
// 1000 and 200 lines a step is 5 units: a drag of 12 moves two lines and leaves 2. The clamp keeps
// steps usable for huge and tiny files.
void DevPanelLogViewer::DragBy(float deltaY) {
    if (!ReaderReady()) return;
    _dragAccumulator += deltaY;
    const float step =
        std::clamp(ContentHeight() / static_cast<float>(std::max(1, _logReader->LineCount())), 0.5f, 50.0f);
    while (_dragAccumulator >= step) {
        ScrollBy(1);
        _dragAccumulator -= step;
    }
    while (_dragAccumulator <= -step) {
        ScrollBy(-1);
        _dragAccumulator += step;
    }
}

// Stores the new state before painting, so the button shows what the preference now holds.
void DevPanelLogViewer::Flip(std::optional<Switch>& value, EngineUIReplacements::SimpleButton* button,
                             std::string_view label) {
    value->SetValue(!value->Value());
    PaintSwitch(button, label, value->Value());
}

void DevPanelLogViewer::ToggleWordWrap() {
    Flip(_wordWrapEnabled, WordWrapButton_.GetOrNull(), "wrap");
    if (auto* content = ContentText_.GetOrNull())
        content->SetHorizontalOverflow(_wordWrapEnabled->Value() ? Platform::HorizontalWrapMode::Wrap
                                                                 : Platform::HorizontalWrapMode::Overflow);
    // The overflow mode is a property of the text component, so it is set before the lines are
    // written again.
    UpdateContent();
}

void DevPanelLogViewer::ToggleTime() {
    Flip(_showTime, TimeButton_.GetOrNull(), "time");
    UpdateContent();
}

void DevPanelLogViewer::ToggleCategory() {
    Flip(_showCategory, CategoryButton_.GetOrNull(), "category");
    UpdateContent();
}

void DevPanelLogViewer::ToggleDomain() {
    Flip(_showDomain, DomainButton_.GetOrNull(), "domain");
    UpdateContent();
}

Platform::Task<> DevPanelLogViewer::ShareLog() {
    const std::string path = LogFileHandler::LogPath();
    if (path.empty()) {
        Platform::Debug::LogWarning("[KivoNativeShare] No log file path available");
        co_return;
    }
    // Saving first lets the shared file include the latest lines; without a handler the file is
    // shared as it stands.
    if (LogFileHandler* handler = LogFileHandler::ExistingInstance()) co_await handler->SaveLogsToFile();
    Environment::KivoNativeShare::ShareFile(path);
}

}  // namespace Kivo::Core::DevPanel
