/*
 * Tests the menu's play button: which text it shows, what a click starts, and how its number
 * change, crown and pulse run over time. Stored level and arena state are seeded before
 * Initialize, which reads them to set the text and the click action; then a test presses the
 * button or steps frames of 0.05 s. Results are observed from outside: log lines for a started
 * arena or a failed load, audio timeline entries for sounds, and added particle systems for
 * bursts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/LogFileLines.h"
#include "game/config/AudioLibrary.h"
#include "game/config/GameConfig.h"
#include "game/ingame/session/LevelOperations.h"
#include "game/ingame/session/SessionTest.h"
#include "game/main/Game.h"
#include "game/meta/eliterounds/EliteRoundsState.h"
#include "game/meta/mushroom/MushroomEventPlayButtonDoubleIndicator.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/PlayButtonComponent.h"
#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/audiosystem/data/SfxAudioClipData.h"
#include "kivo/systems/localization/LocalizationAdmin.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioTimeline.h"
#include "platform/object/Exceptions.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace GameTests {
namespace {

using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::InGame::Session::LevelOperations;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::UI::Common::PlayButtonComponent;

// The name goes to the clip and not to the data object, because Started compares the clip names in
// the audio timeline.
std::shared_ptr<Kivo::Systems::AudioSystem::Data::SfxAudioClipData> Sound(const std::string& name) {
    auto sfx = std::make_shared<Kivo::Systems::AudioSystem::Data::SfxAudioClipData>();
    sfx->SoundVariations_ = {Platform::AudioClip::Create(name, std::vector<float>(10, 0.0f), 1, 100)};
    return sfx;
}

// Counts over the whole timeline so far, not since the last call, so a test needs a clip name that
// nothing else plays.
int Started(const std::string& clip) {
    int started = 0;
    for (const auto& entry : Platform::AudioTimeline::Entries())
        if (entry.kind == Platform::AudioTimeline::Kind::Started && entry.clip == clip) ++started;
    return started;
}

// The object named name below root, inactive ones included.
Platform::Transform* Find(Platform::Transform* root, const std::string& name) {
    // Depth first, with root itself included. The first match wins where names repeat, and null
    // means there is none.
    if (root->GetGameObject()->Name() == name) return root;
    for (Platform::Transform* child : root->Children())
        if (Platform::Transform* found = Find(child, name)) return found;
    return nullptr;
}

// The contrast of two opaque colours as screens show them (1 to 21; text reads well from 4.5 on).
double Contrast(const Platform::Color& a, const Platform::Color& b) {
    // Alpha is ignored, so blend see-through colours with Over first. The order of the two colours
    // does not matter, as the larger luminance goes on top of the fraction: black and white give
    // 1.05 / 0.05 = 21, equal colours 1.
    const auto luminance = [](const Platform::Color& c) {
        const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What shows through at an object: its image's colour blended over the backdrop, or the backdrop.
Platform::Color Over(Platform::Transform* object, const Platform::Color& backdrop) {
    const auto* image = object->GetGameObject()->GetComponent<Platform::UI::Image>();
    if (!image) return backdrop;
    const Platform::Color& top = image->GetColor();
    // The image counts by its alpha and the backdrop by the rest: a channel of 1 at alpha 0.25
    // over 0.4 gives 0.25 + 0.3 = 0.55. The result is opaque, so it can go to Contrast or serve as
    // the next backdrop.
    const auto mix = [&](float over, float under) { return over * top.a + under * (1 - top.a); };
    return {mix(top.r, backdrop.r), mix(top.g, backdrop.g), mix(top.b, backdrop.b), 1};
}

// A particle system under the effect, so that its Play shows.
Platform::ParticleSystem* Observed(PlayButtonComponent::UIParticle* effect) {
    auto* system = effect->GetGameObject()->AddComponent<Platform::ParticleSystem>();
    // Stopped first, so that a later IsPlaying is the effect's doing. RefreshParticles then makes
    // the effect take in this system, which was added after it was built.
    system->Stop();
    effect->RefreshParticles();
    return system;
}

// The game started to its menu; each test builds its own play button of the default look on the
// UI system's canvas, after seeding the stored level and arena state.
class PlayButtonComponentTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
        UIAdmin::Clear();
    }

    // Call it before Initialize or GetLevelText, which read this state. The round index counts
    // from 0, so 2 is shown as "Round 3".
    void SeedArena(bool active, int roundIndex) {
        ZuvodoRazidav::Meta::EliteRounds::EliteRoundsState arena;
        arena.IsActive = active;
        // A round of a bundle level: with no content server its load fails, as a normal level's does.
        arena.LevelQueue = {"level12"};
        Data().EliteRoundsState.SetValue(arena);
        Data().EliteRoundsLevelIndex.SetValue(roundIndex);
    }

    // Leaves the button uninitialized, for tests that look at it as built or take a part away.
    static PlayButtonComponent* MakeButton() {
        auto* button = ZuvodoRazidav::UI::Common::TemplateParts::Button(
            *UIAdmin::Canvas()->GetGameObject(), "PlayButton", {0.5f, 0.5f}, {640, 220}, {0, 0}, {0.3f, 0.7f, 0.3f, 1}, "", 90);
        return PlayButtonComponent::BuildTemplate(*button);
    }
    static PlayButtonComponent* MakeInitializedButton() {
        PlayButtonComponent* play = MakeButton();
        play->Initialize();
        return play;
    }
    static Platform::Transform* Crown(PlayButtonComponent* play) {
        return Find(play->GetTransform(), "Crown");
    }
    void Tick(int frames = 1) { RunFrames(frames, 0.05); }
    // The log's lines holding part, after a frame.
    std::size_t Count(std::string_view part) {
        // Each call runs frames, so game time moves on while the log is read.
        return LogFileLines(part, [this] { Tick(); }).size();
    }
};

TEST_F(PlayButtonComponentTest, TheStoredArenaStateChoosesTheTextAndTheClickActionOnce) {
    struct Case {
        const char* name;
        bool arenaActive;
        int roundIndex;
        int currentLevel;
        const char* text;
        bool startsArena;
    };
    // No content server runs, so every load the button starts ends without its level. The order
    // ends before index 12.
    constexpr std::string_view NoLevel = "Could not load LevelData for level: ";
    // The level is an index from 0, so 3 reads "Level 4". Index 12 lies past the order: with the
    // arena idle a click starts the arena, though the text still says "Level 13"; with the arena
    // running, the click loads its round instead.
    const Case cases[] = {
        {"a level of the order", false, 0, 3, "Level 4", false},
        {"arena round 3", true, 2, 4, "Round 3", false},
        {"every level finished", false, 0, 12, "Level 13", true},
        {"arena running past the end", true, 0, 12, "Round 1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeedArena(c.arenaActive, c.roundIndex);
        Data().CurrentLevel.SetValue(c.currentLevel);
        PlayButtonComponent* play = MakeInitializedButton();
        EXPECT_EQ(play->Text(), c.text);

        // The action was chosen at Initialize: a later change of the arena state does not move it.
        SeedArena(!c.arenaActive, c.roundIndex);
        // The log keeps the lines of earlier cases, so only growth counts. Both lines are checked
        // in each case, as exactly one of them may grow.
        const std::size_t startsBefore = Count("EliteRoundsEvent->StartEliteRounds");
        const std::size_t loadsBefore = Count(NoLevel);
        play->Button()->Press();
        Tick(40);
        // Waits for the load to end, but for at most 400 frames, 20 s of game time, so that a
        // hanging load cannot block the test.
        for (int i = 0; i < 400 && LevelOperations::IsLoadingLevel(); ++i) Tick();
        EXPECT_EQ(Count(NoLevel) > loadsBefore, !c.startsArena);
        EXPECT_EQ(Count("EliteRoundsEvent->StartEliteRounds") > startsBefore, c.startsArena);
        UIAdmin::Clear();
        Platform::Destroy(play->GetGameObject());
        Tick();
    }
}

TEST_F(PlayButtonComponentTest, TheLevelTextCarriesTheOffset) {
    struct Case {
        bool arenaActive;
        int roundIndex;
        int currentLevel;
        int offset;
        const char* text;
    };
    // The number is the index plus 1 plus the offset: 12 + 1 - 1 = 12, and for the arena 2 + 1 - 1
    // = 2. While the arena is active, the stored level plays no part in the text.
    const Case cases[] = {
        {false, 0, 12, -1, "Level 12"},  // level 12 just finished: the old number until the change
        {false, 0, 12, 0, "Level 13"},
        {true, 2, 12, 0, "Round 3"},
        {true, 2, 12, -1, "Round 2"},
    };
    for (const Case& c : cases) {
        SeedArena(c.arenaActive, c.roundIndex);
        Data().CurrentLevel.SetValue(c.currentLevel);
        EXPECT_EQ(PlayButtonComponent::GetLevelText(c.offset), c.text) << c.currentLevel << " " << c.offset;
    }
}

TEST_F(PlayButtonComponentTest, ALanguageChangeRewritesTheTextUntilTheButtonIsDestroyed) {
    Data().CurrentLevel.SetValue(5);
    PlayButtonComponent* play = MakeInitializedButton();
    PlayButtonComponent* gone = MakeInitializedButton();
    // Fetched before the destruction, which removes the play button component only. Its object and
    // text stay, and can show whether the old listener still writes.
    auto* goneText = gone->GetGameObject()->GetComponent<Kivo::Core::Tools::CompositeRichText>();
    Platform::Destroy(gone);
    Tick();
    Kivo::Systems::Localization::LocalizationAdmin::SetLanguage(Platform::SystemLanguage::Turkish);
    EXPECT_EQ(play->Text(), "Seviye 6");
    EXPECT_EQ(goneText->GetText(), "Level 6") << "the destroyed button no longer listens";
}

TEST_F(PlayButtonComponentTest, TheMushroomMarkStaysHiddenWhileTheEventDoesNotRun) {
    PlayButtonComponent* play = MakeButton();
    Platform::Transform* mark = Find(play->GetTransform(), "MushroomDoubleIndicator");
    ASSERT_NE(mark, nullptr);
    // Shown as built, so the hidden state below is the work of Initialize.
    EXPECT_TRUE(mark->GetGameObject()->ActiveSelf());
    play->Initialize();
    EXPECT_FALSE(mark->GetGameObject()->ActiveSelf());
}

// The mark's "x2" sits over the button's own text, so it needs a backdrop of its own to read.
TEST_F(PlayButtonComponentTest, TheMushroomMarksX2ReadsClearlyOverTheButton) {
    PlayButtonComponent* play = MakeButton();
    Platform::Transform* x2 = Find(play->GetTransform(), "Double");
    ASSERT_NE(x2, nullptr);
    const auto* label = x2->GetChild(0)->GetGameObject()->GetComponent<Platform::UI::Text>();
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->GetText(), "x2");
    // Built up in drawing order: the button's colour over black, then the mark's own backdrop over
    // that. The label's colour is compared with the result.
    const Platform::Color button = Over(play->GetTransform(), {0, 0, 0, 1});
    EXPECT_GE(Contrast(label->GetColor(), Over(x2, button)), 4.5);
}

TEST_F(PlayButtonComponentTest, TheNumberChangeShowsTheBurstAndTheTextAfterTheirDelays) {
    Game::Config()->AudioLibrary_->HintButtonHit_ = nullptr;
    PlayButtonComponent* play = MakeInitializedButton();
    play->SetPlayButtonTextParticleDelay(0.1f);
    play->SetPlayButtonTextChangeDelay(0.3f);
    play->SetButtonSfx(Sound("number"));
    Platform::ParticleSystem* burst = Observed(Find(play->GetTransform(), "NumberChangeParticle")
                                                   ->GetGameObject()->GetComponent<PlayButtonComponent::UIParticle>());
    auto* animation = play->GetGameObject()->GetComponent<Platform::Animation>();

    // Both delays count from the start of the animation. After one frame, at 0.05 s, the burst
    // still waits; after three, at 0.15 s, it plays; after seven, at 0.35 s, the text has changed
    // too. Run one after the other, the delays would end only at 0.4 s.
    Platform::Task<> change = play->PlayButtonAnimation("Level 2");
    EXPECT_TRUE(animation->IsPlaying());
    Tick();
    EXPECT_FALSE(burst->IsPlaying());
    Tick(2);
    EXPECT_TRUE(burst->IsPlaying());
    EXPECT_EQ(play->Text(), "Level 1");
    EXPECT_EQ(Started("number"), 0);
    Tick(4);
    EXPECT_TRUE(change.IsCompleted());
    EXPECT_EQ(play->Text(), "Level 2");
    EXPECT_EQ(Started("number"), 1);
}

TEST_F(PlayButtonComponentTest, DestroyingTheButtonCancelsTheNumberChange) {
    PlayButtonComponent* play = MakeInitializedButton();
    play->SetPlayButtonTextParticleDelay(0.2f);
    play->SetPlayButtonTextChangeDelay(0.2f);
    // Taken now because play can't be used after its destruction. Only that component goes, so the
    // text and the burst can still be read.
    auto* text = play->GetGameObject()->GetComponent<Kivo::Core::Tools::CompositeRichText>();
    Platform::ParticleSystem* burst = Observed(Find(play->GetTransform(), "NumberChangeParticle")
                                                   ->GetGameObject()->GetComponent<PlayButtonComponent::UIParticle>());
    Platform::Task<> change = play->PlayButtonAnimation("Level 2");
    Platform::Destroy(play);
    // Ten frames are 0.5 s, well past both 0.2 s delays, so a change that was still running would
    // have shown by now.
    Tick(10);
    EXPECT_TRUE(change.IsCanceled());
    EXPECT_EQ(text->GetText(), "Level 1");
    EXPECT_FALSE(burst->IsPlaying());
}

TEST_F(PlayButtonComponentTest, AnimatingTheCrownAgainRestartsItFromItsStart) {
    PlayButtonComponent* play = MakeInitializedButton();
    Platform::Transform* crown = Crown(play);
    ASSERT_NE(crown, nullptr);
    // The resting place is read before the first drop. The second AnimateCrown comes in mid-fall
    // and still has to start 200 units above this place, not above where the crown happens to be.
    const Platform::Vector3 resting = crown->LocalPosition();
    const Platform::Vector3 start{resting.x, resting.y + 200, 0};

    play->AnimateCrown();
    EXPECT_EQ(crown->LocalPosition(), start);
    Tick(5);
    EXPECT_LT(crown->LocalPosition().y, start.y);
    play->AnimateCrown();
    EXPECT_EQ(crown->LocalPosition(), start);
    Tick(20);
    EXPECT_FLOAT_EQ(crown->LocalPosition().y, resting.y) << "one drop of its length, the first one cancelled";

    PlayButtonComponent* bare = MakeButton();
    bare->SetCrown(nullptr);
    EXPECT_THROW(bare->AnimateCrown(), Platform::NullReferenceException);
}

TEST_F(PlayButtonComponentTest, ThePulseSquashesTheButtonAndComesBackWithItsBurstAndSound) {
    Game::Config()->AudioLibrary_->HintButtonHit_ = Sound("hit");
    PlayButtonComponent* play = MakeInitializedButton();
    EXPECT_FLOAT_EQ(play->PlayButtonScaleDuration(), 0.3f);
    EXPECT_FLOAT_EQ(play->PlayButtonScaleAmount(), 0.95f);
    EXPECT_FLOAT_EQ(play->PlayButtonTextScaleAmount(), 0.95f);
    // At the default 0.95 the scale would not get below 0.9, so the check in mid-pulse needs a
    // stronger squash.
    play->SetPlayButtonScaleAmount(0.8f);
    play->SetPlayButtonTextScaleAmount(0.8f);
    Platform::ParticleSystem* burst = Observed(Find(play->GetTransform(), "PulseParticle")
                                                   ->GetGameObject()->GetComponent<PlayButtonComponent::UIParticle>());

    play->PlayButtonScaleAnimation();
    EXPECT_TRUE(burst->IsPlaying());
    EXPECT_EQ(Started("hit"), 1);
    // Three frames are 0.15 s, half of the 0.3 s pulse. The five frames further down bring it to
    // 0.4 s, past the end, where the scale has to be back at 1.
    Tick(3);
    const Platform::Vector3 middle = play->GetTransform()->LocalScale();
    EXPECT_LT(middle.x, 0.9f);
    EXPECT_LT(middle.y, 0.9f);
    EXPECT_FLOAT_EQ(middle.z, 1);
    Tick(5);
    const Platform::Vector3 after = play->GetTransform()->LocalScale();
    EXPECT_FLOAT_EQ(after.x, 1);
    EXPECT_FLOAT_EQ(after.y, 1);
}

}  // namespace
}  // namespace GameTests
