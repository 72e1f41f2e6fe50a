#pragma once
// One app shortcut: its id (always its intent), label, long label, the intent its link carries,
// its icon and the icon's file. The icon must be one of DeveloperData.QuickActionIcons, found by
// name; another name logs an error under "QUICKACTION" and a blank 1 x 1 texture of that name
// takes its place. Stored with the SDK's JSON library as {"Id", "t", "d", "i", "p", "n", "idx"};
// the texture is not stored, and a record read back takes the listed icon at its index.
//
// The icon's file is "ostrel_icons/<intent>.png" in the persistent-data folder, the intent with
// "%", path separators, control characters and NUL written as %XX and the dots of ".." as %2E, so
// no intent names a file outside that folder; deleting recomputes the file from the intent, never
// from the stored path.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Texture2D.h"
#include "sdk/tools/JsonSerializable.h"

namespace Velmo::Ostrel::Tools {

class QuickAction {
public:
    static constexpr std::string_view ICON_FOLDER = "ostrel_icons";

    std::string Id;
    std::string title;
    std::string description;
    std::string intent;
    std::shared_ptr<Platform::Texture2D> icon;
    std::string iconPath;
    std::string iconName;
    int iconIndex = 0;

    // A record to read into.
    QuickAction() = default;
    // The icon by its name (the texture's).
    QuickAction(std::string title, std::string description, std::string intent,
                const std::shared_ptr<Platform::Texture2D>& icon);
    QuickAction(std::string title, std::string description, std::string intent, std::string iconName);

    // The first listed icon of that name, or none.
    static std::shared_ptr<Platform::Texture2D> GetIconFromName(std::string_view name);
    // The icon's file for the intent, in the folder.
    static std::filesystem::path IconPathFor(std::string_view intent);
    // A missing icon becomes the listed icon at iconIndex; an index the list lacks leaves it
    // missing, with a warning under "QUICKACTION".
    void ReadTexture();
    // Deletes the icon's file when it exists.
    void RemoveIcon() const;

    OSTREL_JSON_RECORD(QuickAction) {
        record.Field("Id", &QuickAction::Id);
        record.Field("title", &QuickAction::title, JsonAlias("t"));
        record.Field("description", &QuickAction::description, JsonAlias("d"));
        record.Field("intent", &QuickAction::intent, JsonAlias("i"));
        record.Field("iconPath", &QuickAction::iconPath, JsonAlias("p"));
        record.Field("iconName", &QuickAction::iconName, JsonAlias("n"));
        record.Field("iconIndex", &QuickAction::iconIndex, JsonAlias("idx"));
    }
};

}  // namespace Velmo::Ostrel::Tools
