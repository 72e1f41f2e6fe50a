/*
 * Turns an annotation's loosely typed choices into one optional list while the attribute is
 * constructed, then logs that list as text.
 */
#include "framework/core/admin/AdminValueAttribute.h"

#include "framework/core/admin/AdminValueType.h"
#include "platform/app/Debug.h"

namespace Velmo::Tamber::Admin {

namespace {

template <typename T>
bool AppendArray(const std::any& choices, std::optional<std::vector<std::any>>& list) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing, and it matches
    // only this exact vector type.
    const auto* array = std::any_cast<std::vector<T>>(&choices);
    if (!array) return false;
    list.emplace(array->begin(), array->end());
    return true;
}

std::string ChoicesText(const std::optional<std::vector<std::any>>& choices) {
    std::string text;
    if (!choices) return text;
    for (const std::any& choice : *choices) {
        if (!text.empty()) text += ", ";
        text += AdminValueType::TextOf(choice);
    }
    return text;
}

}  // namespace

AdminValueAttribute::AdminValueAttribute(std::string path, const std::any& choices)
    : Path(std::move(path)), Choices(GetChoices(choices)) {
    Platform::Debug::Log("choices: " + ChoicesText(Choices));
}

std::optional<std::vector<std::any>> AdminValueAttribute::GetChoices(const std::any& choices) {
    if (const auto* list = std::any_cast<std::vector<std::any>>(&choices)) return *list;
    std::optional<std::vector<std::any>> array;
    // The chain stops at the first match: a vector of int fails as text and bool, fills the list
    // as int, and float and double are not tried. An empty array still matches and gives an empty
    // list, not none.
    AppendArray<std::string>(choices, array) || AppendArray<bool>(choices, array) || AppendArray<int>(choices, array) ||
        AppendArray<float>(choices, array) || AppendArray<double>(choices, array);
    return array;
}

}  // namespace Velmo::Tamber::Admin
