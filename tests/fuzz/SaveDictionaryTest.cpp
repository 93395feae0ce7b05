// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

#include "game/model/GameDatasScriptable.hpp"

namespace epochs {
namespace {

// The save loader's fuzzer reaches a member past the parser only when its dictionary names it: a
// member added to the save without its entry there is one the fuzzer hardly ever tries.
TEST(SaveDictionaryTest, NamesEveryMemberOfTheSave) {
    std::ifstream in(std::filesystem::path(EPOCHS_SOURCE_DIR) / "fuzz/save.dict");
    ASSERT_TRUE(in) << "fuzz/save.dict";
    std::set<std::string> entries;
    for (std::string line; std::getline(in, line);) entries.insert(line);
    GameDatasScriptable record;
    GameDatasScriptable::VisitMembers(record, [&](std::string_view name, const auto&) {
        EXPECT_TRUE(entries.contains("\"\\\"" + std::string(name) + "\\\":\"")) << name;
    });
}

}  // namespace
}  // namespace epochs
