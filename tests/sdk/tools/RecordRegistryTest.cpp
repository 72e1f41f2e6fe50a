/*
 * Checks how record types are described, found and used from several threads. Each record lists
 * its members in an OSTREL_JSON_RECORD body, and the tests reach those descriptions through
 * RecordRegistry directly or through OstrelJson. The last test mixes lookups, reads, writes and
 * first uses of new types in eight threads, then compares what both lookups return.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "sdk/tools/OstrelJson.h"
#include "sdk/tools/RecordRegistry.h"

namespace RegistryTestRecords {

using namespace Velmo::Ostrel::Tools;

struct Outer {
    struct Inner {
        int value = 0;

        OSTREL_JSON_RECORD(Inner) {
            // Lookups by name must match this text apart from case; the plus sign stands between
            // the outer and the nested type.
            record.Name("RegistryTestRecords.Outer+Inner");
            record.Field("value", &Inner::value);
        }
    };
};

class Mixed {
public:
    int open = 1;
    static inline int Shared = 2;

private:
    int _closed = 3;

    OSTREL_JSON_RECORD(Mixed) {
        record.Field("open", &Mixed::open);
        // The access mark decides which flags reach the member: Instance with NonPublic writes
        // _closed alone.
        record.Field("_closed", &Mixed::_closed, FieldAccess::Private);
        record.Static("Shared", &Mixed::Shared);
    }
};

// Known to the registry only from its first use, not from the start of the program.
template <int N>
struct Late {
    int n = N;

    OSTREL_JSON_RECORD(Late) { record.Field("n", &Late::n); }
};

}  // namespace RegistryTestRecords

namespace {

using namespace RegistryTestRecords;
using namespace Velmo::Ostrel::Tools;

TEST(RecordRegistryTest, FindsRecordsByTypeAndByNameIgnoringCase) {
    const RecordType* inner = RecordRegistry::FindByName("registrytestrecords.OUTER+inner");
    ASSERT_NE(inner, nullptr);
    // Addresses are compared because a type has a single descriptor, whichever way it is looked
    // up.
    EXPECT_EQ(inner, RecordRegistry::Find(typeid(Outer::Inner)));
    EXPECT_EQ(inner, &RecordTypeOf<Outer::Inner>());
    EXPECT_EQ(RecordRegistry::FindByName("RegistryTestRecords.Mixed")->FullName(), "RegistryTestRecords.Mixed");
    EXPECT_EQ(RecordRegistry::FindByName("RegistryTestRecords.Nothing"), nullptr);
}

TEST(RecordRegistryTest, BindingFlagsChooseTheMembers) {
    struct Case {
        int flags;
        const char* json;
    };
    const Case cases[] = {
        {BindingFlags::All, R"({"open":1,"_closed":3,"Shared":2})"},
        {BindingFlags::Instance | BindingFlags::Public, R"({"open":1})"},
        {BindingFlags::Instance | BindingFlags::NonPublic, R"({"_closed":3})"},
        {BindingFlags::Static | BindingFlags::Public, R"({"Shared":2})"},
        {BindingFlags::Public, "{}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OstrelJson::Serialize(Mixed{}, c.flags), c.json) << c.flags;
        const Mixed read = OstrelJson::Deserialize<Mixed>(R"({"open":5,"_closed":6})", c.flags);
        // Both flags are needed: with Public alone, open keeps its initial 1 although the text
        // says 5. The text leaves Shared out, so the static still holds 2 for the next case.
        EXPECT_EQ(read.open, (c.flags & BindingFlags::Instance) && (c.flags & BindingFlags::Public) ? 5 : 1) << c.flags;
    }
}

TEST(RecordRegistryTest, ThreadsReadAndWriteAtOnceWhileTypesRegister) {
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // The index is copied because the loop changes it; failures is shared by reference and
        // outlives the threads, which are joined below.
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 200; ++i) {
                const auto inner = OstrelJson::Deserialize<std::shared_ptr<Outer::Inner>>(
                    "{\"value\":" + std::to_string(i) + "}");
                if (!inner || inner->value != i) ++failures;
                if (RecordRegistry::FindByName("RegistryTestRecords.Mixed") == nullptr) ++failures;
                if (OstrelJson::Serialize(OstrelJson::Deserialize(R"({"a":[1,2.5,"x"]})")) != R"({"a":[1,2.5,"x"]})")
                    ++failures;
            }
            // Two threads make the same late type at once: one descriptor wins for both.
            const std::string late = t % 2 == 0 ? OstrelJson::Serialize(Late<1>{}) : OstrelJson::Serialize(Late<2>{});
            if (late != (t % 2 == 0 ? R"({"n":1})" : R"({"n":2})")) ++failures;
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(failures.load(), 0);
    // After the race, both lookups must still give the same descriptor.
    EXPECT_EQ(&RecordTypeOf<Late<1>>(), RecordRegistry::Find(typeid(Late<1>)));
}

}  // namespace
