/*
 * Builds small mixers and checks how their groups are addressed, refused and outlived. A group's
 * path starts at the master group, as in Master/Sfx/Ui, and a search compares whole names from the
 * end of that path. A group does not keep its mixer alive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/object/Exceptions.h"
#include "support/PlatformTest.h"

namespace AudioTests {
namespace {

using Platform::AudioMixer;

class AudioMixerTest : public Testing::PlatformTest {};

std::vector<std::string> PathsFound(const AudioMixer& mixer, const std::string& subPath) {
    std::vector<std::string> paths;
    for (const auto& group : mixer.FindMatchingGroups(subPath)) paths.push_back(group->Path());
    return paths;
}

TEST_F(AudioMixerTest, GroupsAreFoundByTheirPathOrItsLastParts) {
    auto mixer = AudioMixer::Create("Game");
    auto sfx = mixer->AddGroup("Sfx");
    mixer->AddGroup("Ui", sfx);
    mixer->AddGroup("Music");
    mixer->AddGroup("Ui");
    struct Case {
        std::string subPath;
        std::vector<std::string> found;
    };
    // Ui exists under Sfx and under the master, so it finds both, in this order; Sfx/Ui narrows
    // that to one. A trailing slash or an empty text finds nothing, not everything.
    const std::vector<Case> cases = {
        {"Master", {"Master"}},
        {"Sfx", {"Master/Sfx"}},
        {"Master/Sfx", {"Master/Sfx"}},
        {"Sfx/Ui", {"Master/Sfx/Ui"}},
        {"Ui", {"Master/Sfx/Ui", "Master/Ui"}},
        {"fx", {}},  // only whole names match
        {"Master/Music/", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(PathsFound(*mixer, c.subPath), c.found) << '"' << c.subPath << '"';
    EXPECT_EQ(sfx->GetAudioMixer(), mixer);
}

TEST_F(AudioMixerTest, BadGroupsAreRefused) {
    auto mixer = AudioMixer::Create("Game");
    auto other = AudioMixer::Create("Other");
    EXPECT_THROW(mixer->AddGroup(""), Platform::ArgumentException);
    EXPECT_THROW(mixer->AddGroup("A/B"), Platform::ArgumentException);
    EXPECT_THROW(mixer->AddGroup("Sfx", other->MasterGroup()), Platform::ArgumentException);
    // The refused Sfx with a parent from the other mixer must not have been added here either.
    EXPECT_EQ(PathsFound(*mixer, "Sfx").size(), 0u);
}

TEST_F(AudioMixerTest, AGroupOutlivingItsMixerHasNone) {
    auto mixer = AudioMixer::Create("Game");
    auto sfx = mixer->AddGroup("Sfx");
    mixer.reset();
    EXPECT_EQ(sfx->GetAudioMixer(), nullptr);
    EXPECT_EQ(sfx->Path(), "Master/Sfx");
}

}  // namespace
}  // namespace AudioTests
