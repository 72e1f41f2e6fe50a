#include <gtest/gtest.h>

#include <string>

#include "sdk/tools/OstrelJson.h"

namespace {

using Velmo::Ostrel::Tools::OstrelJson;

struct FilterCase {
    std::string input;
    std::string output;
};

TEST(PrettifierTest, IndentsWithTabsOutsideStrings) {
    const FilterCase cases[] = {
        {R"({"a":[1,2],"b":"x,y"})", "{\n\t\"a\": [\n\t\t1,\n\t\t2\n\t],\n\t\"b\": \"x,y\"\n}"},
        {"{}", "{\n\t\n}"},
        {"[{}]", "[\n\t{\n\t\t\n\t}\n]"},
        // An escaped quote does not end the string; an escaped backslash before a quote does not hide it.
        {R"({"a":"q\"{,:"})", "{\n\t\"a\": \"q\\\"{,:\"\n}"},
        {R"(["a\\",1])", "[\n\t\"a\\\\\",\n\t1\n]"},
        {R"("\\\"[")", R"("\\\"[")"},
        // White space is copied; closing more than was opened goes below the first level without tabs.
        {"[ 1 ]", "[\n\t 1 \n]"},
        {"]]", "\n]\n]"},
        {"", ""},
    };
    for (const FilterCase& c : cases) EXPECT_EQ(OstrelJson::Prettify(c.input), c.output) << c.input;
}

TEST(UglifierTest, StripsBlanksTabsAndLineFeedsOutsideStrings) {
    const FilterCase cases[] = {
        {R"({ "a b" : 1 , "c" : [ 2 ] })", R"({"a b":1,"c":[2]})"},
        {"{\r\n\t\"a\":\t1}", "{\r\"a\":1}"},  // carriage returns stay
        {"[\"tab\tand\nline\"]", "[\"tab\tand\nline\"]"},
        // The blanks after an escaped quote are still inside the string.
        {R"({"a" : "x\"  y  z" , "b" : 1})", R"({"a":"x\"  y  z","b":1})"},
        {R"(["x\\"  ,  "y"])", R"(["x\\","y"])"},
        {"", ""},
    };
    for (const FilterCase& c : cases) EXPECT_EQ(OstrelJson::Uglify(c.input), c.output) << c.input;
}

TEST(UglifierTest, UndoesPrettify) {
    for (const char* compact : {R"({"a":[1,{"b":"c \" d"}],"e":"\\","f":{}})", R"(["  ",[],"\t"])"})
        EXPECT_EQ(OstrelJson::Uglify(OstrelJson::Prettify(compact)), compact);
}

}  // namespace
