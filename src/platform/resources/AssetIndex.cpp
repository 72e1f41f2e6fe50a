/*
 * Reads, checks and writes the asset index. Parse turns each JSON object into an entry with
 * ReadEntry and hands it to Add, so parsed entries and entries built in code pass the same
 * CheckEntry. The checks throw Refusal, which Add rethrows as ArgumentException and Parse as
 * FormatException with the entry's position. _entries keeps the index order, and _byKey maps type
 * and name to a position in it; entries are only ever appended, so those positions stay right.
 */
#include "platform/resources/AssetIndex.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <cmath>

#include "platform/object/Exceptions.h"

namespace Platform {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// The reason an entry is refused, thrown by the checks below and turned into the caller's
// exception type.
struct Refusal {
    // Worded to follow "cannot be indexed: " or "is refused: ", so it starts in lower case and has
    // no full stop.
    std::string reason;
};

// Being noreturn, it lets functions such as StringMember use a looked-up value right after the
// check.
[[noreturn]] void Refuse(std::string reason) { throw Refusal{std::move(reason)}; }

bool IsPrintableText(std::string_view text) {
    // Read as unsigned, because bytes from 0x80 up, as in UTF-8 letters, would be negative in a
    // signed char and fail the test against 0x20.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

void CheckName(std::string_view what, std::string_view text, std::size_t maxBytes) {
    if (text.empty()) Refuse(fmt::format("its {0} is empty", what));
    // Counts bytes, not characters: a letter of two UTF-8 bytes uses up two.
    if (text.size() > maxBytes) Refuse(fmt::format("its {0} is longer than {1} bytes", what, maxBytes));
    if (!IsPrintableText(text)) Refuse(fmt::format("its {0} holds a control character", what));
}

float FiniteFloat(const Json& value, std::string_view what) {
    if (!value.is_number()) Refuse(fmt::format("its {0} is not a number", what));
    const float number = static_cast<float>(value.get<double>());
    // Tested after narrowing to float, since a double such as 1e300 is finite but too large for a
    // float.
    if (!std::isfinite(number)) Refuse(fmt::format("its {0} is not a finite number", what));
    return number;
}

// A JSON array of exactly `count` finite numbers.
std::vector<float> Numbers(const Json& value, std::size_t count, std::string_view what) {
    // The exact count lets Point and ReadSprite index the result without checking its size.
    if (!value.is_array() || value.size() != count)
        Refuse(fmt::format("its {0} is not an array of {1} numbers", what, count));
    std::vector<float> numbers;
    for (const Json& item : value) numbers.push_back(FiniteFloat(item, what));
    return numbers;
}

Vector2 Point(const Json& value, std::string_view what) {
    std::vector<float> xy = Numbers(value, 2, what);
    return {xy[0], xy[1]};
}

void CheckSprite(const AssetIndexEntry::SpriteData& sprite, const AssetIndex::Limits& limits) {
    const float values[] = {sprite.rect.x, sprite.rect.y, sprite.rect.width, sprite.rect.height,
                            sprite.pivot.x, sprite.pivot.y, sprite.pixelsPerUnit};
    // Must come before the range tests: NaN compares false with everything, so a NaN width would
    // pass "width <= 0".
    for (float value : values)
        if (!std::isfinite(value)) Refuse("a sprite value is not a finite number");
    if (sprite.rect.x < 0 || sprite.rect.y < 0 || sprite.rect.width <= 0 || sprite.rect.height <= 0)
        Refuse("its rect has a negative corner or no area");
    if (!(sprite.pixelsPerUnit > 0)) Refuse("its pixelsPerUnit is not above 0");
    // ReadSprite counts the points too, but an entry given straight to Add has not been through
    // it.
    std::size_t points = 0;
    for (const auto& outline : sprite.physicsShape) {
        if (outline.size() < 3) Refuse("an outline of its physicsShape has fewer than 3 points");
        points += outline.size();
        for (const Vector2& point : outline)
            if (!std::isfinite(point.x) || !std::isfinite(point.y)) Refuse("its physicsShape holds a value that is not finite");
    }
    if (points > limits.maxShapePoints)
        Refuse(fmt::format("its physicsShape has more than {0} points", limits.maxShapePoints));
}

void CheckEntry(const AssetIndexEntry& entry, const AssetIndex::Limits& limits) {
    CheckName("name", entry.name, limits.maxNameBytes);
    CheckName("type", entry.type, limits.maxNameBytes);
    if (!AssetIndex::IsValidFile(entry.file, limits.maxFileBytes))
        Refuse(fmt::format("its file '{0}' is not a relative path of plain steps", entry.file));
    const bool isSprite = entry.type == AssetIndex::SpriteType;
    // Type and data must agree both ways: a "Sprite" without data and a "TextAsset" with data are
    // both refused. AssetStore::ReadSprite relies on this when it dereferences the sprite data
    // unchecked.
    if (isSprite != entry.sprite.has_value())
        Refuse(isSprite ? "it is a sprite without rect, pivot and pixelsPerUnit" : "it has sprite data but is no sprite");
    if (entry.sprite) CheckSprite(*entry.sprite, limits);
}

std::string StringMember(const Json& object, const char* member) {
    auto found = object.find(member);
    if (found == object.end() || !found->is_string()) Refuse(fmt::format("its {0} is not a text", member));
    return found->get<std::string>();
}

AssetIndexEntry::SpriteData ReadSprite(const Json& object, const AssetIndex::Limits& limits) {
    AssetIndexEntry::SpriteData sprite;
    // Returns a reference into the JSON object, so nothing is copied; a missing member ends in
    // Refuse.
    auto member = [&](const char* name) -> const Json& {
        auto found = object.find(name);
        if (found == object.end()) Refuse(fmt::format("the sprite has no {0}", name));
        return *found;
    };
    std::vector<float> rect = Numbers(member("rect"), 4, "rect");
    sprite.rect = Rect{rect[0], rect[1], rect[2], rect[3]};
    sprite.pivot = Point(member("pivot"), "pivot");
    sprite.pixelsPerUnit = FiniteFloat(member("pixelsPerUnit"), "pixelsPerUnit");
    auto shape = object.find("physicsShape");
    // A missing or null physicsShape leaves the sprite with no outlines.
    if (shape == object.end() || shape->is_null()) return sprite;
    if (!shape->is_array()) Refuse("its physicsShape is not an array of outlines");
    std::size_t points = 0;
    for (const Json& outline : *shape) {
        if (!outline.is_array()) Refuse("an outline of its physicsShape is not an array of points");
        // The sum runs over all outlines: with the default limit of 16384, outlines of 10000 and
        // 7000 points are refused at the second, when the sum reaches 17000.
        points += outline.size();
        // Checked before the points are read, so a huge shape costs nothing.
        if (points > limits.maxShapePoints)
            Refuse(fmt::format("its physicsShape has more than {0} points", limits.maxShapePoints));
        std::vector<Vector2>& path = sprite.physicsShape.emplace_back();
        for (const Json& point : outline) path.push_back(Point(point, "physicsShape point"));
    }
    return sprite;
}

AssetIndexEntry ReadEntry(const Json& object, const AssetIndex::Limits& limits) {
    if (!object.is_object()) Refuse("it is not a JSON object");
    AssetIndexEntry entry;
    entry.name = StringMember(object, "name");
    entry.type = StringMember(object, "type");
    entry.file = StringMember(object, "file");
    // Sprite members are looked at for this type only, so a "rect" on a "TextAsset" is ignored,
    // not refused. The rules for names, file and ranges are left to Add.
    if (entry.type == AssetIndex::SpriteType) entry.sprite = ReadSprite(object, limits);
    return entry;
}

OrderedJson PointJson(Vector2 point) { return OrderedJson::array({point.x, point.y}); }

// The NUL keeps the two parts apart, so type "ab" with name "c" differs from type "a" with name
// "bc". CheckName refuses control characters, so no indexed name or type holds a NUL itself.
std::string Key(std::string_view name, std::string_view type) {
    std::string key(type);
    key += '\0';
    key += name;
    return key;
}

}  // namespace

// Walks the path step by step. For "sprites/Star.png" the first step ends at 7, the next starts at
// 8 and runs to the end, which accepts the path. A leading, trailing or doubled slash yields an
// empty step and is refused.
bool AssetIndex::IsValidFile(std::string_view file, std::size_t maxBytes) {
    if (file.empty() || file.size() > maxBytes || !IsPrintableText(file)) return false;
    if (file.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = file.find('/', start);
        // With no further slash the count is npos, which takes the rest of the text. After a
        // trailing slash, start equals the size, which substr allows and answers with an empty
        // step.
        const std::string_view step = file.substr(start, end == std::string_view::npos ? end : end - start);
        if (step.empty() || step == "." || step == "..") return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

void AssetIndex::Add(AssetIndexEntry entry, const Limits& limits) {
    try {
        if (_entries.size() >= limits.maxAssets) Refuse(fmt::format("the index holds more than {0} assets", limits.maxAssets));
        CheckEntry(entry, limits);
        // The position stored is the one the entry gets from push_back below. This is the last
        // check, so a refusal by an earlier one leaves no key behind, and a duplicate leaves the
        // first entry's key as it was.
        if (!_byKey.emplace(Key(entry.name, entry.type), _entries.size()).second)
            Refuse(fmt::format("another {0} is named '{1}'", entry.type, entry.name));
    } catch (const Refusal& refusal) {
        throw ArgumentException(fmt::format("The asset '{0}' cannot be indexed: {1}.", entry.name, refusal.reason));
    }
    // Moved only here, because the error text above still needs the entry's name.
    _entries.push_back(std::move(entry));
}

AssetIndex AssetIndex::Parse(std::string_view text, const Limits& limits) {
    // The false turns parse exceptions off; malformed text then gives a discarded value.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) throw FormatException("The asset index is not JSON.");
    if (!json.is_array()) throw FormatException("The asset index is not a JSON array.");
    if (json.size() > limits.maxAssets)
        throw FormatException(fmt::format("The asset index holds more than {0} assets.", limits.maxAssets));
    AssetIndex index;
    // Positions in the error texts count from 0, so the second object is "Entry 1". The index is
    // local until returned, so a refused entry leaves the caller with no partial index.
    for (std::size_t i = 0; i < json.size(); ++i) {
        try {
            index.Add(ReadEntry(json[i], limits), limits);
        } catch (const Refusal& refusal) {
            throw FormatException(fmt::format("Entry {0} of the asset index is refused: {1}.", i, refusal.reason));
        } catch (const ArgumentException& refused) {
            // The text from Add is already a full sentence, hence no full stop in this format,
            // unlike the one for Refusal.
            throw FormatException(fmt::format("Entry {0} of the asset index is refused: {1}", i, refused.what()));
        }
    }
    return index;
}

std::string AssetIndex::ToJson() const {
    OrderedJson json = OrderedJson::array();
    for (const AssetIndexEntry& entry : _entries) {
        // The ordered JSON type keeps members as inserted, where the plain one would sort them by
        // name. A braced list of pairs that each start with a string becomes an object.
        OrderedJson item = {{"name", entry.name}, {"type", entry.type}, {"file", entry.file}};
        if (entry.sprite) {
            const AssetIndexEntry::SpriteData& sprite = *entry.sprite;
            item["rect"] = OrderedJson::array({sprite.rect.x, sprite.rect.y, sprite.rect.width, sprite.rect.height});
            item["pivot"] = PointJson(sprite.pivot);
            // JSON keeps the float as a double, so 1.8f is written as about 1.79999995, which
            // narrows back to the same float on reading.
            item["pixelsPerUnit"] = sprite.pixelsPerUnit;
            OrderedJson outlines = OrderedJson::array();
            for (const auto& outline : sprite.physicsShape) {
                OrderedJson points = OrderedJson::array();
                for (const Vector2& point : outline) points.push_back(PointJson(point));
                outlines.push_back(std::move(points));
            }
            // Written even without outlines, as an empty array, which reads back as the same empty
            // shape.
            item["physicsShape"] = std::move(outlines);
        }
        json.push_back(std::move(item));
    }
    return json.dump(2) + "\n";
}

// The pointer goes into _entries, so a later Add, which may move the entries, can leave it
// dangling. The same holds for the pointers from OfType.
const AssetIndexEntry* AssetIndex::Find(std::string_view name, std::string_view type) const {
    auto found = _byKey.find(Key(name, type));
    return found == _byKey.end() ? nullptr : &_entries[found->second];
}

std::vector<const AssetIndexEntry*> AssetIndex::OfType(std::string_view type) const {
    std::vector<const AssetIndexEntry*> entries;
    for (const AssetIndexEntry& entry : _entries)
        if (entry.type == type) entries.push_back(&entry);
    return entries;
}

}  // namespace Platform
