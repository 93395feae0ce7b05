// SPDX-License-Identifier: MIT
#pragma once

#include "tools/bot/BoardView.hpp"

namespace epochs::testing {

// A card as the bot sees it on a cell of its board view.
inline bot::BoardView::Cell BotCard(CardType kind, int level = 1, int movement = 1) {
    bot::BoardView::Cell cell;
    cell.card = true;
    cell.kind = kind;
    cell.level = level;
    cell.movement = movement;
    return cell;
}

}  // namespace epochs::testing
