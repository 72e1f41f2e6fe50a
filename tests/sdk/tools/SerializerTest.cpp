/*
 * Checks the JSON text that OstrelJson::Serialize makes from plain values, engine values,
 * containers and described records. The records at the top each set up one situation, such as an
 * alias, a default to leave out, a base class or a cycle, and the tests compare the whole text, so
 * member order counts too. Most tests go through Write, which uses the default binding flags.
 * Errors are expected as JsonException, for repeated names, maps without text keys and nesting
 * past the limit.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <queue>
#include <set>
#include <stack>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "JsonTestSupport.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Version.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector3Int.h"
#include "platform/math/Vector4.h"
#include "platform/render/Color.h"
#include "sdk/tools/JsonException.h"
#include "sdk/tools/OstrelJson.h"

namespace SerializerTestRecords {

using namespace Velmo::Ostrel::Tools;

// The values are not consecutive from zero, so a position written instead of the value would show:
// High must give 7, not 1.
enum class Tier { Low = 1, High = 7 };

struct Aliased {
    int a = 1;
    std::string b;

    OSTREL_JSON_RECORD(Aliased) {
        // The alias replaces the member's name in the text: a is written as "x".
        record.Field("a", &Aliased::a, JsonAlias("x"));
        // Without an argument the mark compares with the type's own default, so an empty b is left
        // out and "b" is written.
        record.Field("b", &Aliased::b, JsonIgnoreIfDefaultValue());
    }
};

struct Animal {
    // A virtual function makes the type polymorphic, which typeid needs to see a Dog behind an
    // Animal pointer.
    virtual ~Animal() = default;
    std::string name = "rex";

    OSTREL_JSON_RECORD(Animal) { record.Field("name", &Animal::name); }
};

class Dog : public Animal {
public:
    int legs = 4;

protected:
    int _tricks = 2;

private:
    int _secret = 9;

    OSTREL_JSON_RECORD(Dog) {
        // Naming the base first does not put its members first: name is written after the three
        // members of Dog.
        record.Base<Animal>();
        record.Field("legs", &Dog::legs);
        // Protected rather than Private is what lets a Puppy write _tricks, while _secret appears
        // only when the object is a Dog itself.
        record.Field("_tricks", &Dog::_tricks, FieldAccess::Protected);
        record.Field("_secret", &Dog::_secret, FieldAccess::Private);
    }
};

// The base's private field stays out; its protected one comes after the own fields.
struct Puppy : Dog {
    bool small = true;

    OSTREL_JSON_RECORD(Puppy) {
        record.Base<Dog>();
        record.Field("small", &Puppy::small);
    }
};

// Each member offers a different declared type for the same kind of object: a base pointer, list
// elements, an untyped value and a tuple item. The type tag depends on that declared type, not
// only on the object.
struct Kennel {
    std::shared_ptr<Animal> resident;
    std::vector<std::shared_ptr<Animal>> guests;
    AnyValue anything;
    // The int in front matters: it is the type declared for the second item too, so even a plain
    // Animal there differs from it and gets a tag.
    std::tuple<int, std::shared_ptr<Animal>> pair;

    OSTREL_JSON_RECORD(Kennel) {
        record.Field("resident", &Kennel::resident);
        record.Field("guests", &Kennel::guests);
        record.Field("anything", &Kennel::anything);
        record.Field("pair", &Kennel::pair);
    }
};

// Static members and constants are written among the instance ones in the order they are
// described, here own, Count, Key.
struct WithStatics {
    static inline int Count = 3;
    static constexpr const char* Key = "OST_key";
    static inline int Hidden = 5;
    int own = 1;
    int skipped = 2;

    OSTREL_JSON_RECORD(WithStatics) {
        record.Field("own", &WithStatics::own);
        record.Static("Count", &WithStatics::Count);
        record.Constant("Key", &WithStatics::Key);
        // JsonIgnore takes the member out of the text whatever its value; it works on statics as
        // well as on fields.
        record.Static("Hidden", &WithStatics::Hidden, JsonIgnore());
        record.Field("skipped", &WithStatics::skipped, JsonIgnore());
    }
};

struct Defaults {
    int zero = 0;
    float alsoZero = 0;
    std::string word = "none";
    std::shared_ptr<Animal> nobody;

    OSTREL_JSON_RECORD(Defaults) {
        record.Field("zero", &Defaults::zero, JsonIgnoreIfDefaultValue(0));
        // A default of another type never equals the member.
        record.Field("alsoZero", &Defaults::alsoZero, JsonIgnoreIfDefaultValue(0));
        // The literal is compared as text with the std::string member, so "none" is left out and
        // "some" is written.
        record.Field("word", &Defaults::word, JsonIgnoreIfDefaultValue("none"));
        // For a pointer the default is null, so nobody disappears instead of being written as
        // null.
        record.Field("nobody", &Defaults::nobody, JsonIgnoreIfDefaultValue());
    }
};

struct Clash {
    int first = 1;
    int second = 2;

    OSTREL_JSON_RECORD(Clash) {
        record.Field("first", &Clash::first);
        // The alias equals the name of the other member, so both would be written under "first";
        // Write raises instead of giving an object with the same name twice.
        record.Field("second", &Clash::second, JsonAlias("first"));
    }
};

struct Dated {
    Platform::DateTime plain;
    Platform::DateTime day;

    OSTREL_JSON_RECORD(Dated) {
        record.Field("plain", &Dated::plain);
        // The format applies to this member only. With the same date in both, plain is written as
        // its 64-bit number and day as 20240131.
        record.Field("day", &Dated::day, JsonDate("yyyyMMdd"));
    }
};

struct Node {
    int value = 0;
    // A shared pointer to its own type lets a test build a cycle from a single node.
    std::shared_ptr<Node> next;

    OSTREL_JSON_RECORD(Node) {
        record.Field("value", &Node::value);
        record.Field("next", &Node::next);
    }
};

}  // namespace SerializerTestRecords

namespace {

using namespace SerializerTestRecords;
using namespace JsonTest;
using Velmo::Ostrel::Tools::AnyValue;
using Velmo::Ostrel::Tools::JsonException;
using Velmo::Ostrel::Tools::OstrelJson;

// The static type of the argument is passed on unchanged. The default flags take in private and
// static members: a Dog shows _secret and WithStatics shows Count.
template <typename T>
std::string Write(const T& value) {
    return OstrelJson::Serialize(value);
}

TEST(SerializerTest, TextsEscapeEverythingOutsidePrintableAscii) {
    struct Case {
        std::string text;
        std::string json;
    };
    const Case cases[] = {
        {"plain / slash", R"("plain / slash")"},
        {"\xC3\xA9", R"("\u00e9")"},
        {"\"\\\b\t\n\f\r", R"("\"\\\b\t\n\f\r")"},
        {std::string("\x01\x1F\x7F", 3), R"("\u0001\u001f\u007f")"},
        {std::string(1, '\0'), R"("\u0000")"},
        {"\xE2\x82\xAC", R"("\u20ac")"},
        {"\xF0\x9F\x98\x80", R"("\ud83d\ude00")"},
        {"\xFF", R"("\ufffd")"},
    };
    for (const Case& c : cases) EXPECT_EQ(Write(c.text), c.json) << c.json;

    // A long text, its characters across the writer's parts.
    std::string text;
    std::string json = "\"";
    // One round adds 8 bytes of text and 25 characters of JSON, so 700 rounds give 5600 bytes and
    // 17500 characters before the quotes. The round mixes one-, two- and four-byte characters, so
    // that escapes of different lengths fall at changing positions.
    for (int i = 0; i < 700; ++i) {
        text += "a\xC3\xA9\x01\xF0\x9F\x98\x80";
        json += "a\\u00e9\\u0001\\ud83d\\ude00";
    }
    EXPECT_EQ(Write(text), json + "\"");
    // Reading the result back must restore the same bytes, including the surrogate pairs, which
    // become one four-byte character again.
    EXPECT_EQ(OstrelJson::Deserialize(Write(text)), Text(text));
}

TEST(SerializerTest, NumbersBooleansAndEnumerations) {
    // Booleans are written with a capital letter; the parser accepts both spellings.
    EXPECT_EQ(Write(true), "True");
    EXPECT_EQ(Write(false), "False");
    EXPECT_EQ(Write(-12), "-12");
    EXPECT_EQ(Write(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    // This value is above the signed 64-bit range, so it must not pass through a signed integer on
    // its way to the text.
    EXPECT_EQ(Write(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(Write(std::uint8_t{200}), "200");
    EXPECT_EQ(Write(Tier::High), "7");
    struct Case {
        double value;
        const char* json;
    };
    // Infinity has no JSON form and is written as a number just past the range of double, which
    // the parser reads as infinity again. NaN has no such number and becomes null. Exponents have
    // a sign and at least two digits, as in 1.5E-07.
    const Case reals[] = {
        {0.5, "0.5"},
        {5.0, "5.0"},  // reads back as a real, not an integer
        {-0.0, "-0.0"},
        {0.1, "0.1"},
        {1e15, "1E+15"},
        {1.5e-7, "1.5E-07"},
        {std::numeric_limits<double>::infinity(), "1E+309"},
        {-std::numeric_limits<double>::infinity(), "-1E+309"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
    };
    for (const Case& c : reals) EXPECT_EQ(Write(c.value), c.json) << c.json;
    // Widened to double, 0.1f would show as 0.10000000149011612; its digits have to be chosen at
    // float precision.
    EXPECT_EQ(Write(0.1f), "0.1");  // a float by its own digits
    EXPECT_EQ(Write(3.0f), "3.0");
    EXPECT_EQ(Write(16777216.0f), "16777216.0");
}

TEST(SerializerTest, DatesAreTheir64BitNumberOrTheirFormat) {
    const Platform::DateTime utc(2024, 1, 31, 0, 0, 0, 0, Platform::DateTimeKind::Utc);
    // The kind sits above the ticks in the 64-bit number: bit 62 marks UTC, and an unspecified
    // date has no bit set, so its number is the ticks alone.
    EXPECT_EQ(Write(utc), "\"" + std::to_string(utc.Ticks() | (std::int64_t{1} << 62)) + "\"");
    const Platform::DateTime unspecified(2024, 1, 31);
    EXPECT_EQ(Write(unspecified), "\"" + std::to_string(unspecified.Ticks()) + "\"");
    const Platform::DateTime local(utc.Ticks(), Platform::DateTimeKind::Local);
    // For a local date the expected number comes from ToBinary, not from the ticks as for the two
    // kinds above.
    EXPECT_EQ(Write(local), "\"" + std::to_string(local.ToBinary()) + "\"");
    EXPECT_EQ(Write(Dated{unspecified, unspecified}),
              "{\"plain\":\"" + std::to_string(unspecified.Ticks()) + "\",\"day\":\"20240131\"}");
}

TEST(SerializerTest, EngineValuesAreArraysAndColourText) {
    // Float components keep a decimal point even when whole, so 2 becomes 2.0; the integer vectors
    // below have none.
    EXPECT_EQ(Write(Platform::Vector2{1.5f, 2}), "[1.5,2.0]");
    EXPECT_EQ(Write(Platform::Vector3{1, -2, 0.25f}), "[1.0,-2.0,0.25]");
    EXPECT_EQ(Write(Platform::Vector4{1, 2, 3, 4}), "[1.0,2.0,3.0,4.0]");
    EXPECT_EQ(Write(Platform::Rect{0, 1, 20, 10}), "[0.0,1.0,20.0,10.0]");
    EXPECT_EQ(Write(Platform::Quaternion{0, 0, 0, 1}), "[0.0,0.0,0.0,1.0]");
    EXPECT_EQ(Write(Platform::Vector2Int{3, -4}), "[3,-4]");
    EXPECT_EQ(Write(Platform::Vector3Int{1, 2, 3}), "[1,2,3]");
    EXPECT_EQ(Write(Platform::Color{1, 0, 0, 1}), "\"#FF0000FF\"");
    // Traced by channel: 2 is clamped to 1 and gives FF, -1 is clamped to 0 and gives 00, 0.5 *
    // 255 = 127.5 rounds to 128 or 80, and 0.2 * 255 = 51 gives 33.
    EXPECT_EQ(Write(Platform::Color{2, -1, 0.5f, 0.2f}), "\"#FF008033\"");  // clamped, rounded
    EXPECT_EQ(Write(*Platform::Version::TryParse("1.2.3")), "\"1.2.3\"");
}

TEST(SerializerTest, CollectionsAndMaps) {
    EXPECT_EQ(Write(std::vector<int>{1, 2, 3}), "[1,2,3]");
    EXPECT_EQ(Write(std::vector<bool>{true, false}), "[True,False]");
    EXPECT_EQ(Write(std::set<std::string>{"b", "a"}), R"(["a","b"])");
    std::stack<int> stack;
    for (int i : {1, 2, 3}) stack.push(i);
    EXPECT_EQ(Write(stack), "[3,2,1]");  // from the top
    std::queue<int> queue;
    for (int i : {1, 2, 3}) queue.push(i);
    EXPECT_EQ(Write(queue), "[1,2,3]");
    EXPECT_EQ(Write(std::tuple<int, std::string, bool>{1, "a", true}), R"([1,"a",True])");
    EXPECT_EQ(Write(std::pair<int, int>{4, 5}), "[4,5]");
    // The order is the container's own: std::map sorts, so a comes before b. The JSON object two
    // lines below keeps its insertion order, z before a.
    EXPECT_EQ(Write(std::map<std::string, int>{{"b", 2}, {"a", 1}}), R"({"a":1,"b":2})");
    EXPECT_EQ(Write(std::map<std::string, std::vector<int>>{{"k", {}}}), R"({"k":[]})");
    EXPECT_EQ(Write(Object({{"z", Int(1)}, {"a", Array({Empty(), Real(0.5), Text("t")})}})), R"({"z":1,"a":[null,0.5,"t"]})");
    EXPECT_EQ(Write(JsonObject()), "null");
    EXPECT_EQ(Write(AnyValue()), "null");
    EXPECT_EQ(Write(std::shared_ptr<Animal>()), "null");
}

TEST(SerializerTest, MapsNeedTextKeys) {
    try {
        Write(std::map<int, int>{{1, 2}});
        FAIL() << "no error";
    } catch (const JsonException& error) {
        EXPECT_STREQ(error.what(), "Only dictionaries with string keys are supported.");
    }
    // Even an empty map raises: the key type decides, not the entries.
    EXPECT_THROW(Write(std::unordered_map<double, int>{}), JsonException);
}

TEST(SerializerTest, RecordMembersWithTheirMarks) {
    EXPECT_EQ(Write(Aliased{}), R"({"x":1})");
    EXPECT_EQ(Write(Aliased{2, "b"}), R"({"x":2,"b":"b"})");
    EXPECT_EQ(Write(WithStatics{}), R"({"own":1,"Count":3,"Key":"OST_key"})");
    // Three of the four members equal their marked default and go; alsoZero stays because its mark
    // holds an int and the member is a float.
    EXPECT_EQ(Write(Defaults{}), R"({"alsoZero":0.0})");
    EXPECT_EQ(Write(Defaults{1, 1, "some", std::make_shared<Animal>()}),
              R"({"zero":1,"alsoZero":1.0,"word":"some","nobody":{"name":"rex"}})");
}

TEST(SerializerTest, DerivedRecordsListTheirOwnMembersFirst) {
    EXPECT_EQ(Write(Dog{}), R"({"legs":4,"_tricks":2,"_secret":9,"name":"rex"})");
    // The order goes from the most derived type to the base: small, then the members of Dog, then
    // name.
    EXPECT_EQ(Write(Puppy{}), R"({"small":True,"legs":4,"_tricks":2,"name":"rex"})");
}

TEST(SerializerTest, ADerivedRecordInABasePlaceCarriesItsTypeTag) {
    Kennel kennel;
    kennel.resident = std::make_shared<Dog>();
    kennel.guests = {std::make_shared<Animal>(), std::make_shared<Puppy>()};
    kennel.anything = std::make_shared<Animal>();  // the untyped place declares no record
    kennel.pair = {1, std::make_shared<Animal>()};  // every item declares the first item's type
    // Dog and Puppy differ from the declared Animal and are tagged; the first guest is exactly an
    // Animal and is not. The tag comes before the members.
    EXPECT_EQ(Write(kennel),
              R"({"resident":{"__type":{"n":"SerializerTestRecords.Dog"},"legs":4,"_tricks":2,"_secret":9,"name":"rex"},)"
              R"("guests":[{"name":"rex"},{"__type":{"n":"SerializerTestRecords.Puppy"},"small":True,"legs":4,"_tricks":2,"name":"rex"}],)"
              R"("anything":{"__type":{"n":"SerializerTestRecords.Animal"},"name":"rex"},)"
              R"("pair":[1,{"__type":{"n":"SerializerTestRecords.Animal"},"name":"rex"}]})");
    // At the top of the text nothing is declared: the derived members, no tag.
    const std::shared_ptr<Animal> dog = std::make_shared<Dog>();
    EXPECT_EQ(Write(dog), R"({"legs":4,"_tricks":2,"_secret":9,"name":"rex"})");
}

TEST(SerializerTest, ARepeatedMemberNameRaises) {
    try {
        Write(Clash{});
        FAIL() << "no error";
    } catch (const JsonException& error) {
        // The message gives the record's full name and, after the slash, the repeated name as
        // written, not the member behind the alias.
        EXPECT_STREQ(error.what(), "Field name already in use: SerializerTestRecords.Clash/first");
    }
}

TEST(SerializerTest, NestingDeeperThan60LevelsRaises) {
    JsonObject tree = Int(1);
    // Each round wraps the tree in one more array. The number inside adds no level, so 60 arrays
    // pass and the 61st raises.
    for (int level = 0; level < 60; ++level) tree = Array({tree});
    EXPECT_EQ(Write(tree), Nested(60, "1"));
    EXPECT_THROW(Write(Array({tree})), JsonException);

    // A cycle of class records ends at the limit instead of overflowing the stack.
    auto node = std::make_shared<Node>();
    node->next = node;
    EXPECT_THROW(Write(node), JsonException);
    // The node owns itself through next, so without this reset its count would never reach zero
    // and it would not be freed. It also shows that the same node can be written once the cycle is
    // gone.
    node->next = nullptr;
    EXPECT_EQ(Write(node), R"({"value":0,"next":null})");
}

TEST(SerializerTest, PrettifiedOnRequest) {
    // The flags are given explicitly only because the prettify switch comes after them in the
    // parameter list.
    EXPECT_EQ(OstrelJson::Serialize(std::vector<int>{1}, OstrelJson::BINDING_FLAGS, true), "[\n\t1\n]");
}

}  // namespace
