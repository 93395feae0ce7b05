// SPDX-License-Identifier: MIT
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/presentation/CardLook.hpp"
#include "game/rules/SkillRules.hpp"
#include "game/tutorial/HintFrames.hpp"
#include "platform/drawing/IconShapes.hpp"

// The skill hints' loops: a small board of 5 x 3 cells over the hand, the skill card lifted from the
// hand and carried by a finger to its target cell, dropped, and what it does there.
namespace epochs::drawing::shapes {

namespace {

constexpr int kColumns = 5;
constexpr int kRows = 3;
constexpr float kPitch = 0.175f;
constexpr float kCell = 0.15f;
constexpr float kBoardY = 0.17f;
constexpr Point2 kHand{0.0f, -0.27f};
constexpr int kTargetColumn = 2;
constexpr int kTargetRow = 1;

// The frames of the loop, by index: resting in the hand, lifted and carried, dropped, what follows.
constexpr int kLiftFrame = 1;
constexpr int kDropFrame = 7;
constexpr int kResultFrame = 8;

constexpr engine::Color kBoard = Rgb(0x1B2233);
constexpr engine::Color kTile = Rgb(0x2C3650);
constexpr engine::Color kHandStrip = Rgb(0x141A28);
constexpr engine::Color kLit = Rgb(0xFFD666);
constexpr engine::Color kSkillFace = Rgb(0xF4EBD0);
constexpr engine::Color kSkillRim = Rgb(0xB8860B);
constexpr engine::Color kPip = Rgb(0xFFFFFF);

struct CardOnBoard {
    CardType kind;
    int level = 1;
};

using Cells = std::array<std::array<std::optional<CardOnBoard>, kRows>, kColumns>;

// What a skill does, as the loop shows it.
struct Story {
    Cells before{};
    Cells after{};
    // A picture that rises from each cleared cell (the hunt's food, the shelter's survivors).
    const char* gain = nullptr;
    // Cells the dropped card lets the target's card reach, lit after the drop.
    int reach = 0;
    // Where the target's card goes with its new reach, in the last frames.
    std::optional<std::pair<int, int>> moveTo;
};

Point2 CellCentre(int column, int row) {
    return {(static_cast<float>(column) - 2.0f) * kPitch,
            kBoardY + (1.0f - static_cast<float>(row)) * kPitch};
}

// `icon` shrunk by `scale` about its centre and moved to `at`.
void Place(Icon& frame, const Icon& icon, Point2 at, float scale) {
    for (IconPart part : icon) {
        for (Point2& p : part.points) p = {at.x + p.x * scale, at.y + p.y * scale};
        part.rx *= scale;
        part.ry *= scale;
        part.width *= scale;
        frame.push_back(std::move(part));
    }
}

void Card(Icon& frame, const Library& library, CardOnBoard card, Point2 at, float size) {
    frame.push_back(Box(CardColor(card.kind, card.level), at.x, at.y, size, size, size * 0.16f));
    if (const auto found = library.find(CardPicture(card.kind, card.level)); found != library.end())
        Place(frame, found->second, {at.x, at.y + size * 0.06f}, size * 0.72f);
    const bool resource =
        card.kind == CardType::food || card.kind == CardType::industry || card.kind == CardType::human;
    if (!resource) return;
    // The level as dots along the foot of the card.
    const float step = size * 0.17f;
    const float first = at.x - step * static_cast<float>(card.level - 1) * 0.5f;
    for (int i = 0; i < card.level; ++i)
        frame.push_back(
            Circle(kPip, first + step * static_cast<float>(i), at.y - size * 0.36f, size * 0.06f));
}

void SkillCardAt(Icon& frame, const Library& library, SkillName skill, Point2 at, float scale) {
    const float w = 0.17f * scale;
    const float h = 0.21f * scale;
    frame.push_back(Box(kSkillRim, at.x, at.y, w + 0.02f * scale, h + 0.02f * scale, 0.035f * scale));
    frame.push_back(Box(kSkillFace, at.x, at.y, w, h, 0.03f * scale));
    if (const auto found = library.find(ToString(skill)); found != library.end())
        Place(frame, found->second, at, 0.15f * scale);
}

void Board(Icon& frame, const Library& library, const Cells& cells, int reach,
           std::optional<std::pair<int, int>> skip) {
    frame.push_back(Box(kBoard, 0.0f, kBoardY, kPitch * kColumns + 0.04f, kPitch * kRows + 0.04f, 0.04f));
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            const Point2 at = CellCentre(c, r);
            const int distance = std::abs(c - kTargetColumn) + std::abs(r - kTargetRow);
            const bool lit = reach > 0 && distance > 0 && distance <= reach;
            if (lit) frame.push_back(Box(kLit, at.x, at.y, kCell + 0.02f, kCell + 0.02f, 0.03f));
            frame.push_back(Box(kTile, at.x, at.y, kCell, kCell, 0.025f));
            if (skip && skip->first == c && skip->second == r) continue;
            if (cells[c][r]) Card(frame, library, *cells[c][r], at, kCell * 0.92f);
        }
    }
    frame.push_back(Box(kHandStrip, 0.0f, kHand.y, 0.96f, 0.28f, 0.05f));
}

Icon Finger(const Library& library, Point2 tip, bool pressing) {
    Icon finger;
    const auto found = library.find("pointer");
    if (found == library.end()) return finger;
    // The picture's fingertip is near its top-left corner, at (-0.28, 0.38) of its square.
    const float scale = pressing ? 0.19f : 0.21f;
    Place(finger, found->second, {tip.x + 0.28f * scale, tip.y - 0.38f * scale}, scale);
    return finger;
}

// The loop tells what the skill's row of the rules' table says it does, with the row's numbers.
Story StoryOf(SkillName skill) {
    const rules::SkillRule& rule = rules::RuleOf(skill);
    Story story;
    auto& b = story.before;
    auto& a = story.after;
    const int tc = kTargetColumn;
    const int tr = kTargetRow;
    // A few cards around the target, so the picture reads as a board in play.
    b[0][2] = CardOnBoard{CardType::food, 1};
    b[4][0] = CardOnBoard{CardType::human, 1};
    b[3][2] = CardOnBoard{CardType::industry, 1};
    // Where the obstacles stand; the hunt for every beast finds two more beside the target.
    std::vector<std::pair<int, int>> cleared{{tc, tr}};
    switch (rule.effect) {
        case rules::Effect::place:
            break;
        case rules::Effect::levelUp:
            b[tc][tr] = CardOnBoard{rule.kind, rule.level - 1};
            break;
        case rules::Effect::removeEveryBeast:
            cleared.insert(cleared.end(), {{0, 0}, {4, 2}});
            [[fallthrough]];
        case rules::Effect::removeBeast:
        case rules::Effect::removeWarBlock:
            for (const auto& [c, r] : cleared)
                b[c][r] = CardOnBoard{rule.effect == rules::Effect::removeWarBlock ? CardType::warBlock
                                                                                   : CardType::beast};
            story.gain = ToString(rule.kind).data();
            break;
        case rules::Effect::movement:
            b[tc][tr] = CardOnBoard{CardType::food, 1};
            // Past the small board's span a range shows as the whole board.
            story.reach = std::min(rule.movement, kColumns + kRows);
            story.moveTo = rule.hintMoveTo;
            break;
    }
    a = b;
    switch (rule.effect) {
        case rules::Effect::place:
            a[tc][tr] = CardOnBoard{rule.kind, std::max(rule.level, 1)};
            break;
        case rules::Effect::levelUp:
            a[tc][tr] = CardOnBoard{rule.kind, rule.level};
            break;
        case rules::Effect::removeBeast:
        case rules::Effect::removeEveryBeast:
        case rules::Effect::removeWarBlock:
            for (const auto& [c, r] : cleared) a[c][r].reset();
            break;
        case rules::Effect::movement:
            break;
    }
    return story;
}

bool Differ(const std::optional<CardOnBoard>& a, const std::optional<CardOnBoard>& b) {
    if (a.has_value() != b.has_value()) return true;
    return a && (a->kind != b->kind || a->level != b->level);
}

Icon Frame(const Library& library, SkillName skill, int index) {
    const Story story = StoryOf(skill);
    const Point2 target = CellCentre(kTargetColumn, kTargetRow);
    Icon frame;
    if (index < kDropFrame) {
        Board(frame, library, story.before, 0, std::nullopt);
        // Lifted, the card grows a little and travels in even steps to the target.
        const float travel =
            std::clamp(static_cast<float>(index - kLiftFrame) / (kDropFrame - 1 - kLiftFrame), 0.0f, 1.0f);
        const Point2 at{kHand.x + (target.x - kHand.x) * travel, kHand.y + (target.y - kHand.y) * travel};
        const bool lifted = index >= kLiftFrame;
        SkillCardAt(frame, library, skill, at, lifted ? 1.1f : 1.0f);
        for (IconPart& part : Finger(library, {at.x + 0.02f, at.y - 0.02f}, lifted)) frame.push_back(part);
        return frame;
    }
    const int since = index - kResultFrame;
    const bool moved = story.moveTo && since >= 2;
    Cells shown = story.after;
    if (moved) {
        shown[story.moveTo->first][story.moveTo->second] = shown[kTargetColumn][kTargetRow];
        shown[kTargetColumn][kTargetRow].reset();
    }
    Board(frame, library, shown, moved ? 0 : story.reach, std::nullopt);
    if (index == kDropFrame) {
        frame.push_back(Band(kLit, target.x, target.y, kCell * 0.62f, 0.018f, 0.0f, 360.0f));
        return frame;
    }
    if (story.gain != nullptr) {
        const auto found = library.find(story.gain);
        for (int c = 0; c < kColumns; ++c) {
            for (int r = 0; r < kRows; ++r) {
                if (!story.before[c][r] || story.after[c][r] || found == library.end()) continue;
                const Point2 at = CellCentre(c, r);
                Place(frame, found->second, {at.x, at.y + 0.02f + 0.025f * static_cast<float>(since)}, 0.12f);
            }
        }
    }
    if (!story.moveTo &&
        Differ(story.before[kTargetColumn][kTargetRow], story.after[kTargetColumn][kTargetRow]) &&
        story.after[kTargetColumn][kTargetRow] && since < 2)
        frame.push_back(Band(kLit, target.x, target.y, kCell * 0.66f, 0.014f, 0.0f, 360.0f));
    return frame;
}

}  // namespace

std::vector<std::string> HintPictureNames(SkillName skill) {
    const Story story = StoryOf(skill);
    std::vector<std::string> names{std::string(ToString(skill)), "pointer"};
    for (const Cells* cells : {&story.before, &story.after}) {
        for (const auto& column : *cells) {
            for (const auto& card : column) {
                if (card) names.push_back(CardPicture(card->kind, card->level));
            }
        }
    }
    if (story.gain != nullptr) names.emplace_back(story.gain);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void AddHintIcons(const Library& pictures, Library& library) {
    for (int s = 0; s < kSkillNameCount; ++s) {
        const auto skill = static_cast<SkillName>(s);
        for (int i = 0; i < kHintFrameCount; ++i)
            library[HintFrameName(skill, i)] = Frame(pictures, skill, i);
    }
}

}  // namespace epochs::drawing::shapes
