// libFuzzer target of the SDK's JSON reader. For every input that reads: the compact text written
// back reads again to the same tree, also after Prettify and after Uglify, and Uglify undoes
// Prettify; the same text nested past 60 levels raises; the tree converts into a record of every
// kind of member and back without a crash. Anything else the library raises is a finding.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lang/DateTime.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/Color.h"
#include "sdk/tools/JsonException.h"
#include "sdk/tools/OstrelJson.h"

namespace FuzzRecords {

using namespace Velmo::Ostrel::Tools;

// The values leave a gap at 2 and 3, so a number in the input can fall between the named ones as
// well as outside them.
enum class Mode { Off = 0, On = 1, Auto = 4 };
OSTREL_JSON_ENUM(Mode, Off, On, Auto)

struct Leaf {
    virtual ~Leaf() = default;
    int count = 3;
    std::string name = "leaf";

    OSTREL_JSON_RECORD(Leaf) {
        record.Field("count", &Leaf::count);
        record.Field("name", &Leaf::name, JsonAlias("n"));
    }
};

struct Branch : Leaf {
    std::vector<double> values;
    std::shared_ptr<Leaf> child;

    OSTREL_JSON_RECORD(Branch) {
        record.Base<Leaf>();
        record.Field("values", &Branch::values);
        record.Field("child", &Branch::child);
    }
};

// One member for each kind of conversion, so that a single tree drives them all: plain numbers of
// several widths, text, an enum, dates, engine structs, containers, shared records and untyped
// values. A new kind of member needs both a field and its line in the record below, or the fuzzer
// does not reach it.
struct Everything {
    bool flag = false;
    std::int32_t small = 0;
    std::uint64_t large = 0;
    float single = 0;
    double real = 0;
    std::string text;
    Mode mode = Mode::Off;
    Platform::DateTime when;
    Platform::DateTime day;
    Platform::Vector3 position;
    Platform::Quaternion rotation;
    Platform::Color tint;
    std::vector<int> list;
    std::map<std::string, AnyValue> bag;
    std::shared_ptr<Leaf> leaf;
    std::vector<std::shared_ptr<Leaf>> leaves;
    JsonObject raw;
    AnyValue anything;

    OSTREL_JSON_RECORD(Everything) {
        record.Field("flag", &Everything::flag);
        record.Field("small", &Everything::small);
        record.Field("large", &Everything::large);
        record.Field("single", &Everything::single);
        record.Field("real", &Everything::real);
        record.Field("text", &Everything::text, JsonIgnoreIfDefaultValue());
        record.Field("mode", &Everything::mode);
        record.Field("when", &Everything::when);
        // The same C++ type as when, but bound with a pattern of its own, so both ways of handling
        // a date are run.
        record.Field("day", &Everything::day, JsonDate("yyyy-MM-dd"));
        record.Field("position", &Everything::position);
        record.Field("rotation", &Everything::rotation);
        record.Field("tint", &Everything::tint);
        record.Field("list", &Everything::list);
        record.Field("bag", &Everything::bag);
        record.Field("leaf", &Everything::leaf);
        record.Field("leaves", &Everything::leaves);
        record.Field("raw", &Everything::raw);
        record.Field("anything", &Everything::anything);
    }
};

}  // namespace FuzzRecords

namespace {

using Velmo::Ostrel::Tools::JsonException;
using Velmo::Ostrel::Tools::JsonKind;
using Velmo::Ostrel::Tools::JsonObject;
using Velmo::Ostrel::Tools::OstrelJson;

// Reports by aborting, which libFuzzer records as a crash along with the input. An abort is not an
// exception, so a call made inside a try block cannot be swallowed by its catch. The text is
// printed with an explicit length because a view need not end in a zero; printing still stops at a
// zero byte inside it.
[[noreturn]] void Finding(const char* what, std::string_view text) {
    std::fprintf(stderr, "ostrel_json_fuzz: %s\ntext: %.*s\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

// Counts nested containers: a scalar is 0, an empty array or object is 1, and a container is one
// more than its deepest child. For [[1],2] the inner array gives 1 and the number 0, so the result
// is 2.
int Depth(const JsonObject& value) {
    int deepest = 0;
    if (value.Kind() == JsonKind::Array)
        for (const JsonObject& element : value.ArrayValue()) deepest = std::max(deepest, Depth(element));
    else if (value.Kind() == JsonKind::Object)
        for (const auto& [key, member] : value.DictValue()) deepest = std::max(deepest, Depth(member));
    else
        return 0;
    return deepest + 1;
}

// The compact text is the reference for all later steps. Only the last step expects a
// JsonException; one raised by an earlier read leaves this function uncaught and ends the run,
// since text the library wrote itself must be readable.
void CheckRoundTrips(const JsonObject& tree, std::string_view input) {
    const int depth = Depth(tree);
    // Besides testing the reader's limit, this keeps wraps below at 1 or more; a negative count
    // cast to size_t would ask for an enormous string.
    if (depth > 60) Finding("a tree deeper than 60 levels was read", input);
    const std::string compact = OstrelJson::Serialize(tree);
    if (OstrelJson::Deserialize(compact) != tree) Finding("the compact text reads to another tree", compact);
    const std::string pretty = OstrelJson::Prettify(compact);
    if (OstrelJson::Deserialize(pretty) != tree) Finding("the prettified text reads to another tree", pretty);
    // Compares the texts themselves, not the trees, so a change in spacing, escaping or number
    // format shows up even when the meaning is the same.
    if (OstrelJson::Uglify(pretty) != compact) Finding("Uglify does not undo Prettify", pretty);
    // Uglify is also run on text that is already compact, where it must not alter the content.
    if (OstrelJson::Deserialize(OstrelJson::Uglify(compact)) != tree) Finding("the uglified text reads to another tree", compact);

    // Brings the total to exactly 61 levels, the first depth that must be refused. A tree of depth
    // 2 gets 59 brackets on each side, a scalar gets 61, and a tree already at 60 gets one.
    const int wraps = 61 - depth;
    const std::string deeper = std::string(static_cast<std::size_t>(wraps), '[') + compact + std::string(static_cast<std::size_t>(wraps), ']');
    try {
        OstrelJson::Deserialize(deeper);
        Finding("a text nested past 60 levels was read", deeper);
    } catch (const JsonException&) {
    }
}

// The results are dropped, because only a crash or an unexpected exception matters here. The plain
// accessors stand outside the try block, so they must not raise for a tree of any kind, not even a
// JsonException.
void CheckConversions(const JsonObject& tree) {
    (void)tree.BoolValue();
    (void)tree.IntValue();
    (void)tree.LongValue();
    (void)tree.FloatValue();
    (void)tree.DoubleValue();
    (void)tree.StringValue();
    // The first JsonException skips the conversions after it, so a tree that fails as Everything
    // is not tried as a Leaf or as a map.
    try {
        const auto everything = OstrelJson::ConvertTo<std::shared_ptr<FuzzRecords::Everything>>(tree);
        // The conversion may give a null pointer, and then there is no record to write back.
        if (everything) (void)OstrelJson::Serialize(everything);
        (void)OstrelJson::Serialize(OstrelJson::ConvertTo<std::shared_ptr<FuzzRecords::Leaf>>(tree));
        (void)OstrelJson::Serialize(OstrelJson::ConvertTo<std::map<std::string, std::vector<float>>>(tree));
    } catch (const JsonException&) {
        // A record nested at the limit writes its vectors one level deeper than the tree was.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    JsonObject tree;
    try {
        tree = OstrelJson::Deserialize(input);
    } catch (const JsonException&) {
        // Only this first read may refuse the input; from here on the text counts as valid JSON.
        return 0;
    }
    // Runs first, so the conversions only see trees whose depth is within the limit.
    CheckRoundTrips(tree, input);
    CheckConversions(tree);
    return 0;
}
