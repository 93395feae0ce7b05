#include "game/tutorial/FirstTutorialData.hpp"

#include <iostream>
#include <optional>
#include <string>

#include "engine/Json.hpp"
#include "engine/Resources.hpp"

namespace epochs {

namespace {

namespace json = engine::json;

std::optional<int> IntMember(const json::Value& object, const char* key) {
    const json::Value* member = json::Find(object, key);
    if (member == nullptr || !member->is_number_integer()) return std::nullopt;
    return static_cast<int>(member->get<std::int64_t>());
}

std::optional<CardType> KindMember(const json::Value& object) {
    const json::Value* member = json::Find(object, "kind");
    if (member == nullptr || !member->is_string()) return std::nullopt;
    for (int i = 0; i < kCardTypeCount; ++i) {
        const auto kind = static_cast<CardType>(i);
        if (ToString(kind) == member->get<std::string>()) return kind;
    }
    return std::nullopt;
}

bool Read(const json::Value& root, FirstTutorialData& data, std::string& error) {
    const json::Value* movable = json::Find(root, "movableCell");
    const auto movableX = movable != nullptr ? IntMember(*movable, "x") : std::nullopt;
    const auto movableY = movable != nullptr ? IntMember(*movable, "y") : std::nullopt;
    if (!movableX || !movableY) {
        error = "movableCell needs integer x and y";
        return false;
    }
    data.movableX = *movableX;
    data.movableY = *movableY;
    const json::Value* layout = json::Find(root, "startingLayout");
    if (layout == nullptr || !layout->is_array()) {
        error = "startingLayout must be a list";
        return false;
    }
    for (const json::Value& entry : *layout) {
        const auto x = IntMember(entry, "x");
        const auto y = IntMember(entry, "y");
        const auto kind = KindMember(entry);
        if (!x || !y || !kind) {
            error = "every startingLayout entry needs integer x and y and a card kind";
            return false;
        }
        data.startingLayout.push_back({*x, *y, *kind});
    }
    return true;
}

FirstTutorialData LoadFromResources() {
    FirstTutorialData data;
    std::string error;
    const auto root = engine::LoadResourceJson("FirstTutorial", &error);
    if (!root || !Read(*root, data, error)) {
        // Only a broken build gets here; the tests read the file.
        std::cerr << "epochs: the designer data FirstTutorial cannot be read: " << error << '\n';
        data.startingLayout.clear();
    }
    return data;
}

}  // namespace

const FirstTutorialData& LoadFirstTutorialData() {
    static const FirstTutorialData data = LoadFromResources();
    return data;
}

}  // namespace epochs
