/*
 * Keeps a level's collected ids and their item names as two parallel lists, and turns the record
 * into stored JSON text and back. Writing has two routes: a record whose texts need no escaping is
 * assembled by hand in a presized string, and any other goes through the JSON package. Both use
 * two-space indentation, and reading uses the package's parser alone.
 */
#include "game/persistentdata/LevelSaveDataV2.h"

#include <fmt/format.h>

#include "game/ingame/data/LevelItemData.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/utilities/lists/ListUtilities.h"
#include "platform/lang/InvariantText.h"

namespace ZuvodoRazidav::PersistentData {

using Kivo::Core::Logging::KivoLogger;

// Lower-cases the name for use as an id, so "Level_A" gives "level_a"; a name without capitals is
// returned as it is.
std::string LevelSaveDataV2::LevelId() const {
    return Platform::InvariantText::HasUpper(LevelName) ? Platform::InvariantText::ToLower(LevelName) : LevelName;
}

void LevelSaveDataV2::Add(const InGame::Data::LevelItemData& itemData) {
    const std::string id = itemData.Id().ToString();
    // An item without data gets an empty name, so the name list still grows in step with the id
    // list.
    const std::string itemName = itemData.GetItemData() ? itemData.GetItemData()->Name() : std::string();
    // The name is added only when the id was new. A repeated id is logged and changes neither
    // list, which keeps index i of one list matching index i of the other.
    if (Kivo::Core::Utilities::TypeUtilities::ListUtilities::TryAddUnique(CollectedLevelItemIds, id)) {
        CollectedItemDataNames.push_back(itemName);
        return;
    }
    KivoLogger::Error(fmt::format("Item ID '{0}' already collected in level '{1}', ", id, LevelId()) + "itemData: " +
                      itemName);
}

void LevelSaveDataV2::RemoveAt(int index) {
    // The index is checked against both lists before either is touched, so an entry is never
    // erased from just one of them.
    if (index < 0 || static_cast<std::size_t>(index) >= CollectedLevelItemIds.size() ||
        static_cast<std::size_t>(index) >= CollectedItemDataNames.size()) {
        KivoLogger::Error(fmt::format("Index '{0}' is out of range for level '{1}'", index, LevelId()));
        return;
    }
    CollectedLevelItemIds.erase(CollectedLevelItemIds.begin() + index);
    CollectedItemDataNames.erase(CollectedItemDataNames.begin() + index);
}

namespace {

using StoredJson = Kivo::Core::Tools::PersistentData::StoredJson;

// Text the JSON package writes as it stands between quotes: printable ASCII but quote and
// backslash.
bool IsPlain(std::string_view text) {
    // Bytes above 0x7F fail whether char is signed or not: they are negative and below 0x20 in one
    // case, above 0x7E in the other.
    for (const char c : text)
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return false;
    return true;
}

// Covers each text the hand-written route puts between quotes, including the keys of the
// collection times. A text field added to that route must be tested here too, because Quoted
// escapes nothing.
bool AllPlain(const LevelSaveDataV2& record) {
    const auto plainList = [](const std::vector<std::string>& list) {
        for (const std::string& text : list)
            if (!IsPlain(text)) return false;
        return true;
    };
    if (!IsPlain(record.LevelName) || !IsPlain(record.LevelBundleName) || !plainList(record.CollectedLevelItemIds) ||
        !plainList(record.CollectedItemDataNames) || !plainList(record.RemovedItemIds))
        return false;
    if (record.ItemCollectionTimes)
        for (const auto& [id, seconds] : *record.ItemCollectionTimes)
            if (!IsPlain(id)) return false;
    return true;
}

void Quoted(std::string& out, std::string_view text) {
    out.push_back('"');
    out.append(text);
    out.push_back('"');
}

// An empty name is written as null, without quotes.
void Name(std::string& out, std::string_view text) {
    if (text.empty())
        out.append("null");
    else
        Quoted(out, text);
}

// An empty list stays on one line; otherwise each text gets its own line, indented by four spaces,
// with a comma after all but the last.
void List(std::string& out, const std::vector<std::string>& list) {
    if (list.empty()) {
        out.append("[]");
        return;
    }
    out.append("[\n");
    for (std::size_t i = 0; i < list.size(); ++i) {
        out.append("    ");
        Quoted(out, list[i]);
        out.append(i + 1 < list.size() ? ",\n" : "\n");
    }
    out.append("  ]");
}

// An estimate that spares reallocations; a low value costs only time. The 8 per text matches what
// List adds around it: four spaces, two quotes, a comma and a line break.
std::size_t SizeHint(const LevelSaveDataV2& record) {
    std::size_t size = 256 + record.LevelName.size() + record.LevelBundleName.size();
    for (const auto* list : {&record.CollectedLevelItemIds, &record.CollectedItemDataNames, &record.RemovedItemIds})
        for (const std::string& text : *list) size += text.size() + 8;
    if (record.ItemCollectionTimes) size += static_cast<std::size_t>(record.ItemCollectionTimes->Count()) * 64;
    return size;
}

}  // namespace

std::string LevelSaveDataV2::ToStoredText(const std::shared_ptr<LevelSaveDataV2>& record) {
    if (!record) return "null";
    // Texts the package would escape take its own path; the record's texts are ids and names.
    if (!AllPlain(*record)) {
        StoredJson json = record;
        return json.dump(2);
    }
    std::string out;
    out.reserve(SizeHint(*record));
    out.append("{\n  \"LevelName\": ");
    Name(out, record->LevelName);
    out.append(",\n  \"LevelBundleName\": ");
    Name(out, record->LevelBundleName);
    out.append(",\n  \"CollectedLevelItemIds\": ");
    List(out, record->CollectedLevelItemIds);
    out.append(",\n  \"CollectedItemDataNames\": ");
    List(out, record->CollectedItemDataNames);
    out.append(",\n  \"RemovedItemIds\": ");
    List(out, record->RemovedItemIds);
    out.append(",\n  \"ElapsedTime\": ");
    // The package formats the float, so the number reads the same on both writing routes.
    out.append(StoredJson(record->ElapsedTime).dump());
    out.append(",\n  \"ItemCollectionTimes\": ");
    if (!record->ItemCollectionTimes) {
        out.append("null");
    } else if (record->ItemCollectionTimes->Count() == 0) {
        out.append("{}");
    } else {
        out.append("{\n");
        // Counts down the entries still to be written, since the loop has no index; the comma is
        // left out when it reaches 0.
        int left = record->ItemCollectionTimes->Count();
        for (const auto& [id, seconds] : *record->ItemCollectionTimes) {
            out.append("    ");
            Quoted(out, id);
            fmt::format_to(std::back_inserter(out), ": {}", seconds);
            out.append(--left > 0 ? ",\n" : "\n");
        }
        out.append("  }");
    }
    out.append("\n}");
    return out;
}

// Nothing is caught here, so text that does not parse raises its exception in the caller.
std::shared_ptr<LevelSaveDataV2> LevelSaveDataV2::FromStoredText(const std::string& text) {
    return StoredJson::parse(text).get<std::shared_ptr<LevelSaveDataV2>>();
}

}  // namespace ZuvodoRazidav::PersistentData
