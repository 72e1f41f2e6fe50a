#pragma once
// What the tutorial tests share: the game started as the program starts it and a session of the
// shipped level 1 at a chosen stored level index, with the tutorial slots set by the test (the
// shipped tutorials by default), and tutorials that write what they see into a journal.

#include <memory>
#include <string>
#include <vector>

#include "game/config/GameConfig.h"
#include "game/ingame/item/ItemInputController.h"
#include "game/ingame/item/ItemInputListener.h"
#include "game/ingame/item/ItemInstance.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/SessionTest.h"
#include "game/main/Game.h"
#include "game/onboarding/OnboardingAdmin.h"
#include "game/onboarding/OnboardingBackground.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "platform/app/DeviceScript.h"
#include "platform/math/Vector2.h"
#include "platform/task/DelayAwaiter.h"

namespace TutorialTests {

// A tutorial that notes its runs: "<name> runs, taps on" when its body starts (whether item taps
// are on then), "<name> ends" when it is over.
template <typename Base>
class JournalTutorial : public Base {
public:
    JournalTutorial(std::string name, int levelIndex, std::vector<std::string>* journal)
        : _name(std::move(name)), _journal(journal) {
        this->LevelIndex_ = levelIndex;
    }

    bool deferred = false;
    int readyAtCollect = 1;
    double seconds = 0.5;
    bool showsBackground = false;

    std::string AnalyticsName() const override { return _name; }
    bool IsDeferred() const override { return deferred; }
    bool IsReady(int, int collected) const override { return collected >= readyAtCollect; }
    Platform::Task<> Run(std::shared_ptr<ZuvodoRazidav::InGame::Session::GameSession> session,
                         ZuvodoRazidav::Onboarding::OnboardingBackground* background) override {
        const bool taps = session->InputController() && session->InputController()->IsActive();
        _journal->push_back(_name + " runs, taps " + (taps ? "on" : "off"));
        if (showsBackground && background) background->SetIsVisible(true).Forget();
        co_await Platform::Delay(seconds, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update,
                                 session->CancellationToken());
        _journal->push_back(_name + " ends");
    }

private:
    std::string _name;
    std::vector<std::string>* _journal;
};

class TutorialSessionTest : public GameTests::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
        ZuvodoRazidav::Onboarding::OnboardingAdmin::ResetForTests();
    }
    void TearDown() override {
        ZuvodoRazidav::Onboarding::OnboardingAdmin::ResetForTests();
        SessionTest::TearDown();
    }

    static ZuvodoRazidav::Config::GameConfig& Config() { return *ZuvodoRazidav::Main::Game::Config(); }
    // Every slot emptied: a test fills those it needs.
    static void ClearSlots() {
        ZuvodoRazidav::Config::GameConfig& c = Config();
        c.ItemCollectTutorial_ = nullptr;
        c.ZoomTutorial_ = nullptr;
        c.ItemCollectSecondTutorial_ = nullptr;
        c.ItemBarTutorial_ = nullptr;
        c.MoveTutorial_ = nullptr;
        c.HintTutorial_ = nullptr;
        c.CompassTutorial_ = nullptr;
    }
    ZuvodoRazidav::InGame::Session::GameSession* StartLevel1At(int levelIndex) {
        Data().CurrentLevel.SetValue(levelIndex);
        return StartSession(Level01());
    }
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60 + 0.5)); }
    // Runs the script's lines against the run's clock until it has passed `seconds` from now.
    void Play(const std::string& text, double seconds) {
        Platform::DeviceScript script = Platform::DeviceScript::Parse(text, "tutorial.script");
        const double end = Engine().Clock().Now() + seconds;
        while (Engine().Clock().Now() < end) {
            script.ApplyDue(Engine(), Engine().Clock().Now());
            RunFramesSettled(1);
        }
    }
    static std::string At(double seconds, const std::string& line) {
        return "at " + std::to_string(seconds) + " " + line + "\n";
    }
    static std::string TapAt(double seconds, Platform::Vector2 world) {
        return At(seconds, "tapworld " + std::to_string(world.x) + " " + std::to_string(world.y));
    }
    static bool AllListenersOn(const ZuvodoRazidav::InGame::Session::GameSession& session) {
        for (const ZuvodoRazidav::InGame::Item::ItemInstance& item : session.Items())
            if (auto* listener = item.InputListener(); listener && !listener->IsActive()) return false;
        return true;
    }
    // The "onboarding" events as "<name> start" and "<name> end".
    std::vector<std::string> OnboardingEvents() {
        std::vector<std::string> lines;
        for (const auto& event : AnalyticsEvents("onboarding")) {
            const auto& flag = event["parameters"]["is_start"];
            const bool start = flag.is_boolean() ? flag.get<bool>() : flag == "true";
            lines.push_back(event["parameters"]["tutorial_name"].get<std::string>() + (start ? " start" : " end"));
        }
        return lines;
    }

    std::vector<std::string> journal;
};

}  // namespace TutorialTests
