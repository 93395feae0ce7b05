#pragma once

#include "engine/Component.hpp"
#include "game/model/GridObj.hpp"

namespace epochs {

// The card component on the root of every card: it owns the card's cell record.
class Resource : public engine::Component {
public:
    GridObjPtr gridObject = std::make_shared<GridObj>();
};

}  // namespace epochs
