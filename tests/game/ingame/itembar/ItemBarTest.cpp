/*
 * Drives an item bar through a level: it builds the cards from a saved record, reports landed
 * items, clicks cards, hides and scrolls the bar, and disposes of it. A test normally calls
 * StartLevel, acts on the bar, lets frames run for the tweens and then reads positions, texts and
 * flags. Checks made before any frame runs show what changes at once, and checks after it show
 * what waits for an animation. Expected positions come from the card width, spacing and padding
 * given in the fixture.
 */
#include "game/ingame/itembar/ItemBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemBarFixture.h"
#include "game/config/AudioLibrary.h"
#include "kivo/systems/audiosystem/AudioPlayer.h"
#include "kivo/systems/audiosystem/session/AudioSession.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioTimeline.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/FindObjects.h"
#include "platform/scene/SceneManager.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "platform/ui/BaseRaycaster.h"

namespace GameTests {
namespace {

class ItemBarTest : public ItemBarFixture {
protected:
    // The objective sound as a silent clip named "objective", played in the game's audio session.
    void GiveObjectiveSound() {
        using Kivo::Systems::AudioSystem::Session::AudioSession;
        // The same session goes to the audio player and to the game, so a sound started through
        // either ends up in one place.
        auto session = std::make_shared<AudioSession>(AudioSession::AudioSessionState());
        Kivo::Systems::AudioSystem::AudioPlayer::Initialize(session);
        ZuvodoRazidav::Main::Game::SetAudioSession(session);
        auto sfx = std::make_shared<Kivo::Systems::AudioSystem::Data::SfxAudioClipData>();
        sfx->SoundVariations_ = {Platform::AudioClip::Create("objective", std::vector<float>(10, 0.0f), 1, 100)};
        // Replaces the whole audio library in the game's own settings, so only the objective sound
        // is set there afterwards.
        gameConfig->AudioLibrary_ = std::make_shared<ZuvodoRazidav::Config::AudioLibrary>();
        gameConfig->AudioLibrary_->ObjectiveComplete_ = sfx;
    }
    // Counts whatever the timeline holds at the moment of the call, so a test that needs a single
    // sound must look before it triggers another.
    static int ObjectiveSoundsStarted() {
        int started = 0;
        for (const auto& entry : Platform::AudioTimeline::Entries())
            if (entry.kind == Platform::AudioTimeline::Kind::Started && entry.clip == "objective") ++started;
        return started;
    }

    // Presses the button component directly, so no pointer position or hit test takes part.
    static void Click(ItemCard* card) {
        card->GetGameObject()->GetComponent<Kivo::Core::EngineUIReplacements::SimpleButton>()->Press();
    }
};

TEST_F(ItemBarTest, CardsFollowTheLevelsFirstOccurrencesAndCountWhatIsLeft) {
    struct Case {
        const char* name;
        std::vector<std::string> collected;
        std::vector<std::string> removed;
        std::vector<std::string> cardNames;
        std::vector<std::string> counts;
        std::string counter;
    };
    // The numbers are the ones the fixture placed the items with: 1, 4 and 6 are the three As and
    // 3 is B. The mushroom has 2 and D has 5.
    const std::string a1 = Id(1).ToString(), b1 = Id(3).ToString(), a2 = Id(4).ToString(), a3 = Id(6).ToString();
    // A found item raises the number before the slash, while a removed one lowers the total after
    // it. Both lower the count on the card. In the last case one A is in both lists and is
    // subtracted twice from its card, 3 - 1 - 1 = 1, while the counter reads 1 of 5 - 1 = 4. The
    // mushroom is never part of the total, which is why six placed items give 5.
    const Case cases[] = {
        {"a new play", {}, {}, {"A", "B", "D"}, {"3", "1", "1"}, "0<color=#495788B4>/5</color>"},
        {"resumed with B and one A found", {b1, a2}, {}, {"A", "D"}, {"2", "1"}, "2<color=#495788B4>/5</color>"},
        {"one A removed by reduction", {}, {a3}, {"A", "B", "D"}, {"2", "1", "1"}, "0<color=#495788B4>/4</color>"},
        {"an A both removed and found", {a1}, {a1}, {"A", "B", "D"}, {"1", "1", "1"}, "1<color=#495788B4>/4</color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = std::make_shared<Record>("level1", "");
        record->CollectedLevelItemIds = c.collected;
        record->RemovedItemIds = c.removed;
        StartLevel(record);
        std::vector<std::string> names, counts;
        for (ItemCard* card : Cards()) {
            names.push_back(card->ItemData()->Name());
            counts.push_back(CountText(card));
        }
        EXPECT_EQ(names, c.cardNames);
        EXPECT_EQ(counts, c.counts);
        EXPECT_EQ(CounterText(), c.counter);
        EXPECT_EQ(bar->GetCardForItem(mushroom), nullptr) << "a custom-collect kind gets no card";
        // The same bar serves every case, so its cards are disposed of and a frame is run before
        // the next level is built on it.
        bar->Dispose();
        RunFrames(1);
    }
}

TEST_F(ItemBarTest, WithoutARecordNothingIsFoundAndTheCardsAreLaidOutLeftToRight) {
    StartLevel();
    const std::vector<ItemCard*> cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    // Each card starts 200 + 20 = 220 after the one before: 30, 250, 470. The content ends at 470
    // + 200 + 30 = 700.
    EXPECT_FLOAT_EQ(X(cards[0]), 30);
    EXPECT_FLOAT_EQ(X(cards[1]), 250);
    EXPECT_FLOAT_EQ(X(cards[2]), 470);
    EXPECT_FLOAT_EQ(ContentWidth(), 700);
    EXPECT_EQ(CounterText(), "0<color=#495788B4>/5</color>");
}

TEST_F(ItemBarTest, ALandedItemCountsAtOnceAndAnimatesItsCard) {
    StartLevel();
    GiveObjectiveSound();
    bar->OnItemCollected(a);
    // No frame has run since the landing, so the counter and the card's text cannot depend on the
    // animation.
    EXPECT_EQ(CounterText(), "1<color=#495788B4>/5</color>");
    EXPECT_EQ(ObjectiveSoundsStarted(), 0) << "only a complete kind sounds";
    ItemCard* card = bar->GetCardForItem(a);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(CountText(card), "2");
    RunSeconds(0.5);
    EXPECT_EQ(bar->GetCardForItem(a), card) << "a kind with items left keeps its card";
}

TEST_F(ItemBarTest, ALandedItemBurstsOverItsCardsImageFromTheBarsOwnPool) {
    // The particle is set before StartLevel, so it is in place when the bar is built. It does not
    // loop and lasts at most 0.25 s plus a lifetime of 0.25 s, well inside the one second the test
    // waits for its return to the pool.
    barConfig->ItemCardCollectParticle_ = std::make_shared<Platform::Prefab>("Burst", [](Platform::GameObject& root) {
        auto* system = root.AddComponent<Platform::ParticleSystem>();
        system->SetLoop(false);
        system->SetDuration(0.25f);
        system->SetStartLifetime(0.25f);
        system->SetRateOverTime(0);
        system->SetBurstCount(1);
    });
    StartLevel();
    // Under the game's main canvas.
    auto bursts = [] {
        // Inactive objects have to be found as well, because a played burst stays in the pool
        // switched off and the test still looks at it there.
        std::vector<Platform::GameObject*> found;
        for (Platform::ParticleSystem* system : Platform::FindObjectsOfType<Platform::ParticleSystem>(true))
            if (system->GetGameObject()->Name() == "Burst") found.push_back(system->GetGameObject());
        return found;
    };
    bar->OnItemCollected(a);
    ASSERT_EQ(bursts().size(), 1u);
    const Platform::Vector3 at = bar->GetCardForItem(a)->ItemImageRectTransform()->Position();
    EXPECT_NEAR(bursts()[0]->GetTransform()->Position().x, at.x, 1e-3);
    EXPECT_NEAR(bursts()[0]->GetTransform()->Position().y, at.y, 1e-3);
    EXPECT_TRUE(bursts()[0]->ActiveSelf());
    RunSeconds(1);
    EXPECT_FALSE(bursts()[0]->ActiveSelf()) << "back in the pool once played";
    bar->OnItemCollected(a);
    EXPECT_EQ(bursts().size(), 1u) << "the pooled instance is used again";
    bar->Dispose();
    RunFrames(1);
    EXPECT_TRUE(bursts().empty());
}

TEST_F(ItemBarTest, TheLastOfAKindRemovesItsCardAndTheGapClosesOneFrameLater) {
    GiveObjectiveSound();
    StartLevel();
    ItemCard* removed = bar->GetCardForItem(b);
    ItemCard* after = bar->GetCardForItem(d);
    // The card object is destroyed during this test, which leaves the plain pointer dangling. The
    // loop below therefore asks the Ref, which gives null once the object is gone.
    Platform::Ref<ItemCard> removedRef(removed);
    bar->OnItemCollected(b);
    EXPECT_EQ(CounterText(), "1<color=#495788B4>/5</color>");
    // The lookup forgets the card at the landing, while the object lives on to play its removal.
    EXPECT_EQ(bar->GetCardForItem(b), nullptr);
    EXPECT_FALSE(removed->ItemCountText_->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(removed->CheckIcon_->ActiveSelf());
    EXPECT_EQ(ObjectiveSoundsStarted(), 1);

    int frames = 0;
    // The removal takes 0.25 s, which is 15 frames at 60 per second. The limit of 60 frames ends
    // the loop if the card never goes.
    while (removedRef.GetOrNull() && frames < 60) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_FALSE(removedRef.GetOrNull()) << "destroyed after its removal";
    EXPECT_GE(frames, 15);
    EXPECT_FLOAT_EQ(X(after), 470) << "the removed card held its place until its object went";
    // 0.35 s covers the 0.2 s rearrangement and the frame it starts late. One card and one gap
    // less moves D from 470 to 250 and narrows the content from 700 to 480.
    RunSeconds(0.35);
    EXPECT_FLOAT_EQ(X(after), 250);
    EXPECT_FLOAT_EQ(ContentWidth(), 480);

    bar->OnItemCollected(b);
    EXPECT_EQ(CounterText(), "1<color=#495788B4>/5</color>") << "a kind without a card changes nothing";
}

TEST_F(ItemBarTest, SelectingACardGrowsItAndPushesTheCardsAfterIt) {
    StartLevel();
    ItemCard* cardA = bar->GetCardForItem(a);
    ItemCard* cardB = bar->GetCardForItem(b);
    ItemCard* cardD = bar->GetCardForItem(d);

    Click(cardA);
    // The wait is longer than the 0.2 s tweens for scale and rearrangement, so the values read
    // next are final.
    RunSeconds(0.3);
    EXPECT_EQ(bar->SelectedCard(), cardA);
    EXPECT_NEAR(cardA->RectTransform()->LocalScale().x, 1.5f, 1e-4);
    EXPECT_NEAR(cardA->RectTransform()->LocalScale().y, 1.5f, 1e-4);
    EXPECT_EQ(cardA->Background_->TintColor(), (Platform::Color{1, 0.5f, 0, 1}));
    // A card 200 wide grows by 100 at scale 1.5, and the cards after it and the content all move
    // by that amount: 250 to 350, 470 to 570, 700 to 800.
    EXPECT_NEAR(X(cardB), 350, 1e-3) << "pushed by half its width";
    EXPECT_NEAR(X(cardD), 570, 1e-3);
    EXPECT_NEAR(ContentWidth(), 800, 1e-3);

    Click(cardB);
    RunSeconds(0.3);
    EXPECT_EQ(bar->SelectedCard(), cardB);
    EXPECT_NEAR(cardA->RectTransform()->LocalScale().x, 1, 1e-4) << "the other card is unselected first";
    EXPECT_EQ(cardA->Background_->TintColor(), (Platform::Color{1, 1, 1, 1}));
    // B returns to its own place because A no longer pushes it, while D stays at 570 because B now
    // pushes it instead.
    EXPECT_NEAR(X(cardB), 250, 1e-3);
    EXPECT_NEAR(X(cardD), 570, 1e-3);

    // Clicking the selected card again unselects it, and the layout goes back to its first state.
    Click(cardB);
    RunSeconds(0.3);
    EXPECT_EQ(bar->SelectedCard(), nullptr);
    EXPECT_NEAR(cardB->RectTransform()->LocalScale().x, 1, 1e-4);
    EXPECT_NEAR(X(cardD), 470, 1e-3);
    EXPECT_NEAR(ContentWidth(), 700, 1e-3);
}

TEST_F(ItemBarTest, ASelectedCardThatIsRemovedStopsBeingSelected) {
    StartLevel();
    ItemCard* cardB = bar->GetCardForItem(b);
    Click(cardB);
    RunSeconds(0.3);
    bar->OnItemCollected(b);
    EXPECT_EQ(bar->SelectedCard(), nullptr);
    RunSeconds(1);
    // Neither the push of 100 from the selection nor the 220 of the removed card may remain, so D
    // ends at 250.
    EXPECT_NEAR(X(bar->GetCardForItem(d)), 250, 1e-3);
}

TEST_F(ItemBarTest, ASecondToggleWhileTheBarSlidesIsIgnored) {
    StartLevel();
    int completions = 0;
    bar->ToggleVisibility([&] { ++completions; });
    RunFrames(2);
    // Adding 100 instead of 1 would make a wrongly accepted second toggle visible in the sum. It
    // comes 2 frames into a slide of 18.
    bar->ToggleVisibility([&] { completions += 100; });
    RunSeconds(0.4);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(bar->IsHidden());
    auto* rect = static_cast<Platform::RectTransform*>(bar->GetTransform());
    EXPECT_NEAR(rect->AnchoredPosition().y, -200, 1e-3);
    EXPECT_EQ(bar->ItemBarToggleIconTransform_->LocalScale().y, -1);
    // The fixture leaves the closed position at its default of -200, so the bar travels 200
    // between open and closed.
    EXPECT_FLOAT_EQ(bar->GetToggleHeightDelta(), 200);

    bar->ToggleVisibility([&] { ++completions; });
    // The icon turns when the slide starts, whereas the hidden flag changes only when it ends.
    EXPECT_EQ(bar->ItemBarToggleIconTransform_->LocalScale().y, 1);
    EXPECT_TRUE(bar->IsHidden()) << "hidden until the slide completes";
    RunSeconds(0.4);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(bar->IsHidden());
    EXPECT_NEAR(rect->AnchoredPosition().y, 0, 1e-3);
}

TEST_F(ItemBarTest, ScrollingBringsTheCardToTheMiddleAndTargetsTheStartWhenAllFits) {
    struct Case {
        const char* name;
        int extraKinds;
        int cardIndex;
        float expected;
    };
    // Eight cards: content 30 + 8 × 200 + 7 × 20 + 30 = 1800 in a 1080 viewport.
    const Case cases[] = {
        {"all fits", 0, 2, 0},
        {"the first card", 5, 0, 0},
        {"a middle card", 5, 4, (30 + 4 * 220 + 100 - 540) / 720.0f},
        {"the last card", 5, 7, 1},
    };
    // Each case adds its extra kinds to a fresh copy, otherwise the cards of earlier cases would
    // pile up.
    const std::vector<LevelItemData> base = items;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        items = base;
        std::vector<std::shared_ptr<ItemData>> kinds{a, b, d};
        for (int i = 0; i < c.extraKinds; ++i) {
            kinds.push_back(Kind("Extra" + std::to_string(i)));
            // Identifiers from 20 on stay clear of the 1 to 6 used by the fixture. New kinds go at
            // the end, so an index into kinds is also the index of the card.
            items.push_back(Place(kinds.back(), static_cast<std::uint8_t>(20 + i)));
        }
        StartLevel();
        // Starting halfway makes sure that a target of 0 or 1 is really scrolled to and not simply
        // where the bar already was.
        bar->ScrollRect_->SetHorizontalNormalizedPosition(0.5f);
        bar->ScrollToItem(kinds[c.cardIndex]);
        RunSeconds(0.3);
        // Card 4 starts at 30 + 4 × 220 = 910 and has its centre at 1010. Less half the viewport,
        // that is 470 of a scroll range of 1800 - 1080 = 720, about 0.65. For card 0 the sum is
        // 130 - 540, below zero, and for card 7 it is 1130, above 720, so both are clamped to the
        // ends.
        EXPECT_NEAR(bar->ScrollRect_->HorizontalNormalizedPosition(), c.expected, 1e-4);
        bar->Dispose();
        RunFrames(1);
    }
}

TEST_F(ItemBarTest, ScrollingToAKindWithoutACardAssertsAndDoesNothing) {
    StartLevel();
    bar->ScrollToItem(mushroom);
    RunSeconds(0.3);
    EXPECT_EQ(console.Matching("No ItemCard found for ItemData: Mushroom").size(), 1u);
}

TEST_F(ItemBarTest, DisposeDestroysTheCardsAndInteractabilitySwitchesTheRaycasters) {
    StartLevel();
    bar->SetInteractable(false);
    for (ItemCard* card : Cards())
        EXPECT_FALSE(card->GetGameObject()->GetComponent<Platform::UI::BaseRaycaster>()->Enabled());
    bar->SetInteractable(true);
    for (ItemCard* card : Cards())
        EXPECT_TRUE(card->GetGameObject()->GetComponent<Platform::UI::BaseRaycaster>()->Enabled());
    // B is still playing its removal when the bar is disposed of, so the check below covers a card
    // that the lookup had already dropped.
    bar->OnItemCollected(b);
    bar->Dispose();
    RunSeconds(1);
    EXPECT_TRUE(Cards().empty());
    EXPECT_EQ(bar->GetCardForItem(a), nullptr);
    StartLevel();
    EXPECT_EQ(Cards().size(), 3u) << "the bar is built again for the next session";
}

}  // namespace
}  // namespace GameTests
