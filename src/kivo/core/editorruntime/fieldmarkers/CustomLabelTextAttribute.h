#pragma once
// Read only by the editor's property panel; members carry it only in editor builds, and there are
// none.

#include <string>
#include <utility>

namespace Kivo::Core::EditorRuntime::Inspector {

// A label the property panel shows in place of the member's name.
struct CustomLabelTextAttribute {
    explicit CustomLabelTextAttribute(std::string text) : Text(std::move(text)) {}
    std::string Text;
};

}  // namespace Kivo::Core::EditorRuntime::Inspector
