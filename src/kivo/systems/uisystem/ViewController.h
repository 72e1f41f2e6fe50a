#pragma once
// The base of screens: ViewController without view data, ViewController<T> with view data of
// type T. A typed screen shown with data of another type, or without data, is shown all the same,
// with T's default value and a non-fatal assertion; reading its data while it is hidden asserts
// too and gives the last data.

#include <any>
#include <string>
#include <utility>

#include "fmt/format.h"
#include "kivo/core/logging/KivoAssert.h"
#include "kivo/systems/uisystem/TypedViewController.h"
#include "platform/object/TypeName.h"

namespace Kivo::Systems::UISystem {

template <typename T = void>
class ViewController : public TypedViewController {
public:
    const T& ViewData() const {
        Core::Logging::KivoAssert::IsTrue(IsVisible(), "View data is accessed while the view is not visible.");
        return _viewData;
    }
    void SetViewData(T value) { _viewData = std::move(value); }

    void Internal_Show(const std::any& data) override {
        if (const T* typed = std::any_cast<T>(&data)) {
            _viewData = *typed;
        } else {
            _viewData = T();
            std::string given = data.has_value() ? Platform::RuntimeTypeName(data.type()) : std::string();
            Core::Logging::KivoAssert::Fail(fmt::format("Trying to show a view with data of type {0} with data of type {1}.",
                                                        Platform::FullTypeName<T>(), given));
        }
        ViewControllerBase::Internal_Show(true, true);
    }

    // The data-less show of a typed screen shows nothing.
    void Internal_Show(bool /*assert*/, bool /*controlSorting*/) override {
        Core::Logging::KivoAssert::Fail("Use Show(T data) to show a view with data.");
    }

protected:
    ViewController() = default;

private:
    T _viewData{};
};

// The base of screens without view data.
template <>
class ViewController<void> : public ViewControllerBase {
protected:
    ViewController() = default;
};

}  // namespace Kivo::Systems::UISystem
