/*
 * Builds app shortcut records and ties each to an icon texture and an icon file. The constructors
 * resolve the icon by name against DeveloperData's list and derive the file path from the intent
 * through EscapedFileName. A default-made record that is read from storage has no texture until
 * ReadTexture takes one by index.
 */
#include "sdk/core/tools/QuickAction.h"

#include <fmt/format.h>

#include <system_error>

#include "platform/app/Application.h"
#include "sdk/core/DeveloperData.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"

namespace Velmo::Ostrel::Tools {

namespace {
using Core::Internal::Tag;

// The intent as a file name of its own: nothing in it leaves the folder.
std::string EscapedFileName(std::string_view intent) {
    // Because "%" is escaped too, different intents keep different names: "a/b" gives "a%2Fb",
    // while "a%2Fb" gives "a%252Fb".
    std::string name;
    for (const char c : intent) {
        // Unsigned, so that UTF-8 bytes from 0x80 up do not compare as negative and get escaped as
        // control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '%' || c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F)
            name += fmt::format("%{0:02X}", byte);
        else
            name += c;
    }
    // A run of two or more dots is replaced whole: "a...b" gives "a%2E%2E%2Eb", and the search
    // resumes at "b". A single dot, as in "v1.2", stays.
    for (std::size_t at = name.find(".."); at != std::string::npos; at = name.find("..", at)) {
        std::size_t end = at;
        while (end < name.size() && name[end] == '.') ++end;
        std::string dots;
        for (std::size_t i = at; i < end; ++i) dots += "%2E";
        name.replace(at, end - at, dots);
        at += dots.size();
    }
    return name;
}

std::shared_ptr<Platform::Texture2D> IconOrBlank(const std::string& name) {
    if (auto listed = QuickAction::GetIconFromName(name)) return listed;
    Core::Log::Error(Tag::QUICKACTION, "Error creating action with icon: " + name +
                                           ". Icon must be from DeveloperData.Instance.QuickActionIcons list.");
    auto blank = std::make_shared<Platform::Texture2D>(1, 1);
    blank->SetName(name);
    return blank;
}
}  // namespace

QuickAction::QuickAction(std::string title, std::string description, std::string intent,
                         const std::shared_ptr<Platform::Texture2D>& icon)
    : QuickAction(std::move(title), std::move(description), std::move(intent), icon ? icon->Name() : std::string()) {}

// Members initialise in declaration order, and this list depends on it: Id copies intent before it
// is moved, iconPath reads the member because the parameter is moved from by then, and icon uses
// iconName before its move.
QuickAction::QuickAction(std::string title, std::string description, std::string intent, std::string iconName)
    : Id(intent),
      title(std::move(title)),
      description(std::move(description)),
      intent(std::move(intent)),
      icon(IconOrBlank(iconName)),
      iconPath(IconPathFor(this->intent).string()),
      iconName(std::move(iconName)) {}

std::shared_ptr<Platform::Texture2D> QuickAction::GetIconFromName(std::string_view name) {
    for (const auto& listed : Core::DeveloperData::Instance().QuickActionIcons)
        if (listed && listed->Name() == name) return listed;
    return nullptr;
}

std::filesystem::path QuickAction::IconPathFor(std::string_view intent) {
    return std::filesystem::path(Platform::Application::PersistentDataPath()) / ICON_FOLDER /
           (EscapedFileName(intent) + ".png");
}

void QuickAction::ReadTexture() {
    if (icon) return;
    const auto& icons = Core::DeveloperData::Instance().QuickActionIcons;
    if (iconIndex >= 0 && static_cast<std::size_t>(iconIndex) < icons.size()) {
        // A list entry may itself be null, in which case icon stays missing without the warning
        // below.
        icon = icons[static_cast<std::size_t>(iconIndex)];
        return;
    }
    Core::Log::Warning(Tag::QUICKACTION, fmt::format("No icon at index {0} of DeveloperData.QuickActionIcons for the "
                                                     "action: {1}",
                                                     iconIndex, Id));
}

void QuickAction::RemoveIcon() const {
    // The error_code overload keeps a failed delete from throwing; a file that does not exist is
    // no error.
    std::error_code ignored;
    std::filesystem::remove(IconPathFor(intent), ignored);
}

}  // namespace Velmo::Ostrel::Tools
