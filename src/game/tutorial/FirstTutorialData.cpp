// SPDX-License-Identifier: MIT
#include "game/tutorial/FirstTutorialData.hpp"

#include <array>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>

#include "engine/Json.hpp"
#include "engine/Resources.hpp"
#include "game/language/Catalogue.hpp"

namespace epochs {

namespace {

namespace json = engine::json;

// Reads one part of the file; the first thing missing or malformed is named in `error`.
class Reader {
  public:
    // The reader keeps a reference to the caller's string, which must outlive it and be empty at
    // the start, because an empty string is what counts as success.
    explicit Reader(std::string& error) : error_(error) {}

    bool ok() const { return error_.empty(); }

    // A missing member yields a shared static null value, so the reference stays valid after the
    // call and the caller can read on without a null check.
    const json::Value& Member(const json::Value& object, const char* key) {
        static const json::Value none;
        const json::Value* member = json::Find(object, key);
        if (member == nullptr) Fail(std::string("missing \"") + key + "\"");
        return member != nullptr ? *member : none;
    }

    int Int(const json::Value& object, const char* key) {
        const json::Value& member = Member(object, key);
        // The comma operator records the failure and then yields 0, a filler that is thrown away
        // with the rest of the data once an error is set.
        if (!member.is_number_integer()) return Fail(std::string("\"") + key + "\" must be an integer"), 0;
        return static_cast<int>(member.get<std::int64_t>());
    }

    std::string Text(const json::Value& object, const char* key) {
        const json::Value& member = Member(object, key);
        if (!member.is_string()) return Fail(std::string("\"") + key + "\" must be a text"), std::string();
        return member.get<std::string>();
    }

    // A text of the lesson in the run's language.
    std::string Catalogued(const std::string& key) {
        auto text = Catalogue::Current().Find(key);
        if (!text) Fail("the texts have no \"" + key + "\"");
        // The key stands in for the missing text only to give a value back; the failure recorded
        // above makes the whole read fail.
        return text.value_or(key);
    }

    FirstTutorialData::Cell CellOf(const json::Value& pair, const char* what) {
        // The array and size checks must come first, since the indexing after them relies on there
        // being two elements.
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() ||
            !pair[1].is_number_integer()) {
            Fail(std::string(what) + " must be a [column, row] pair");
            return {};
        }
        return {static_cast<int>(pair[0].get<std::int64_t>()), static_cast<int>(pair[1].get<std::int64_t>())};
    }

    CardType Kind(const json::Value& entry) {
        const std::string name = Text(entry, "kind");
        // The names come from ToString, so the match is exact, and the values of CardType must run
        // from 0 to kCardTypeCount - 1 without gaps.
        for (int i = 0; i < kCardTypeCount; ++i) {
            const auto kind = static_cast<CardType>(i);
            if (ToString(kind) == name) return kind;
        }
        Fail("unknown card kind \"" + name + "\"");
        return CardType::food;
    }

    // Keeps the file's order, which matters: the merge steps in FirstTutorial place the cards in
    // this order and then watch the last one to see the merge happen. An empty list is accepted
    // without an error.
    std::vector<FirstTutorialData::Card> Cards(const json::Value& object, const char* key) {
        std::vector<FirstTutorialData::Card> cards;
        const json::Value& list = Member(object, key);
        if (!list.is_array()) return Fail(std::string("\"") + key + "\" must be a list"), cards;
        for (const json::Value& entry : list)
            cards.push_back({Int(entry, "x"), Int(entry, "y"), Kind(entry)});
        return cards;
    }

    // A hint starts from a board cell, which FirstTutorial::AllowsMove compares, or from a hand
    // card, which AllowsSkill compares. At least one must be given.
    FirstTutorialData::Hint Hint(const json::Value& hints, const char* key) {
        FirstTutorialData::Hint hint;
        const json::Value& entry = Member(hints, key);
        if (const json::Value* from = json::Find(entry, "from"))
            hint.from = CellOf(*from, "a hint's \"from\"");
        if (const json::Value* hand = json::Find(entry, "fromHand")) {
            // A value that is not a string and a name no skill has both end up empty here, so one
            // check below covers both.
            hint.fromHand = hand->is_string() ? SkillNameFromString(hand->get<std::string>()) : std::nullopt;
            if (!hint.fromHand) Fail("a hint's \"fromHand\" must name a skill");
        }
        if (!hint.from && !hint.fromHand) Fail(std::string("the hint \"") + key + "\" starts nowhere");
        hint.to = CellOf(Member(entry, "to"), "a hint's \"to\"");
        hint.text = Catalogued("lesson." + std::string(key));
        return hint;
    }

    FirstTutorialData::Panel Panel(const json::Value& panels, const char* key) {
        const json::Value& entry = Member(panels, key);
        // For the key "food" the title is looked up as "lesson.panel.food.title" and the body as
        // "lesson.panel.food".
        const std::string text = "lesson.panel." + std::string(key);
        return {Text(entry, "icon"), Catalogued(text + ".title"), Catalogued(text)};
    }

  private:
    void Fail(std::string what) {
        // Later failures often follow from the first: without "lesson", all five card lists would
        // fail too, so only the first message is kept.
        if (error_.empty()) error_ = std::move(what);
    }
    std::string& error_;
};

// Reading goes on to the end even after a failure, so on false `data` is partly filled and the
// caller must discard it.
bool Read(const json::Value& root, FirstTutorialData& data, std::string& error) {
    Reader read(error);
    const json::Value& movable = read.Member(root, "movableCell");
    data.movableX = read.Int(movable, "x");
    data.movableY = read.Int(movable, "y");
    data.startingLayout = read.Cards(root, "startingLayout");

    const json::Value& lesson = read.Member(root, "lesson");
    data.foodMerge = read.Cards(lesson, "foodMerge");
    data.industryMerge = read.Cards(lesson, "industryMerge");
    data.seedSkill = read.Cards(lesson, "seedSkill");
    data.humanMerge = read.Cards(lesson, "humanMerge");
    data.swap = read.Cards(lesson, "swap");

    const json::Value& hints = read.Member(root, "hints");
    data.foodMergeHint = read.Hint(hints, "foodMerge");
    data.industryMergeHint = read.Hint(hints, "industryMerge");
    data.seedSkillHint = read.Hint(hints, "seedSkill");
    data.humanMergeHint = read.Hint(hints, "humanMerge");
    data.swapHint = read.Hint(hints, "swap");

    const json::Value& panels = read.Member(root, "panels");
    data.foodPanel = read.Panel(panels, "food");
    data.industryPanel = read.Panel(panels, "industry");
    data.humanPanel = read.Panel(panels, "human");
    data.technologyPanel = read.Panel(panels, "technology");
    data.tapToContinue = read.Catalogued("lesson.tapToContinue");
    return read.ok();
}

FirstTutorialData LoadFromResources() {
    FirstTutorialData data;
    std::string error;
    const auto root = engine::LoadResourceJson("FirstTutorial", &error);
    // Read runs only when the resource was loaded, and it shares `error` with the loader, so
    // either stage can supply the message printed below.
    if (!root || !Read(*root, data, error)) {
        // Only a broken build gets here; the tests read the file.
        std::cerr << "epochs: the designer data FirstTutorial cannot be read: " << error << '\n';
        data = {};
    }
    return data;
}

}  // namespace

// Collects the cells of every card list, then the hints' targets. A cell used by several steps
// appears several times, and the cells hints start from are not added on their own.
std::vector<FirstTutorialData::Cell> FirstTutorialData::PlacedCells() const {
    std::vector<Cell> cells;
    for (const auto* list : {&startingLayout, &foodMerge, &industryMerge, &seedSkill, &humanMerge, &swap}) {
        for (const Card& card : *list) cells.push_back({card.x, card.y});
    }
    for (const Hint* hint : {&foodMergeHint, &industryMergeHint, &seedSkillHint, &humanMergeHint, &swapHint})
        cells.push_back(hint->to);
    return cells;
}

// FirstTutorial's coroutines hold the returned reference across their waits, so a filled slot must
// not be reset or replaced while the game runs.
const FirstTutorialData& LoadFirstTutorialData() {
    // Read once for each language, the first time its lesson is needed.
    static std::array<std::optional<FirstTutorialData>, kLanguages.size()> read;
    // The language's enum value is the index, so it must stay below kLanguages.size().
    auto& data = read[static_cast<std::size_t>(Catalogue::Current().language())];
    // A failed load fills the slot too, with empty data, so it is neither retried nor reported
    // again for that language.
    if (!data) data = LoadFromResources();
    return *data;
}

}  // namespace epochs
