/*
 * Exercises a container that keeps one value in PlayerPrefs, from its first load to its error
 * handling. The tests act through Value and SetValue and then look at the raw entry with
 * PlayerPrefs calls, so the stored form is checked apart from the container's own reading. A
 * container loads at its first read and then holds that value, which makes the order of
 * construction, reads and outside writes part of what is tested. SetValue and Value report
 * failures on the console, while Dump lets an encoder's exception through.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "../PersistentDataTestSupport.h"
#include "kivo/core/tools/persistentdata/PersistentRecord.h"
#include "kivo/core/tools/persistentdata/containers/PrefContainer.h"
#include "platform/storage/PlayerPrefs.h"

namespace {

using Kivo::Core::Tools::PersistentData::Containers::PrefContainer;
using Platform::PlayerPrefs;

// A small record for the paths that store JSON text. The defaulted equality is what lets EXPECT_EQ
// compare whole records.
struct Flags {
    int Count = 0;
    bool operator==(const Flags&) const = default;
};
KIVO_PERSISTENT_RECORD(Flags, Count)

class PrefContainerTest : public Testing::PersistentDataTest {};

TEST_F(PrefContainerTest, AFreshIntegerContainerReadsTheDefaultAndWritesNothing) {
    PrefContainer<int> container("My.Key-1", 5);
    EXPECT_EQ(container.Value(), 5);
    EXPECT_FALSE(PlayerPrefs::HasKey("My.Key-1"));
    // Reading a default yields no text: for an integer ValueString stays empty until a write has
    // encoded one.
    EXPECT_EQ(container.ValueString(), std::nullopt);
    EXPECT_EQ(container.Dump(), "5");
}

TEST_F(PrefContainerTest, AnIntegerLivesInTheIntegerEntryUnderTheKeyAsGiven) {
    PrefContainer<int> writer("My.Key-1", 5);
    writer.SetValue(7);
    EXPECT_EQ(PlayerPrefs::GetInt("My.Key-1", -1), 7);
    // The entry is typed: a text lookup of an integer entry gives the fallback.
    EXPECT_EQ(PlayerPrefs::GetString("My.Key-1", "not text"), "not text");
    // The key is used without lower-casing, so the lower-case spelling names another entry.
    EXPECT_FALSE(PlayerPrefs::HasKey("my.key-1"));
    PrefContainer<int> reader("My.Key-1", 5);
    EXPECT_EQ(reader.Value(), 7);
    EXPECT_EQ(reader.ValueString(), std::nullopt);
    // Loading 7 from the integer entry made no text, but this write runs the encoder, so
    // ValueString becomes "8".
    reader.SetValue(8);
    EXPECT_EQ(reader.ValueString(), "8");
}

TEST_F(PrefContainerTest, OtherTypesLiveInTextEntries) {
    // Five billion does not fit in 32 bits, so a 64-bit value cannot share the integer entry. Each
    // write reaches the store at once, as these temporary containers are gone by the end of their
    // line.
    PrefContainer<std::int64_t>("long", 0).SetValue(5'000'000'000);
    PrefContainer<bool>("on", false).SetValue(true);
    PrefContainer<bool>("off", true).SetValue(false);
    PrefContainer<std::string>("text", "").SetValue("a\nb");
    EXPECT_EQ(PlayerPrefs::GetString("long"), "5000000000");
    EXPECT_EQ(PlayerPrefs::GetInt("long", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("on"), "1");
    EXPECT_EQ(PlayerPrefs::GetString("off"), "0");
    EXPECT_EQ(PlayerPrefs::GetString("text"), "a\nb");
    EXPECT_EQ(PrefContainer<std::int64_t>("long", 0).Value(), 5'000'000'000);
}

TEST_F(PrefContainerTest, AnUnreadableEntryPinsTheDefaultWithOneErrorLine) {
    PlayerPrefs::SetString("flags", "{not json");
    PrefContainer<Flags> container("flags", Flags{4});
    EXPECT_EQ(container.Value(), Flags{4});
    PlayerPrefs::SetString("flags", R"({"Count": 9})");  // not seen: the container read once
    EXPECT_EQ(container.Value(), Flags{4});
    // ValueString keeps the text found at the first read, even though the entry has since been
    // replaced.
    EXPECT_EQ(container.ValueString(), "{not json");
    std::vector<std::string> errors = ConsoleLines("Failed to get Pref value");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("[Kivo] Failed to get Pref value for key 'flags' (PrefContainer->Get:")) << errors[0];
    // Falling back to the default does not write it over the entry, so the later outside text
    // survives.
    EXPECT_EQ(PlayerPrefs::GetString("flags"), R"({"Count": 9})");
}

TEST_F(PrefContainerTest, AWriteBeforeAnyReadMakesTheStoreUnneeded) {
    PlayerPrefs::SetString("flags", "{not json");
    PrefContainer<Flags> container("flags", Flags{});
    // This write counts as the load. The broken text is never decoded, so no error line appears
    // and the new record simply replaces it.
    container.SetValue(Flags{2});
    EXPECT_EQ(container.Value(), Flags{2});
    EXPECT_TRUE(ConsoleLines("Failed to get Pref value").empty());
    EXPECT_EQ(PlayerPrefs::GetString("flags"), "{\n  \"Count\": 2\n}");
}

TEST_F(PrefContainerTest, EveryWriteWritesTheEntryAgain) {
    PrefContainer<std::string> container("text", "");
    container.SetValue("same");
    // Removing the entry behind the container's back reveals whether the second, equal write is
    // skipped; if it were, the lookup below would give "gone".
    PlayerPrefs::DeleteKey("text");
    container.SetValue("same");
    EXPECT_EQ(PlayerPrefs::GetString("text", "gone"), "same");
}

TEST_F(PrefContainerTest, ASecondContainerSeesAWriteOnlyIfItHadNotLoaded) {
    PrefContainer<int> first("shared", 0);
    PrefContainer<int> loadedEarly("shared", 0);
    EXPECT_EQ(loadedEarly.Value(), 0);
    // Built before the write but not read until after it. It reads 3, which shows that loading
    // happens in Value and not in the constructor.
    PrefContainer<int> loadedLate("shared", 0);
    first.SetValue(3);
    EXPECT_EQ(loadedEarly.Value(), 0);
    EXPECT_EQ(loadedLate.Value(), 3);
}

TEST_F(PrefContainerTest, CallersCodersOnAnIntegerKeepTheIntegerEntry) {
    int decodes = 0;
    // If the decoder were used, the first read would give 1, the call count, instead of the stored
    // 6.
    PrefContainer<int> container(
        "coded", 1, [&decodes](const std::string&) { return ++decodes; },
        [](const int& value) { return "<" + std::to_string(value) + ">"; });
    PlayerPrefs::SetInt("coded", 6);
    EXPECT_EQ(container.Value(), 6);
    container.SetValue(7);
    EXPECT_EQ(PlayerPrefs::GetInt("coded"), 7);
    // The caller's encoder shapes only the text forms; the entry itself still holds the plain
    // integer 7.
    EXPECT_EQ(container.ValueString(), "<7>");
    EXPECT_EQ(container.Dump(), "<7>");
    EXPECT_EQ(decodes, 0);
}

TEST_F(PrefContainerTest, AFailingEncoderLogsTwiceAndChangesNothing) {
    // No decoder is given, and the encoder fails for 13 alone, so the write of 2 sets up a good
    // state first.
    PrefContainer<int> container("broken", 1, nullptr, [](const int& value) -> std::string {
        if (value == 13) throw std::runtime_error("unlucky");
        return std::to_string(value);
    });
    container.SetValue(2);
    EXPECT_NO_THROW(container.SetValue(13));
    // Encoding has to come before the held value and the entry change, otherwise one of them would
    // be 13 here.
    EXPECT_EQ(container.Value(), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("broken"), 2);
    std::vector<std::string> lines = ConsoleLines("unlucky");
    // Two lines carry the exception's message: one that names the key, and one that begins with
    // the message itself.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("[Kivo] Failed to serialize Pref value for key 'broken' (PrefContainer->Set:"))
        << lines[0];
    EXPECT_TRUE(lines[1].starts_with("unlucky (PrefContainer->Set:")) << lines[1];
}

TEST_F(PrefContainerTest, AFailingEncoderInDumpReachesTheCaller) {
    PrefContainer<int> container("broken", 1, nullptr,
                                 [](const int&) -> std::string { throw std::runtime_error("no text"); });
    // Unlike SetValue, Dump does not catch what the encoder throws, so its callers must expect
    // exceptions.
    EXPECT_THROW(container.Dump(), std::runtime_error);
}

}  // namespace
