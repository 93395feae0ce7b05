// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/economy/CollectEffectManager.hpp"
#include "game/economy/Rocket.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/economy/WarBlocker.hpp"
#include "game/presentation/CameraShaker.hpp"
#include "support/BoardScenario.hpp"

namespace epochs::testing {
namespace {

// The real scene with an empty board, no beasts and a technology threshold out of reach, so that the
// rounds go on and every human point can be traced to its card.
class SpecialCards : public BoardScenario {
  protected:
    // Calm comes after the base setup because it changes the running game, and both steps are done
    // before a test places its first card.
    void SetUp() override {
        BoardScenario::SetUp();
        Calm();
        Watch();
    }

    // Each run starts with no one listening but the game: the test listens again after a restart.
    void Watch() {
        // Records the amounts as they are raised, not the counting steps that follow, so a gain of
        // 5 is one entry of 5.
        gains = engine::ScopedConnection(
            SourceManager::SourceUpdateAction,
            SourceManager::SourceUpdateAction.Subscribe([this](CardType kind, int value) {
                if (kind == CardType::human) humanGains.push_back(value);
            }));
        effects = engine::ScopedConnection(CollectEffectManager::EffectPlayAction,
                                           CollectEffectManager::EffectPlayAction.Subscribe(
                                               [this](CardType kind, int value, engine::Vec3 at) {
                                                   if (kind == CardType::human)
                                                       humanEffects.emplace_back(value, at);
                                               }));
    }

    // The beast rate is set both on the running system and in the data, and DataUpdate brings the
    // changed values to the SourceManager. The 500 food pays for the rounds. After a reload this
    // must be called again, because the new game starts from its own data.
    void Calm() {
        ResourceSystem::Instance->beastRate = 0.0f;
        data().beastRate = 0.0f;
        for (int& threshold : data().upgradeLevels) threshold = 1000000;
        data().sourceFood = 500;
        SourceManager::Instance->DataUpdate();
    }

    // One round: the two cards at (0, 0) and (1, 0) change places.
    void Round() {
        // The swap leaves both cells occupied, so the same drag can be repeated for any number of
        // rounds as long as the two cards do not merge.
        Run("drag 0 0 1 0");
        Settle();
    }

    // Counts gains of exactly this amount, which tells a wonder's single point from a rocket's
    // pay.
    int Count(int value) const {
        return static_cast<int>(std::count(humanGains.begin(), humanGains.end(), value));
    }

    // Gives null both for an empty cell and for a card that is not a rocket.
    const Rocket* RocketAt(int x, int y) {
        engine::GameObject* entry = GridSystem::Instance->CellObject(x, y);
        return entry != nullptr ? entry->GetComponent<Rocket>() : nullptr;
    }
    // The fallback text can never equal a number of rounds, so a missing rocket fails the
    // comparison and is named in the message.
    std::string Badge(int x, int y) {
        const Rocket* rocket = RocketAt(x, y);
        return rocket != nullptr && rocket->timerText ? rocket->timerText->text : "(no rocket)";
    }

    std::vector<int> humanGains;
    std::vector<std::pair<int, engine::Vec3>> humanEffects;
    // The connections are declared after the vectors and so are destroyed before them. The
    // listeners are gone by the time the vectors they write to are destroyed.
    engine::ScopedConnection gains;
    engine::ScopedConnection effects;
};

TEST_F(SpecialCards, EveryWonderPaysOneHumanPointARoundWithItsOwnGainEffect) {
    Place(0, 0, CardType::food);
    Place(1, 0, CardType::industry);
    Place(3, 3, CardType::wonders);
    Place(5, 6, CardType::wonders);
    Settle();
    const int before = data().sourceHuman;
    Round();
    EXPECT_EQ(Count(1), 2);
    EXPECT_EQ(data().sourceHuman, before + 2);
    ASSERT_EQ(humanEffects.size(), 2u);
    std::vector<engine::Vec3> cells{humanEffects[0].second, humanEffects[1].second};
    // The two effects may come in either order, so each cell is searched for in both.
    EXPECT_NE(std::find(cells.begin(), cells.end(), GridSystem::GridPosCalculator(3, 3)), cells.end());
    EXPECT_NE(std::find(cells.begin(), cells.end(), GridSystem::GridPosCalculator(5, 6)), cells.end());
    Round();
    EXPECT_EQ(Count(1), 4);
}

TEST_F(SpecialCards, ARefusedDropIsNoRoundForWondersOrRockets) {
    Place(0, 0, CardType::food);
    Place(3, 3, CardType::wonders);
    Place(4, 4, CardType::rocketCard);
    Settle();
    Run("drag 0 0 0 5");  // out of the card's reach: it springs back
    Settle();
    game->Wait(0.5);
    EXPECT_TRUE(humanGains.empty());
    EXPECT_TRUE(humanEffects.empty());
    // A record value of 0 means that the countdown has not started, and the badge then shows the
    // full 5 rounds.
    EXPECT_EQ(CardAt(4, 4)->tempValue, 0);
    EXPECT_EQ(Badge(4, 4), "5");
}

TEST_F(SpecialCards, ARocketCountsDownAcrossASaveAndReloadAndPaysOnce) {
    Place(0, 0, CardType::food);
    Place(1, 0, CardType::industry);
    Place(3, 3, CardType::rocketCard);
    Settle();
    ASSERT_NE(RocketAt(3, 3), nullptr);
    const int rounds = RocketAt(3, 3)->maxTimer;
    const int pay = RocketAt(3, 3)->cultureValue;
    // Two rounds are played before the save, and the rocket must still be unpaid then.
    ASSERT_GE(rounds, 3);
    EXPECT_EQ(Badge(3, 3), std::to_string(rounds)) << "the rounds left are on the card from the start";
    Round();
    Round();
    EXPECT_EQ(Badge(3, 3), std::to_string(rounds - 2));
    EXPECT_EQ(CardAt(3, 3)->tempValue, rounds - 2);

    game->Wait(1.2);  // the board snapshot
    game->Quit();
    // The old game is destroyed before the next one opens the same folder.
    game.reset();
    humanGains.clear();
    headless::HeadlessGame::Options options;
    options.seed = 7;
    options.dataDir = folder.path();
    game = std::make_unique<headless::HeadlessGame>(options);
    Watch();
    game->Wait(2.1);
    Settle();
    // The reloaded game has its own data, so beasts, thresholds and food are set again before
    // further rounds.
    Calm();
    ASSERT_NE(RocketAt(3, 3), nullptr) << "the rocket came back";
    EXPECT_EQ(Badge(3, 3), std::to_string(rounds - 2)) << "it resumes, not restarts";

    // With 5 rounds and 2 already played, the loop shows 2 and then 1, leaving the paying round
    // for the drag below.
    for (int left = rounds - 3; left > 0; --left) {
        Round();
        EXPECT_EQ(Badge(3, 3), std::to_string(left));
    }
    EXPECT_EQ(Count(pay), 0);
    // Round would also settle the board, so the drag is written out here to look just 0.15 s after
    // the move.
    Run("drag 0 0 1 0\nwait 0.15");
    EXPECT_EQ(Count(pay), 1) << "paid 0.1 s after the last round";
    game->Wait(2.0);
    EXPECT_EQ(RocketAt(3, 3), nullptr) << "it has left the board";
    Round();
    Round();
    EXPECT_EQ(Count(pay), 1) << "paid once";
}

TEST_F(SpecialCards, ARestoredRocketResumesFromItsRecordAndZeroMeansAFreshCountdown) {
    Place(0, 0, CardType::food);
    Place(1, 0, CardType::industry);
    const struct {
        int x;
        int tempValue;
    } cases[] = {{2, 0}, {3, 1}, {4, 3}};
    for (const auto& c : cases) {
        // The record is filled in by hand and then loaded, so the rocket is built from its stored
        // value as it is after a reload.
        GridObjPtr rocket = GridSystem::CellRecord(c.x, 4);
        rocket->cardType = CardType::rocketCard;
        rocket->tempValue = c.tempValue;
        ResourceSystem::Instance->CardLoadThisGrid(rocket);
    }
    Settle();
    const int maxTimer = RocketAt(2, 4)->maxTimer;
    const int pay = RocketAt(2, 4)->cultureValue;
    for (const auto& c : cases) {
        const int rounds = c.tempValue != 0 ? c.tempValue : maxTimer;
        EXPECT_EQ(Badge(c.x, 4), std::to_string(rounds)) << "restored with " << c.tempValue;
    }
    // The rockets pay one by one, each after its own last round: 1, then 3, then the fresh 5.
    std::vector<int> paidAfter;
    // One round beyond the longest countdown shows that no rocket pays a second time.
    for (int round = 1; round <= maxTimer + 1; ++round) {
        const int before = Count(pay);
        Round();
        // The round is entered once for each payment, so two rockets paying together would appear
        // as two equal entries.
        if (Count(pay) > before)
            paidAfter.insert(paidAfter.end(), static_cast<std::size_t>(Count(pay) - before), round);
    }
    EXPECT_EQ(paidAfter, (std::vector<int>{1, 3, maxTimer}));
}

TEST_F(SpecialCards, APaidRocketIsNotSavedToPayAgain) {
    Place(0, 0, CardType::food);
    Place(1, 0, CardType::industry);
    GridObjPtr rocket = GridSystem::CellRecord(3, 3);
    rocket->cardType = CardType::rocketCard;
    // With one round left, the next move is the paying one.
    rocket->tempValue = 1;
    ResourceSystem::Instance->CardLoadThisGrid(rocket);
    Settle();
    EXPECT_EQ(Badge(3, 3), "1") << "restored with one round left";
    // The pay comes at 0.1 s, so at 0.3 s the rocket has paid but is still on the board.
    Run("drag 0 0 1 0\nwait 0.3");
    ASSERT_NE(RocketAt(3, 3), nullptr) << "still leaving";
    game->Quit();  // the app goes away while the paid rocket is still on its way out
    // The game object outlives Quit here, so the data it saved from can still be read.
    const auto& saved = data().activeGridObjects;
    EXPECT_TRUE(std::none_of(saved.begin(), saved.end(),
                             [](const GridObj& card) { return card.cardType == CardType::rocketCard; }));
}

TEST_F(SpecialCards, AWarBlockLandsWithABangAndAShakeThatEndsExactlyAtRest) {
    std::vector<float> shakes;
    // Declared after shakes, the connection ends first, so the listener never writes to a
    // destroyed vector.
    const engine::ScopedConnection listen(
        CameraShaker::CameraShake,
        CameraShaker::CameraShake.Subscribe([&](float s) { shakes.push_back(s); }));
    Place(2, 2, CardType::warBlock);
    engine::GameObject* card = GridSystem::Instance->CellObject(2, 2);
    ASSERT_NE(card, nullptr);
    const auto* blocker = card->GetComponent<WarBlocker>();
    ASSERT_NE(blocker, nullptr);
    game->Frames(1);
    EXPECT_EQ(card->localScale(), engine::Vec3::One()) << "no spawn pop under the arrival";
    EXPECT_EQ(blocker->objImage->localScale(), engine::Vec3{}) << "the picture waits for the landing";

    engine::GameObject* camera = world().Find("Main Camera");
    ASSERT_NE(camera, nullptr);
    // The resting position is taken before the landing, as the reference for both the displacement
    // and the exact return.
    const engine::Vec3 rest = camera->position();
    bool displaced = false;
    int framesAway = 0;
    // Two seconds at 60 frames a second leave time for the landing, the shake and the return of
    // the picture.
    for (int frame = 0; frame < 120; ++frame) {
        game->Frames(1);
        if (camera->position() != rest) {
            displaced = true;
            ++framesAway;
        }
    }
    EXPECT_EQ(shakes, std::vector<float>{WarBlocker::kShakeTime});
    EXPECT_TRUE(displaced);
    // A shake of 0.1 s lasts six frames, and the limit allows two more.
    EXPECT_LE(framesAway, 8) << "a brief shake: 0.1 s";
    EXPECT_EQ(camera->position(), rest) << "exactly at rest";
    const auto dump = Dump();
    EXPECT_EQ(dump.at("camera").at("x").get<double>(), 0.0);
    EXPECT_EQ(dump.at("camera").at("y").get<double>(), 0.0);
    const auto& sounds = dump.at("sounds");
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [](const auto& s) {
        return s.at("sound").template get<std::string>() == "Bang";
    }));
    // The picture must end at the scale the blocker recorded for it, which need not be one.
    EXPECT_EQ(blocker->objImage->localScale(), blocker->objImageScale) << "the picture bounced back in";
}

}  // namespace
}  // namespace epochs::testing
