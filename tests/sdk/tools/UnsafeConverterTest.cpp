/*
 * Checks how JSON text, JSON trees and other values are turned into typed C++ values. The tests
 * call Deserialize through Read for new values, PartialFill for objects that already exist, and
 * ConvertTo for values that are not text. Most unsuitable input gives a default or null, while
 * constants, maps without text keys, undescribed types, missing arguments and excessive depth
 * raise. The records at the top start with recognisable values, so that a test can tell a kept
 * member from one that was set or replaced.
 */
#include <gtest/gtest.h>

#include <cstdint>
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
#include "platform/object/Exceptions.h"
#include "platform/render/Color.h"
#include "sdk/tools/JsonException.h"
#include "sdk/tools/OstrelJson.h"

namespace ConverterTestRecords {

using namespace Velmo::Ostrel::Tools;

// Each value has its own bit, so a list of names can be combined: A and C give 1 | 4 = 5.
enum class Letter { A = 1, B = 2, C = 4 };
OSTREL_JSON_ENUM(Letter, A, B, C)

struct Point {
    int x = 0;
    int y = 0;

    OSTREL_JSON_RECORD(Point) {
        record.Field("x", &Point::x);
        // Reading accepts both names and prefers y; writing uses only "why".
        record.Field("y", &Point::y, JsonAlias("why"));
    }
};

// The members differ in how they take a value: the map and the point are filled in place, the list
// is replaced, and the text accepts any JSON. The non-empty initial values make that difference
// visible.
struct Settings {
    int m = 5;
    std::map<std::string, int> map{{"k1", 1}};
    std::vector<int> list{9};
    Point point{1, 1};
    std::string text;
    Letter letter = Letter::A;

    OSTREL_JSON_RECORD(Settings) {
        record.Field("m", &Settings::m);
        record.Field("map", &Settings::map);
        record.Field("list", &Settings::list);
        record.Field("point", &Settings::point);
        record.Field("text", &Settings::text);
        record.Field("letter", &Settings::letter);
    }
};

struct Shape {
    // Being polymorphic lets dynamic_cast and typeid tell a Circle from a plain Shape behind the
    // base pointer.
    virtual ~Shape() = default;
    std::string label = "shape";

    OSTREL_JSON_RECORD(Shape) { record.Field("label", &Shape::label); }
};

struct Circle : Shape {
    double radius = 1;

    OSTREL_JSON_RECORD(Circle) {
        record.Base<Shape>();
        record.Field("radius", &Circle::radius);
    }
};

// A sibling of Circle: both are valid in the place of a Shape, but an object of one can't be
// filled as the other.
struct Square : Shape {
    double side = 1;

    OSTREL_JSON_RECORD(Square) {
        record.Base<Shape>();
        record.Field("side", &Square::side);
    }
};

// A shape the library was never told of.
struct Undescribed : Shape {};

// Registered, but no shape: a text naming it in a shape's place is not believed.
struct Stranger {
    virtual ~Stranger() = default;
    // Shape has no member of this name, so a text that carries it still reads into a Shape without
    // effect.
    int harm = 0;

    OSTREL_JSON_RECORD(Stranger) { record.Field("harm", &Stranger::harm); }
};

struct Holder {
    std::shared_ptr<Shape> shape;
    std::vector<std::shared_ptr<Shape>> shapes;
    // With no declared type, the content follows the JSON: a number, text, array or dictionary. If
    // a described record is already there, an object fills it instead.
    AnyValue anything;
    JsonObject raw;

    OSTREL_JSON_RECORD(Holder) {
        record.Field("shape", &Holder::shape);
        record.Field("shapes", &Holder::shapes);
        record.Field("anything", &Holder::anything);
        record.Field("raw", &Holder::raw);
    }
};

// Made by its constructor with the members the mark names.
class Ticket {
public:
    // This is the only constructor apart from copy and move, so the reader can't make a ticket
    // without the construction function below. The flag is not described as a member, so no text
    // can set it, and a test can trust it as proof that this constructor ran.
    Ticket(std::string code, Platform::DateTime day) : _code(std::move(code)), _day(day), _madeByConstructor(true) {}

    const std::string& Code() const { return _code; }
    Platform::DateTime Day() const { return _day; }
    int Seats() const { return _seats; }
    const AnyValue& Extra() const { return _extra; }
    bool MadeByConstructor() const { return _madeByConstructor; }

private:
    std::string _code;
    Platform::DateTime _day;
    int _seats = 0;
    AnyValue _extra;
    bool _madeByConstructor = false;

    OSTREL_JSON_RECORD(Ticket) {
        record.Field("_code", &Ticket::_code, FieldAccess::Private);
        record.Field("_day", &Ticket::_day, FieldAccess::Private, JsonDate("yyyyMMdd"));
        record.Field("_seats", &Ticket::_seats, FieldAccess::Private);
        record.Field("_extra", &Ticket::_extra, FieldAccess::Private);
        // The list fixes the argument numbers: _day is 0 and _code is 1, the reverse of the
        // constructor's order. Changing the list means changing the numbers in the function too.
        // Members left out of the list, here _seats and _extra, are set after construction.
        record.CustomConstruction({"_day", "_code"}, [](const JsonConstructorArguments& arguments) {
            return std::make_shared<Ticket>(arguments.Get<std::string>(1), arguments.Get<Platform::DateTime>(0));
        });
    }
};

struct NoDefault {
    // Declaring this constructor removes the default one, and the record offers no construction
    // function either, so the reader has no way to make an instance.
    explicit NoDefault(int v) : value(v) {}
    int value;

    OSTREL_JSON_RECORD(NoDefault) { record.Field("value", &NoDefault::value); }
};

struct WithConstant {
    static constexpr int Limit = 3;
    // Being static, it keeps what a read puts into it after the record that was read is gone.
    static inline int Shared = 0;
    int own = 0;

    OSTREL_JSON_RECORD(WithConstant) {
        record.Field("own", &WithConstant::own);
        record.Constant("Limit", &WithConstant::Limit);
        record.Static("Shared", &WithConstant::Shared);
    }
};

struct Chain {
    // Every object in the text makes one more link, so the depth of the text becomes the depth of
    // the conversion.
    std::shared_ptr<Chain> next;

    OSTREL_JSON_RECORD(Chain) { record.Field("next", &Chain::next); }
};

}  // namespace ConverterTestRecords

namespace {

using namespace ConverterTestRecords;
using namespace JsonTest;
using Velmo::Ostrel::Tools::AnyValue;
using Velmo::Ostrel::Tools::JsonException;
using Velmo::Ostrel::Tools::OstrelJson;

// The default flags apply, so private members such as those of Ticket are read as well.
template <typename T>
T Read(const std::string& json) {
    return OstrelJson::Deserialize<T>(json);
}

TEST(UnsafeConverterTest, PrimitiveTable) {
    // Exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(Read<int>("2.5"), 2);  // halves to even
    EXPECT_EQ(Read<int>("3.5"), 4);
    EXPECT_EQ(Read<int>("-2.5"), -2);
    // One past the largest int gives 0; the value is neither clamped nor wrapped.
    EXPECT_EQ(Read<int>("2147483648"), 0);  // does not fit
    EXPECT_EQ(Read<int>("9999999999"), 0);
    EXPECT_EQ(Read<std::int64_t>("9999999999"), 9999999999);
    EXPECT_EQ(Read<std::int64_t>("1e19"), 0);
    EXPECT_EQ(Read<int>("\"12\""), 12);
    EXPECT_EQ(Read<int>("\" -12 \""), -12);
    EXPECT_EQ(Read<int>("\"x\""), 0);
    // Text must hold a whole number to become an int. A JSON number with a fraction is rounded
    // instead, as in the first lines.
    EXPECT_EQ(Read<int>("\"1.5\""), 0);
    EXPECT_EQ(Read<int>("True"), 1);
    EXPECT_EQ(Read<int>("[1]"), 0);
    EXPECT_EQ(Read<std::uint8_t>("200"), 200);
    EXPECT_EQ(Read<std::int8_t>("200"), 0);
    EXPECT_EQ(Read<std::uint32_t>("-1"), 0u);
    // The quotes matter: as a bare number this value is past the signed 64-bit range and the
    // parser would already read it as 0. As text it reaches the unsigned conversion complete.
    EXPECT_EQ(Read<std::uint64_t>("\"18446744073709551615\""), std::numeric_limits<std::uint64_t>::max());
    // The comma is skipped, not taken as a decimal point, so 1,5 becomes 15.
    EXPECT_EQ(Read<double>("\"1,5\""), 15.0);  // thousands separators
    EXPECT_EQ(Read<double>("\"1.5e1\""), 15.0);
    // Unlike the parser, which reads the bare number 5- as -5, the conversion from text refuses a
    // sign at the end and gives 0.
    EXPECT_EQ(Read<double>("\"1.5-\""), 0.0);   // no trailing sign in this style
    // Too large for a float gives infinity, while an integer that does not fit gives 0.
    EXPECT_EQ(Read<float>("1e300"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Read<float>("7"), 7.0f);
    EXPECT_TRUE(Read<bool>("\" TRUE \""));
    // Of the texts, the word true counts in any case and with blanks around it; "on" is false.
    // Numbers are true when they are not zero.
    EXPECT_FALSE(Read<bool>("\"on\""));
    EXPECT_TRUE(Read<bool>("0.5"));
    EXPECT_FALSE(Read<bool>("0"));
    EXPECT_EQ(Read<std::string>("5"), "5");
    EXPECT_EQ(Read<std::string>("0.5"), "0.5");
    EXPECT_EQ(Read<std::string>("False"), "False");
    // An object asked for as text is written out again as compact JSON, so the blanks of the input
    // are lost.
    EXPECT_EQ(Read<std::string>(R"({"a" : [1, 2]})"), R"({"a":[1,2]})");
    EXPECT_EQ(Read<std::string>("null"), "");
}

TEST(UnsafeConverterTest, EnumerationsByNameOrNumber) {
    EXPECT_EQ(Read<Letter>("\"b\""), Letter::B);
    EXPECT_EQ(Read<Letter>("\" B \""), Letter::B);
    // Names are separated by commas, trimmed and matched in any case, and their values are
    // combined: 1 | 4 = 5.
    EXPECT_EQ(Read<Letter>("\"a, C\""), static_cast<Letter>(5));
    EXPECT_EQ(Read<Letter>("7"), static_cast<Letter>(7));  // no member needed
    EXPECT_EQ(Read<Letter>("\"7\""), static_cast<Letter>(7));
    EXPECT_EQ(Read<Letter>("\"zz\""), static_cast<Letter>(0));
    // One unknown name voids the whole list; the valid a is not kept.
    EXPECT_EQ(Read<Letter>("\"a, zz\""), static_cast<Letter>(0));
    EXPECT_EQ(Read<Letter>("4294967296"), static_cast<Letter>(0));  // past 32 bits
}

TEST(UnsafeConverterTest, RecordsKeepWhatTheTextDoesNotName) {
    // An unknown member is skipped without an error, and the instance keeps its initial values.
    auto settings = Read<std::shared_ptr<Settings>>(R"({"unknown":1})");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->m, 5);
    EXPECT_EQ(settings->list, std::vector<int>{9});

    settings = Read<std::shared_ptr<Settings>>(
        R"({"map":{"k2":2},"list":[3,4],"point":{"why":7},"text":{"o":[1]},"letter":"c"})");
    EXPECT_EQ(settings->m, 5);
    // k1 comes from the member's initial value and k2 from the text, so entries are added to the
    // map that is there. The list below loses its initial 9.
    EXPECT_EQ(settings->map, (std::map<std::string, int>{{"k1", 1}, {"k2", 2}}));  // filled in place
    EXPECT_EQ(settings->list, (std::vector<int>{3, 4}));                          // replaced
    // The text gives only y for the point, so x keeps the 1 that Settings starts it with, not the
    // 0 of a new Point.
    EXPECT_EQ(settings->point.x, 1);
    EXPECT_EQ(settings->point.y, 7);  // by its alias
    EXPECT_EQ(settings->text, R"({"o":[1]})");
    EXPECT_EQ(settings->letter, Letter::C);

    // A value record not given an instance starts from its default.
    EXPECT_EQ(Read<Point>(R"({"x":2})").y, 0);
    EXPECT_EQ(Read<Point>("[1,2]").x, 0);
    EXPECT_EQ(Read<std::shared_ptr<Settings>>("null"), nullptr);
    EXPECT_EQ(Read<std::shared_ptr<Settings>>(""), nullptr);
    // An array is no object, but it is not null either, so an instance with its defaults is made.
    EXPECT_NE(Read<std::shared_ptr<Settings>>("[1]"), nullptr);  // a shape of no members
}

TEST(UnsafeConverterTest, TheFieldNameComesBeforeTheAlias) {
    // The order in the text does not matter: the alias comes first here and the 2 under y is still
    // the one used.
    EXPECT_EQ(Read<Point>(R"({"why":1,"y":2})").y, 2);
}

TEST(UnsafeConverterTest, PartialFillFillsInPlace) {
    Settings settings;
    settings.m = 8;
    // m is absent and keeps 8, the list is replaced, and inside the point only x changes.
    OstrelJson::PartialFill(settings, R"({"list":[1],"point":{"x":3}})");
    EXPECT_EQ(settings.m, 8);
    EXPECT_EQ(settings.list, std::vector<int>{1});
    EXPECT_EQ(settings.point.x, 3);
    EXPECT_EQ(settings.point.y, 1);

    // A class record is filled as the type it has, not the one its pointer declares.
    std::shared_ptr<Shape> shape = std::make_shared<Circle>();
    // The address is kept to show that the object itself is filled and no new one takes its place.
    Shape* const before = shape.get();
    OstrelJson::PartialFill(shape, R"({"radius":4,"label":"round"})");
    EXPECT_EQ(shape.get(), before);
    EXPECT_EQ(static_cast<Circle&>(*shape).radius, 4);
    EXPECT_EQ(shape->label, "round");

    std::shared_ptr<Shape> none;
    // An empty pointer at the top has no object to fill and raises, even though the text holds no
    // member.
    EXPECT_THROW(OstrelJson::PartialFill(none, "{}"), Platform::ArgumentNullException);
}

TEST(UnsafeConverterTest, TheTypeTagChoosesOnlyARegisteredDerivedRecord) {
    auto holder = Read<Holder>(R"({"shape":{"__type":{"n":"ConverterTestRecords.Circle"},"radius":2}})");
    auto* circle = dynamic_cast<Circle*>(holder.shape.get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->radius, 2);
    // Any case; under the field's own name as well as the alias.
    holder = Read<Holder>(R"({"shape":{"__type":{"Name":"converterTESTrecords.circle"}}})");
    EXPECT_NE(dynamic_cast<Circle*>(holder.shape.get()), nullptr);

    // A registered type that is no shape and an unknown name leave the declared type; a module
    // name does not matter, the registry stands for every module.
    struct TagCase {
        const char* tag;
        const std::type_info& type;
    };
    const TagCase tags[] = {
        {R"({"n":"ConverterTestRecords.Stranger"})", typeid(Shape)},
        {R"({"n":"System.Diagnostics.Process"})", typeid(Shape)},
        {R"({"n":"ConverterTestRecords.Circle","a":"Other.Module"})", typeid(Circle)},
    };
    for (const TagCase& c : tags) {
        // The label shows that the rest of the object is still read when the tag is not followed.
        // harm belongs to Stranger alone and must stay without effect.
        holder = Read<Holder>(std::string(R"({"shape":{"__type":)") + c.tag + R"(,"label":"x","harm":1}})");
        ASSERT_NE(holder.shape, nullptr) << c.tag;
        EXPECT_EQ(holder.shape->label, "x");
        const Shape& shape = *holder.shape;
        // typeid gets a reference to the object, not the pointer, because only then does it give
        // the type the object really has.
        EXPECT_EQ(typeid(shape), c.type) << c.tag;
    }
    // A base named where the derived type is declared is no narrower: ignored.
    const auto narrowed = Read<std::shared_ptr<Circle>>(R"({"__type":{"n":"ConverterTestRecords.Shape"}})");
    ASSERT_NE(narrowed, nullptr);
    const Shape& read = *narrowed;
    EXPECT_EQ(typeid(read), typeid(Circle));

    // A tag without a name empties the record.
    EXPECT_EQ(Read<std::shared_ptr<Shape>>(R"({"__type":{},"label":"x"})"), nullptr);
    EXPECT_EQ(Read<std::shared_ptr<Shape>>(R"({"__type":5})"), nullptr);

    // The elements cover three outcomes: a tag gives the named type, an empty object the declared
    // one, and null stays null without shortening the list.
    holder = Read<Holder>(R"({"shapes":[{"__type":{"n":"ConverterTestRecords.Circle"}},{},null]})");
    ASSERT_EQ(holder.shapes.size(), 3u);
    EXPECT_NE(dynamic_cast<Circle*>(holder.shapes[0].get()), nullptr);
    const Shape& second = *holder.shapes[1];
    EXPECT_EQ(typeid(second), typeid(Shape));
    EXPECT_EQ(holder.shapes[2], nullptr);
}

TEST(UnsafeConverterTest, ATypeTagNamingAnotherShapeThanTheOneThereMakesANewOne) {
    Holder holder;
    holder.shape = std::make_shared<Circle>();
    // The Circle in place can't serve as a Square, so the pointer gets a new object. Without a tag
    // the Circle would have been filled, as in the test of PartialFill.
    OstrelJson::PartialFill(holder, R"({"shape":{"__type":{"n":"ConverterTestRecords.Square"},"side":3}})");
    auto* square = dynamic_cast<Square*>(holder.shape.get());
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->side, 3);
}

TEST(UnsafeConverterTest, AnUndescribedDerivedRecordIsAnError) {
    Holder holder;
    holder.shape = std::make_shared<Undescribed>();
    // Shape is described, but the object's own type is not. That raises instead of falling back to
    // the base, which would drop whatever the derived type adds.
    EXPECT_THROW(OstrelJson::Serialize(holder), JsonException);
    EXPECT_THROW(OstrelJson::PartialFill(holder.shape, "{}"), JsonException);
}

TEST(UnsafeConverterTest, WrittenRecordsReadBackAsTheirTypes) {
    Holder holder;
    holder.shape = std::make_shared<Circle>();
    // The pointer is stored as one to Shape, so the untyped member holds a base pointer to a
    // Circle.
    holder.anything = std::shared_ptr<Shape>(std::make_shared<Circle>());
    const Holder back = Read<Holder>(OstrelJson::Serialize(holder));
    EXPECT_NE(dynamic_cast<Circle*>(back.shape.get()), nullptr);
    // The untyped place holds what the text is: an object.
    EXPECT_NE(back.anything.TryGet<Velmo::Ostrel::Tools::JsonDictionary>(), nullptr);
}

TEST(UnsafeConverterTest, UntypedAndJsonMembers) {
    auto holder = Read<Holder>(R"({"anything":5,"raw":[1,{"a":2}]})");
    // Whole numbers arrive in an untyped place as 64-bit integers; asking for an int here would
    // find nothing.
    EXPECT_EQ(*holder.anything.TryGet<std::int64_t>(), 5);
    EXPECT_EQ(holder.raw, Array({Int(1), Object({{"a", Int(2)}})}));
    for (const auto& [json, type] : std::vector<std::pair<std::string, const std::type_info*>>{
             {"True", &typeid(bool)}, {"1.5", &typeid(double)}, {"\"t\"", &typeid(std::string)},
             {"[1]", &typeid(Velmo::Ostrel::Tools::JsonArray)}, {"{}", &typeid(Velmo::Ostrel::Tools::JsonDictionary)}}) {
        // A new Holder is read each time, so the member starts empty and the type comes from the
        // text alone.
        holder = Read<Holder>(R"({"anything":)" + json + "}");
        EXPECT_EQ(holder.anything.Type(), *type) << json;
    }
    // An object read into a value already there fills it as its own type.
    Holder filled;
    filled.anything = Point{1, 1};
    // The Point is filled rather than replaced by a dictionary, which is why y keeps its 1.
    OstrelJson::PartialFill(filled, R"({"anything":{"x":4}})");
    ASSERT_NE(filled.anything.TryGet<Point>(), nullptr);
    EXPECT_EQ(filled.anything.TryGet<Point>()->x, 4);
    EXPECT_EQ(filled.anything.TryGet<Point>()->y, 1);
    // An array has no members to fill a Point with, so it takes the place of the value.
    OstrelJson::PartialFill(filled, R"({"anything":[2]})");
    EXPECT_NE(filled.anything.TryGet<Velmo::Ostrel::Tools::JsonArray>(), nullptr);
}

TEST(UnsafeConverterTest, CustomConstructionPassesTheNamedMembers) {
    const auto ticket = Read<std::shared_ptr<Ticket>>(R"({"_code":"AB","_day":"20240131","_seats":3,"_extra":[1]})");
    ASSERT_NE(ticket, nullptr);
    EXPECT_TRUE(ticket->MadeByConstructor());
    EXPECT_EQ(ticket->Code(), "AB");
    // The date format marked on _day applies to constructor arguments too, not only to members
    // that are set later.
    EXPECT_EQ(ticket->Day().Ticks(), Platform::DateTime(2024, 1, 31).Ticks());
    EXPECT_EQ(ticket->Seats(), 3);  // set after the constructor
    ASSERT_NE(ticket->Extra().TryGet<Velmo::Ostrel::Tools::JsonArray>(), nullptr);
    // Neither constructor argument is in the text, yet the constructor still runs, with empty
    // values in their place.
    const auto partial = Read<std::shared_ptr<Ticket>>(R"({"_seats":1})");
    EXPECT_EQ(partial->Code(), "");  // not in the text: an empty argument
    EXPECT_EQ(partial->Seats(), 1);
}

TEST(UnsafeConverterTest, ClassesWithoutAParameterlessConstructorReadAsNone) {
    // The result is null, not an exception, even though the text is a proper object.
    EXPECT_EQ(Read<std::shared_ptr<NoDefault>>(R"({"value":1})"), nullptr);
}

TEST(UnsafeConverterTest, StaticMembersAreSetAndConstantsRefuse) {
    EXPECT_EQ(Read<WithConstant>(R"({"own":2,"Shared":7})").own, 2);
    // The value was read through a temporary record, but the static belongs to the class and keeps
    // the 7.
    EXPECT_EQ(WithConstant::Shared, 7);
    // Naming a constant raises, while a name the record does not know is skipped.
    EXPECT_THROW(Read<WithConstant>(R"({"Limit":4})"), JsonException);
}

TEST(UnsafeConverterTest, Collections) {
    // Elements are converted one by one by the rules for a single int: "2" is parsed, 3.5 rounds
    // to the even 4, and null becomes 0 without being dropped.
    EXPECT_EQ(Read<std::vector<int>>("[1,\"2\",3.5,null]"), (std::vector<int>{1, 2, 4, 0}));
    EXPECT_EQ(Read<std::vector<int>>("{\"a\":1}"), std::vector<int>{});
    // The 5 is no array and gives an empty inner list, so the outer list keeps its three elements.
    EXPECT_EQ(Read<std::vector<std::vector<int>>>("[[1],[2,3],5]"), (std::vector<std::vector<int>>{{1}, {2, 3}, {}}));
    EXPECT_EQ(Read<std::set<int>>("[3,1,3]"), (std::set<int>{1, 3}));
    std::stack<int> stack = Read<std::stack<int>>("[1,2,3]");
    // Elements are pushed in the order of the text. The serializer writes a stack from the top, so
    // the two directions use opposite orders.
    EXPECT_EQ(stack.top(), 3);  // the last element on top
    std::queue<int> queue = Read<std::queue<int>>("[1,2,3]");
    EXPECT_EQ(queue.front(), 1);
    EXPECT_EQ(Read<std::vector<bool>>("[True,0,\"true\"]"), (std::vector<bool>{true, false, true}));
    const auto tuple = Read<std::tuple<int, std::string, double>>("[1,\"a\"]");
    EXPECT_EQ(tuple, (std::tuple<int, std::string, double>{1, "a", 0.0}));  // missing items are defaults
    // Surplus items are ignored: the 6 is dropped, and a missing item would have become its
    // default.
    EXPECT_EQ((Read<std::pair<int, int>>("[4,5,6]")), (std::pair<int, int>{4, 5}));
    EXPECT_EQ((Read<std::unordered_map<std::string, Point>>(R"({"p":{"x":1}})").at("p").x), 1);
    // As in writing, a map needs text keys; the "1" is not converted to an int.
    EXPECT_THROW((Read<std::map<int, int>>("{\"1\":2}")), JsonException);
}

TEST(UnsafeConverterTest, EngineValues) {
    // Too many components give the zero vector, not the first two. Fewer are accepted in some
    // cases: a Vector3 takes two and a Vector4 three with zero for the last, while a Rect needs
    // all four.
    EXPECT_EQ(Read<Platform::Vector2>("[1,2,3]"), (Platform::Vector2{0, 0}));
    EXPECT_EQ(Read<Platform::Vector2>("[1,\"2\"]"), (Platform::Vector2{1, 2}));
    EXPECT_EQ(Read<Platform::Vector3>("[1,2]"), (Platform::Vector3{1, 2, 0}));
    EXPECT_EQ(Read<Platform::Vector4>("[1,2,3]"), (Platform::Vector4{1, 2, 3, 0}));
    EXPECT_EQ(Read<Platform::Vector4>("[1]"), (Platform::Vector4{}));
    EXPECT_EQ(Read<Platform::Rect>("[1,2,3,4]"), (Platform::Rect{1, 2, 3, 4}));
    EXPECT_EQ(Read<Platform::Rect>("[1,2]"), (Platform::Rect{}));
    // The fraction is cut off here, so 1.5 gives 1; a plain int read from 1.5 would round to 2.
    EXPECT_EQ(Read<Platform::Vector2Int>("[1.5,2]"), (Platform::Vector2Int{1, 2}));
    EXPECT_EQ(Read<Platform::Vector3Int>("[1,2]"), (Platform::Vector3Int{1, 2, 0}));
    // The number of elements chooses the meaning: four are the components, three are Euler angles,
    // and two give the identity rotation.
    EXPECT_EQ(Read<Platform::Quaternion>("[1,2]"), Platform::Quaternion::Identity());
    EXPECT_EQ(Read<Platform::Quaternion>("[0,0.6,0,0.8]"), (Platform::Quaternion{0, 0.6f, 0, 0.8f}));
    EXPECT_EQ(Read<Platform::Quaternion>("[0,90,0]"), Platform::Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(Read<Platform::Color>("\"FF0000FF\""), (Platform::Color{1, 0, 0, 1}));  // through the retry with "#"
    EXPECT_EQ(Read<Platform::Color>("\"#00FF00\""), (Platform::Color{0, 1, 0, 1}));
    EXPECT_EQ(Read<Platform::Color>("\"blue\""), (Platform::Color{0, 0, 1, 1}));
    // Text that is no colour even with the "#" added gives zero in every channel, alpha included.
    EXPECT_EQ(Read<Platform::Color>("\"nonsense\""), (Platform::Color{0, 0, 0, 0}));
    EXPECT_EQ(Read<Platform::Version>("\"1.2.3\""), *Platform::Version::TryParse("1.2.3"));
    EXPECT_EQ(Read<Platform::Version>("\"1\""), Platform::Version(0, 0));
    // A type is read from its name, in any case, as a pointer to the registry's descriptor; an
    // unknown name gives null.
    EXPECT_EQ(Read<const Velmo::Ostrel::Tools::RecordType*>("\"converterTestRecords.point\"")->FullName(),
              "ConverterTestRecords.Point");
    EXPECT_EQ(Read<const Velmo::Ostrel::Tools::RecordType*>("\"std.string\""), nullptr);
}

TEST(UnsafeConverterTest, DatesReadTheirFormatOrTheir64BitForm) {
    const Platform::DateTime jan31(2024, 1, 31, 0, 0, 0, 0, Platform::DateTimeKind::Utc);
    // The number carries the kind as well as the ticks, so both must survive the trip.
    const auto read = Read<Platform::DateTime>("\"" + std::to_string(jan31.ToBinary()) + "\"");
    EXPECT_EQ(read.Ticks(), jan31.Ticks());
    EXPECT_EQ(read.Kind(), Platform::DateTimeKind::Utc);
    // Ticks past the last date: the minimum date.
    EXPECT_EQ(Read<Platform::DateTime>("\"4611686018427387903\"").Ticks(), 0);
    EXPECT_EQ(Read<std::shared_ptr<Ticket>>(R"({"_day":"20240131"})")->Day().Ticks(), Platform::DateTime(2024, 1, 31).Ticks());
    // The format has to match exactly: the same day with dashes gives the minimum date, with no
    // exception.
    EXPECT_EQ(Read<std::shared_ptr<Ticket>>(R"({"_day":"2024-01-31"})")->Day().Ticks(), 0);
}

TEST(UnsafeConverterTest, ConvertToTakesAnyValue) {
    EXPECT_EQ(OstrelJson::ConvertTo<int>(std::int64_t{5}), 5);
    EXPECT_EQ(OstrelJson::ConvertTo<int>(std::string("12")), 12);
    // The value inside the AnyValue is what gets converted, not the wrapper.
    EXPECT_EQ(OstrelJson::ConvertTo<int>(AnyValue(std::int64_t{7})), 7);
    EXPECT_EQ(OstrelJson::ConvertTo<float>(AnyValue(2.5)), 2.5f);
    EXPECT_EQ(OstrelJson::ConvertTo<std::string>(AnyValue(std::string("t"))), "t");  // the same type: as it is
    EXPECT_EQ(OstrelJson::ConvertTo<std::string>(std::string("t")), "t");
    EXPECT_EQ(OstrelJson::ConvertTo<std::string>(5), "5");
    // A record becomes its JSON text, with the alias as the name of y.
    EXPECT_EQ(OstrelJson::ConvertTo<std::string>(Point{1, 2}), R"({"x":1,"why":2})");
    EXPECT_EQ(OstrelJson::ConvertTo<Point>(Object({{"x", Int(3)}})).x, 3);
    // A map with text keys is read like a JSON object, so its entries fill members of the same
    // name; x is absent and keeps its default.
    EXPECT_EQ(OstrelJson::ConvertTo<Point>(std::map<std::string, int>{{"y", 4}}).y, 4);
    const Point same{5, 6};
    EXPECT_EQ(OstrelJson::ConvertTo<Point>(same).y, 6);
}

TEST(UnsafeConverterTest, ConvertToOfNoValueRaisesAnArgumentError) {
    EXPECT_THROW(OstrelJson::ConvertTo<int>(AnyValue()), Platform::ArgumentNullException);
    // An empty pointer counts as no value, although the serializer writes the same pointer as
    // null.
    EXPECT_THROW(OstrelJson::ConvertTo<std::string>(std::shared_ptr<Shape>()), Platform::ArgumentNullException);
    // The cast gives the null a type, so that the template treats it as text that is missing.
    EXPECT_THROW(OstrelJson::ConvertTo<int>(static_cast<const char*>(nullptr)), Platform::ArgumentNullException);
}

TEST(UnsafeConverterTest, NestingDeeperThan60LevelsRaises) {
    // The empty object is the first level and the loop adds 59, which makes exactly 60. One more
    // object around it goes past the limit, so the tree is checked on both sides of it.
    JsonObject tree = Object({});
    for (int level = 1; level < 60; ++level) tree = Object({{"next", tree}});
    EXPECT_NO_THROW(OstrelJson::ConvertTo<std::shared_ptr<Chain>>(tree));
    EXPECT_THROW(OstrelJson::ConvertTo<std::shared_ptr<Chain>>(Object({{"next", tree}})), JsonException);
}

}  // namespace
