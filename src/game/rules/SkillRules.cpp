// SPDX-License-Identifier: MIT
#include "game/rules/SkillRules.hpp"

#include <cstdint>

#include "engine/Resources.hpp"
#include "game/rules/LevelUpRule.hpp"
#include "game/rules/Merge.hpp"

namespace epochs::rules {

namespace {

namespace json = engine::json;

// The skills, one row each, in the order of `SkillName`. The numbers of each row come from the designer
// data; a new skill card is a row here, its numbers in "SkillRules" and its card in "SkillCards".
std::array<SkillRule, kSkillNameCount> Rows() {
    using enum Target;
    using enum Effect;
    using enum Closing;
    using enum Highlight;
    // Sets what the code decides about a skill; levels, gains, movement and hints are filled in by
    // ReadRow. Lookups index the rows by the value of SkillName, so a row out of place would give
    // one skill the rule of another.
    auto row = [](SkillName skill, Target target, Effect effect, Closing closing, Highlight highlight,
                  CardType kind) {
        SkillRule rule;
        rule.skill = skill;
        rule.target = target;
        rule.effect = effect;
        rule.closing = closing;
        rule.highlight = highlight;
        rule.kind = kind;
        return rule;
    };
    // Apply reads the last column in two ways: for place it is the kind of card laid down, for the
    // removals the counter that gets the gain. Spear, for example, credits food. A removal
    // therefore needs one of the three resource kinds, as there are just three counters. Level-ups
    // and movement take nothing from it.
    return {{
        row(SkillName::seed, emptyCell, place, glowAndPay, empty, CardType::food),
        row(SkillName::spear, beast, removeBeast, pay, beasts, CardType::food),
        row(SkillName::wheel, cardAtDefaultMovement, movement, punchGlowAndPay, defaultMovement,
            CardType::food),
        row(SkillName::religious, emptyCell, place, glowAndPay, empty, CardType::wonders),
        row(SkillName::craft, raisableCard, levelUp, glowAndPay, lowCardsNoWonder, CardType::food),
        row(SkillName::currency, raisableCard, levelUp, glowAndPay, lowCards, CardType::industry),
        row(SkillName::gunpower, beast, removeEveryBeast, pay, beasts, CardType::food),
        row(SkillName::train, cardAtDefaultMovement, movement, glowPayAndPunch, defaultMovement,
            CardType::food),
        row(SkillName::fertilizer, emptyCell, place, glowAndPay, empty, CardType::food),
        row(SkillName::radioresistance, warBlock, removeWarBlock, pay, warBlocks, CardType::human),
        row(SkillName::rocket, emptyCell, place, glowAndPay, empty, CardType::rocketCard),
        row(SkillName::plane, cardAtDefaultMovement, movement, glowPayAndPunch, defaultMovement,
            CardType::food),
        row(SkillName::mechanization, raisableCard, levelUp, glowAndPay, lowCards, CardType::human),
    }};
}

// Gives 0 both for a missing key and for a bad value, but notes a problem just for the bad one.
// Whether a key may be missing is for the callers to decide.
int NumberOf(const json::Value& item, const char* key, const std::string& skill,
             std::vector<std::string>& problems) {
    const json::Value* member = json::Find(item, key);
    if (member == nullptr) return 0;
    // Compared as 64 bits before narrowing: 4294967301 cut to a 32-bit int would be 5 and pass for
    // a valid number.
    if (!member->is_number_integer() || member->get<std::int64_t>() < 0 ||
        member->get<std::int64_t>() > 1000) {
        problems.push_back("SkillRules: " + skill + " needs a whole \"" + key + "\" of 0 to 1000");
        return 0;
    }
    return static_cast<int>(member->get<std::int64_t>());
}

// The numbers a skill's effect needs: without them the skill would do nothing and still be paid for.
const char* NumberNeeded(const SkillRule& rule) {
    switch (rule.effect) {
        case Effect::levelUp:
            return "level";
        case Effect::removeBeast:
        case Effect::removeEveryBeast:
        case Effect::removeWarBlock:
            return "gain";
        case Effect::movement:
            return "movement";
        // Placing needs no number, because PlacedLevel turns a level of 0 into the lowest level of
        // the kind.
        case Effect::place:
            return nullptr;
    }
    return nullptr;
}

// Fills the row in place. A problem is noted and reading goes on, so one load reports several
// faults of an entry together.
void ReadRow(const json::Value& item, SkillRule& rule, std::vector<std::string>& problems) {
    const std::string name(ToString(rule.skill));
    rule.level = NumberOf(item, "level", name, problems);
    rule.gain = NumberOf(item, "gain", name, problems);
    rule.movement = NumberOf(item, "movement", name, problems);
    rule.hintUpToMovement = NumberOf(item, "hintUpToMovement", name, problems);
    // Looks at presence alone: a value that is there but wrong has been reported by NumberOf
    // already.
    if (const char* needed = NumberNeeded(rule); needed != nullptr && json::Find(item, needed) == nullptr)
        problems.push_back("SkillRules: " + name + " needs \"" + needed + "\"");
    if (const json::Value* replaces = json::Find(item, "replaces")) {
        const auto replaced =
            replaces->is_string() ? SkillNameFromString(replaces->get<std::string>()) : std::nullopt;
        // An unknown name and a value that is no string both arrive here as nothing, and a skill
        // cannot replace itself.
        if (replaced && *replaced != rule.skill) {
            rule.replaces = replaced;
        } else {
            problems.push_back("SkillRules: " + name + " \"replaces\" names no other skill");
        }
    }
    if (const json::Value* moveTo = json::Find(item, "hintMoveTo")) {
        // Takes exactly two whole numbers, the column first; anything else leaves the hint as it
        // was.
        if (moveTo->is_array() && moveTo->size() == 2 && (*moveTo)[0].is_number_integer() &&
            (*moveTo)[1].is_number_integer()) {
            rule.hintMoveTo = {(*moveTo)[0].get<int>(), (*moveTo)[1].get<int>()};
        } else {
            problems.push_back("SkillRules: " + name + " \"hintMoveTo\" needs a column and a row");
        }
    }
}

// Reads the numbers of the skills' single cards. The rows are needed for their effects, which are
// set in code, so the check for missing numbers follows what each skill does. A skill without an
// entry here keeps the default rule and no problem is noted.
void ReadSingleCards(const json::Value& cards, const std::array<SkillRule, kSkillNameCount>& rows,
                     std::array<SingleCardRule, kSkillNameCount>& single,
                     std::vector<std::string>& problems) {
    for (const auto& [key, item] : cards.items()) {
        const auto skill = SkillNameFromString(key);
        if (!skill || !item.is_object()) {
            problems.push_back("SkillRules: \"singleCards\" has no skill " + key);
            continue;
        }
        const std::string name = "the single " + key + " card";
        SingleCardRule& card = single[static_cast<std::size_t>(*skill)];
        card.cost = NumberOf(item, "cost", name, problems);
        card.gain = NumberOf(item, "gain", name, problems);
        card.movement = NumberOf(item, "movement", name, problems);
        card.from = NumberOf(item, "from", name, problems);
        card.level = NumberOf(item, "level", name, problems);
        const SkillRule& rule = rows[static_cast<std::size_t>(*skill)];
        // Craft, a level-up, needs "cost", "level" and "from"; wheel needs "cost" and "movement";
        // seed, which places a card, needs "cost" alone. The null entries are skipped.
        for (const char* needed :
             {"cost", NumberNeeded(rule), rule.effect == Effect::levelUp ? "from" : nullptr}) {
            if (needed != nullptr && json::Find(item, needed) == nullptr)
                problems.push_back("SkillRules: " + name + " needs \"" + needed + "\"");
        }
    }
}

// The rules as read from the designer data, with the problems found on the way. The rows start
// from Rows() before the constructor body runs, so targets and effects are there even when the
// data cannot be read.
struct Table {
    std::array<SkillRule, kSkillNameCount> rows = Rows();
    std::array<SingleCardRule, kSkillNameCount> single{};
    std::vector<std::string> problems;

    Table() {
        std::string error;
        const auto root = engine::LoadResourceJson("SkillRules", &error);
        const json::Value* skills = root ? json::Find(*root, "skills") : nullptr;
        if (skills == nullptr || !skills->is_array()) {
            problems.push_back("SkillRules: needs a \"skills\" list" +
                               (error.empty() ? "" : " (" + error + ")"));
            // Nothing further can be read, so the skills keep what Rows() gave them and the single
            // cards their defaults.
            return;
        }
        std::array<bool, kSkillNameCount> read{};
        for (const json::Value& item : *skills) {
            const json::Value* name = item.is_object() ? json::Find(item, "skill") : nullptr;
            const auto skill = name != nullptr && name->is_string()
                                   ? SkillNameFromString(name->get<std::string>())
                                   : std::nullopt;
            if (!skill) {
                problems.emplace_back("SkillRules: an entry needs a known \"skill\"");
                continue;
            }
            const auto index = static_cast<std::size_t>(*skill);
            // The first entry for a skill stands; a later one is reported and left unread.
            if (read[index]) {
                problems.push_back("SkillRules: a second entry for " + std::string(ToString(*skill)));
                continue;
            }
            // Marked whatever ReadRow finds, so an entry with bad numbers is not reported as
            // missing too.
            read[index] = true;
            ReadRow(item, rows[index], problems);
        }
        for (std::size_t i = 0; i < read.size(); ++i) {
            if (!read[i])
                problems.push_back("SkillRules: no entry for " +
                                   std::string(ToString(static_cast<SkillName>(i))));
        }
        const json::Value* cards = json::Find(*root, "singleCards");
        if (cards != nullptr && cards->is_object()) {
            ReadSingleCards(*cards, rows, single, problems);
        } else {
            problems.emplace_back("SkillRules: needs a \"singleCards\" object");
        }
    }
};

// Built on the first call and constant from then on, which is why the functions below can hand out
// references into it. The language lets one thread build it while others wait. The problems are
// gathered in that same first call.
const Table& TheTable() {
    static const Table table;
    return table;
}

// Empties the cell and adds to the result, so several removals sum up: three beasts at a gain of 5
// give 15 and a count of 3.
void Clear(Board& board, int x, int y, CardType gainKind, int gain, SkillResult& result) {
    board.at(x, y) = {};
    result.gains[static_cast<std::size_t>(gainKind)] += gain;
    ++result.obstaclesCleared;
}

// Runs the merges set off by the card at (x, y). The gains replace what the result held instead of
// adding to it, so it must come before any other credit.
void Settle(Board& board, int x, int y, SkillResult& result) {
    Merges merges;
    Resolve(board, x, y, merges);
    result.gains = merges.gains;
    result.merges = merges.merges;
}

}  // namespace

const SkillRule& RuleOf(SkillName skill) {
    return TheTable().rows[static_cast<std::size_t>(skill)];
}

const SingleCardRule& SingleCardOf(SkillName skill) {
    return TheTable().single[static_cast<std::size_t>(skill)];
}

const std::vector<std::string>& SkillRuleProblems() {
    return TheTable().problems;
}

// With a minimum of 2 and a cap of 5, asking for 0 or 1 gives 2, 4 stays 4 and 9 gives 5. Should
// the minimum lie above the cap, the minimum wins: minimum 3, cap 2 and asked 4 give 3.
int PlacedLevel(const Board& board, CardType kind, int asked) {
    // Comes first because the board's minimums and caps have entries for the three resource kinds
    // alone.
    if (!IsResource(kind)) return 0;
    const int minimum = board.MinimumOf(kind);
    if (asked == 0 || asked < minimum) return minimum;
    const int cap = board.CapOf(kind);
    return asked > cap ? std::max(cap, minimum) : asked;
}

bool Suits(const SkillRule& rule, const Board& board, int x, int y) {
    const Cell& cell = board.at(x, y);
    switch (rule.target) {
        case Target::emptyCell:
            return IsEmpty(cell);
        case Target::beast:
            return HoldsKind(cell, CardType::beast);
        case Target::warBlock:
            return HoldsKind(cell, CardType::warBlock);
        // A card whose movement already differs from the default is no target, so the effect does
        // not build on itself.
        case Target::cardAtDefaultMovement:
            return cell.card && cell.movement == board.defaultMovement;
        case Target::raisableCard:
            // The kind is tested before CapOf, which has no entry for other kinds. With an asked
            // level of 3 and a cap of 2, a level 2 card is refused, since it would stay at 2.
            return cell.card && IsResource(cell.kind) &&
                   LevelUpRaises(cell.level, rule.level, board.CapOf(cell.kind));
    }
    return false;
}

// Carries out the skill on the board and returns what it earned. It does not test the target, so
// ask Suits first: placing on an occupied cell would overwrite the card there.
SkillResult Apply(const SkillRule& rule, Board& board, int x, int y) {
    SkillResult result;
    Cell& cell = board.at(x, y);
    switch (rule.effect) {
        case Effect::place:
            cell = {.card = true,
                    .blocked = false,
                    .kind = rule.kind,
                    .level = PlacedLevel(board, rule.kind, rule.level),
                    .movement = board.defaultMovement};
            // Other kinds never merge, so there is nothing to settle for them.
            if (IsResource(rule.kind)) Settle(board, x, y, result);
            break;
        case Effect::levelUp:
            cell.level = RaisedLevel(rule.level, board.CapOf(cell.kind));
            // The raised card is a new card, which comes in at the default movement.
            cell.movement = board.defaultMovement;
            // Comes after the new level is set, since groups are found by level. An industry card
            // raised to 3 that completes a group of three level 3 cards credits 3 × 3 = 9 and
            // becomes level 4 if the cap allows.
            Settle(board, x, y, result);
            break;
        case Effect::removeBeast:
        case Effect::removeWarBlock:
            Clear(board, x, y, rule.kind, rule.gain, result);
            break;
        case Effect::removeEveryBeast:
            // The cell played on does not matter here: the whole board is searched, and each beast
            // pays the gain.
            for (int cx = 0; cx < Board::kColumns; ++cx) {
                for (int cy = 0; cy < Board::kRows; ++cy) {
                    if (HoldsKind(board.at(cx, cy), CardType::beast))
                        Clear(board, cx, cy, rule.kind, rule.gain, result);
                }
            }
            break;
        case Effect::movement:
            // Kind and level stay as they are, so no group can form and nothing is settled.
            cell.movement = rule.movement;
            result.movement = rule.movement;
            break;
    }
    return result;
}

}  // namespace epochs::rules
