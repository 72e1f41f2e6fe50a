#pragma once
// Drawing routines shared by the developer windows, called inside their immediate-mode passes:
// the title row with a close button, page controls, a progress bar, and a scope that tints the
// backgrounds drawn inside it.

#include <functional>
#include <string_view>

#include "platform/math/Rect.h"
#include "platform/render/Color.h"

namespace Kivo::Core::DevPanel::Imgui {

class DevImguiTheme;

class DevImguiDrawers {
public:
    // The GUI background colour set for the scope's life, then set back (Dispose, or the end of
    // the scope, whichever comes first).
    class TintScope {
    public:
        explicit TintScope(const Platform::Color& color);
        ~TintScope() { Dispose(); }
        TintScope(const TintScope&) = delete;
        TintScope& operator=(const TintScope&) = delete;
        void Dispose();

    private:
        Platform::Color _previous;
        bool _disposed = false;
    };

    DevImguiDrawers() = delete;

    // The title, flexible space and an "X" button that calls onClose (when given) on a click.
    static void DrawHeader(std::string_view title, const DevImguiTheme& theme,
                           const std::function<void()>& onClose = {});
    // "<" and ">" around "{page + 1} / {pageCount}", each enabled only where it can move; a click
    // moves page by one.
    static void DrawPageControls(int& page, int pageCount, const DevImguiTheme& theme);
    // A box over rect, the green fill over its inner part for progress 0..1, and the percentage.
    static void DrawProgressBar(const Platform::Rect& rect, float progress, const DevImguiTheme& theme);
};

}  // namespace Kivo::Core::DevPanel::Imgui
