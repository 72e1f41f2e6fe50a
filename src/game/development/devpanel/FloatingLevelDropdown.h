#pragma once
// The floating level bar's list of every level: a scrollable column under the bar, a "Close" row
// first and then one row per level. A row click selects that level (or closes the bar); a click
// that ends a drag of the list selects nothing. Main thread.

#include <functional>
#include <memory>

#include "platform/object/Ref.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/render/Color.h"
#include "platform/render/TextAnchor.h"
#include "platform/scene/Component.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"


namespace ZuvodoRazidav::Development::DevPanel {

class FloatingLevelSelectorConfig;

class FloatingLevelDropdown : public Platform::Component,
                              public Platform::UI::IBeginDragHandler,
                              public Platform::UI::IDragHandler {
public:
    static constexpr float SCROLL_SENSITIVITY = 1;
    static constexpr int FONT_SIZE_MIN = 12;
    static constexpr Platform::Color BackgroundColor{0.1f, 0.1f, 0.1f, 0.98f};
    static constexpr Platform::Color CloseButtonColor{0.3f, 0.15f, 0.15f, 1};
    static constexpr Platform::Color CloseButtonHighlightColor{0.4f, 0.2f, 0.2f, 1};
    static constexpr Platform::Color CloseButtonPressedColor{0.5f, 0.25f, 0.25f, 1};
    static constexpr Platform::Color ItemEvenColor{0.15f, 0.15f, 0.15f, 1};
    static constexpr Platform::Color ItemOddColor{0.12f, 0.12f, 0.12f, 1};
    static constexpr Platform::Color ItemHighlightColor{0.3f, 0.3f, 0.4f, 1};
    static constexpr Platform::Color ItemPressedColor{0.2f, 0.4f, 0.6f, 1};

    // Builds the list for the game's levels; config may be none (the defaults).
    void Initialize(std::function<void(int)> onLevelSelected, std::function<void()> onCloseRequested, float topOffset,
                    float panelWidth, std::shared_ptr<const FloatingLevelSelectorConfig> config);
    void Show(int currentIndex);
    void Hide();
    // Scrolls so the row of index is in view (1 is the top).
    void ScrollToIndex(int index);
    // The normalised vertical position that shows index among levelCount (> 0) levels.
    static float ScrollPosition(int index, int levelCount);

    // The bar's width when positive, else the configured one.
    float DropdownWidth() const;
    float DropdownMaxHeight() const;
    float ItemHeight() const;
    int ItemFontSize() const;
    float ItemTextPadding() const;
    bool IsVisible() const;
    bool IsDragging() const { return _isDragging; }
    Platform::UI::ScrollRect* ScrollRect() const { return _scrollRect.GetOrNull(); }
    Platform::RectTransform* Content() const { return _contentRect.GetOrNull(); }

    // A row's click: -1 the close row, else a level index. Ignored while dragging.
    void OnRowClicked(int index);

    void OnBeginDrag(Platform::UI::PointerEventData& eventData) override;
    void OnDrag(Platform::UI::PointerEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    const FloatingLevelSelectorConfig& Settings() const;
    void CreateUI(int levelCount);
    void PopulateItems();
    void AddRow(std::string_view name, std::string_view text, Platform::Color color, Platform::Color highlight,
                Platform::Color pressed, Platform::TextAnchor alignment, int index);

    std::function<void(int)> _onLevelSelected;
    std::function<void()> _onCloseRequested;
    std::shared_ptr<const FloatingLevelSelectorConfig> _config;
    Platform::Ref<Platform::RectTransform> _contentRect;
    Platform::Ref<Platform::UI::ScrollRect> _scrollRect;
    float _topOffset = 0;
    float _panelWidth = 0;
    bool _isDragging = false;
    int _levelCount = 0;
};

}  // namespace ZuvodoRazidav::Development::DevPanel
