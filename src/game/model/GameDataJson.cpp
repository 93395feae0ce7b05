// SPDX-License-Identifier: MIT
#include "game/model/GameDataJson.hpp"

#include <cmath>
#include <limits>
#include <optional>

namespace epochs {

namespace json = engine::json;

namespace {

// Saves game data as a JSON object and reads it back, with `GameDatasScriptable::VisitMembers`
// handing each member's name and value to a writer or a reader. Both sides choose an overload by
// the member's type, so a member of a new type needs one in each. The `As...` converters give
// nothing for a value of the wrong shape, and the reader then either fails the whole read or
// reports the member and keeps its old value. Reading works on a copy, so a failed read leaves the
// caller's data as it was.
void WriteTemplate(json::Writer& w, engine::TemplateRef ref) {
    w.BeginObject();
    w.Key("instanceID");
    w.Int(ref.instanceID);
    w.EndObject();
}

// The keys written here must stay the same as those `AsCell` looks for: it treats an absent key as
// a default, so a renamed one would lose its value without any report.
void WriteCell(json::Writer& w, const GridObj& cell) {
    w.BeginObject();
    w.Key("obj");
    // A cell record names a scene object only while it lives; a saved record never does.
    w.BeginObject();
    w.Key("instanceID");
    // A cell with no object writes 0. `AsCell` does not read this member back, so it has no effect
    // on a load.
    w.Int(cell.obj ? cell.obj.handle().index : 0);
    w.EndObject();
    w.Key("gridX");
    w.Int(cell.gridX);
    w.Key("gridY");
    w.Int(cell.gridY);
    w.Key("gridPos");
    w.BeginObject();
    w.Key("x");
    w.Float(cell.gridPos.x);
    w.Key("y");
    w.Float(cell.gridPos.y);
    w.Key("z");
    w.Float(cell.gridPos.z);
    w.EndObject();
    w.Key("cardType");
    // Enums are written as numbers, so changing the value of a card type changes what existing
    // saves mean.
    w.Int(static_cast<int>(cell.cardType));
    w.Key("cardLevel");
    w.Int(cell.cardLevel);
    w.Key("movement");
    w.Int(cell.movement);
    w.Key("tempValue");
    w.Int(cell.tempValue);
    w.EndObject();
}

// One overload for each member type. `Eras` needs its own, because a scoped enum does not convert
// to int by itself.
struct MemberWriter {
    json::Writer& w;

    void operator()(const char* name, int value) { Key(name).Int(value); }
    void operator()(const char* name, float value) { Key(name).Float(value); }
    void operator()(const char* name, bool value) { Key(name).Bool(value); }
    void operator()(const char* name, Eras value) { Key(name).Int(static_cast<int>(value)); }
    void operator()(const char* name, engine::TemplateRef value) { WriteTemplate(Key(name), value); }
    void operator()(const char* name, const std::vector<int>& values) {
        Key(name).BeginArray();
        for (int v : values) w.Int(v);
        w.EndArray();
    }
    void operator()(const char* name, const std::vector<std::string>& values) {
        Key(name).BeginArray();
        for (const auto& v : values) w.String(v);
        w.EndArray();
    }
    void operator()(const char* name, const std::vector<engine::TemplateRef>& values) {
        Key(name).BeginArray();
        for (auto v : values) WriteTemplate(w, v);
        w.EndArray();
    }
    void operator()(const char* name, const std::vector<GridObj>& values) {
        Key(name).BeginArray();
        for (const auto& v : values) WriteCell(w, v);
        w.EndArray();
    }

    // Writes the key and hands back the writer, so that the value can follow in the same
    // expression; a key must be followed by exactly one value.
    json::Writer& Key(const char* name) {
        w.Key(name);
        return w;
    }
};

// Gives an int only when the number fits one exactly; strings, booleans, fractions and numbers out
// of range give nothing and are never rounded or clamped.
std::optional<int> AsInt(const json::Value& v) {
    // Unsigned numbers are compared as unsigned, so one beyond the signed 64-bit range cannot wrap
    // round to a negative and slip through.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(i);
    }
    // A whole number written with a fraction (3.0) still means 3.
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // The range is tested before the cast, as converting a double that does not fit an int is
        // undefined. 2.5 fails the first test, and so does NaN, which is unequal to itself;
        // infinity fails the range.
        if (std::trunc(d) != d || d < std::numeric_limits<int>::min() ||
            d > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(d);
    }
    return std::nullopt;
}

// Whole numbers are taken too, so 3 reads as 3.0.
std::optional<float> AsFloat(const json::Value& v) {
    if (!v.is_number()) return std::nullopt;
    const auto f = static_cast<float>(v.get<double>());
    // A number such as 1e39 is finite as a double but not as a float, and must not reach a
    // position as infinity.
    if (!std::isfinite(f)) return std::nullopt;
    return f;
}

std::optional<engine::TemplateRef> AsTemplate(const json::Value& v) {
    if (!v.is_object()) return std::nullopt;
    const json::Value* id = json::Find(v, "instanceID");
    // An object without an id counts as an empty reference, while an id of the wrong type is
    // refused.
    if (id == nullptr) return engine::TemplateRef{};
    const auto value = AsInt(*id);
    if (!value) return std::nullopt;
    return engine::TemplateRef{*value};
}

// Reads one board cell, or nothing if a member it has is of the wrong shape. Absent members keep
// the defaults of a new `GridObj`, and unknown ones are ignored.
std::optional<GridObj> AsCell(const json::Value& v) {
    if (!v.is_object()) return std::nullopt;
    GridObj cell;
    // True means "nothing wrong", which includes a key that is absent; only a value that is there
    // and is not an int gives false.
    const auto readInt = [&](const char* key, int& field) {
        const json::Value* member = json::Find(v, key);
        if (member == nullptr) return true;
        const auto value = AsInt(*member);
        if (value) field = *value;
        return value.has_value();
    };
    int cardType = 0;
    if (!readInt("gridX", cell.gridX) || !readInt("gridY", cell.gridY) || !readInt("cardType", cardType) ||
        !readInt("cardLevel", cell.cardLevel) || !readInt("movement", cell.movement) ||
        !readInt("tempValue", cell.tempValue)) {
        // `cell` may be half filled by now, but it is local and is dropped whole.
        return std::nullopt;
    }
    cell.cardType = static_cast<CardType>(cardType);
    if (const json::Value* pos = json::Find(v, "gridPos")) {
        if (!pos->is_object()) return std::nullopt;
        for (auto [key, field] :
             {std::pair{"x", &cell.gridPos.x}, {"y", &cell.gridPos.y}, {"z", &cell.gridPos.z}}) {
            const json::Value* member = json::Find(*pos, key);
            // Each axis may be left out by itself: {"x": 2} sets x and leaves y and z at their
            // defaults.
            if (member == nullptr) continue;
            const auto value = AsFloat(*member);
            if (!value) return std::nullopt;
            *field = *value;
        }
    }
    return cell;
}

// All or nothing: one element that cannot be converted refuses the whole list, so the entries
// never shift to other indexes. An empty array is a valid, empty list.
template <typename T, typename Convert>
std::optional<std::vector<T>> AsList(const json::Value& v, Convert convert) {
    if (!v.is_array()) return std::nullopt;
    std::vector<T> list;
    list.reserve(v.size());
    for (const auto& element : v) {
        auto item = convert(element);
        if (!item) return std::nullopt;
        list.push_back(std::move(*item));
    }
    return list;
}

std::optional<std::string> AsString(const json::Value& v) {
    if (!v.is_string()) return std::nullopt;
    return v.get<std::string>();
}

// What a save reader says of a member it could not use; the member's text is never quoted, as it may
// be anything.
std::string Unusable(const char* name) {
    return std::string("member \"") + name + "\" has the wrong type: it keeps the value it had";
}

// The reading side of `MemberWriter`. `unusable` sets how strict it is: with a list, bad members
// are noted there and the visit goes on; without one, the first bad member is kept in `failed` and
// ends the reading.
struct MemberReader {
    const json::Value& json;
    bool readTemplates;
    std::vector<std::string>* unusable;  // null: the first member of the wrong shape fails the read
    std::string failed;                  // the first member of the wrong shape

    template <typename T, typename Convert>
    void Read(const char* name, T& field, Convert convert) {
        // The visit cannot be stopped from here, so after a failure the remaining members are
        // passed over and `failed` keeps the first name.
        if (!failed.empty()) return;
        const json::Value* member = json::Find(json, name);
        // An absent member is no error: the field keeps what the caller's data held, which lets a
        // save without it still load.
        if (member == nullptr) return;
        auto value = convert(*member);
        if (!value) {
            if (unusable != nullptr) {
                unusable->push_back(Unusable(name));
            } else {
                failed = name;
            }
            return;
        }
        // Assigned only after the conversion succeeded, so a field is never left half read.
        field = std::move(*value);
    }

    void operator()(const char* name, int& field) { Read(name, field, AsInt); }
    void operator()(const char* name, float& field) { Read(name, field, AsFloat); }
    void operator()(const char* name, bool& field) {
        Read(name, field, [](const json::Value& v) {
            return v.is_boolean() ? std::optional(v.get<bool>()) : std::nullopt;
        });
    }
    void operator()(const char* name, Eras& field) {
        Read(name, field, [](const json::Value& v) {
            const auto i = AsInt(v);
            return i ? std::optional(static_cast<Eras>(*i)) : std::nullopt;
        });
    }
    void operator()(const char* name, std::vector<int>& field) {
        Read(name, field, [](auto& v) { return AsList<int>(v, AsInt); });
    }
    void operator()(const char* name, std::vector<std::string>& field) {
        Read(name, field, [](auto& v) { return AsList<std::string>(v, AsString); });
    }
    void operator()(const char* name, std::vector<GridObj>& field) {
        // Cards are dropped one by one only when there is a list to report to and the member is an
        // array. Otherwise `Read` does the work, with its usual handling of an absent member, a
        // wrong type or a strict read.
        if (unusable == nullptr || !json::Find(json, name) || !json::Find(json, name)->is_array()) {
            Read(name, field, [](auto& v) { return AsList<GridObj>(v, AsCell); });
            return;
        }
        // One card that cannot be used costs that card, not the board.
        std::vector<GridObj> cards;
        std::size_t dropped = 0;
        std::size_t first = 0;
        const json::Value& list = *json::Find(json, name);
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (auto cell = AsCell(list[i])) {
                cards.push_back(*cell);
            } else if (dropped++ == 0) {
                first = i;
            }
        }
        if (dropped > 0) {
            unusable->push_back(std::string(name) + ": dropped " + std::to_string(dropped) +
                                (dropped == 1 ? " card" : " cards") +
                                " of the wrong shape (the first is entry " + std::to_string(first) + ")");
        }
        // The good cards keep their order but close up over the gaps, so an index here may differ
        // from the one in the file. If no card was usable, the board becomes empty and does not
        // keep its old cards.
        field = std::move(cards);
    }
    void operator()(const char* name, engine::TemplateRef& field) {
        // When templates are not to be read, the field keeps the reference it had, and nothing is
        // reported even if the saved one has the wrong shape.
        if (readTemplates) Read(name, field, AsTemplate);
    }
    void operator()(const char* name, std::vector<engine::TemplateRef>& field) {
        if (readTemplates)
            Read(name, field, [](auto& v) { return AsList<engine::TemplateRef>(v, AsTemplate); });
    }
};

}  // namespace

void WriteGameData(json::Writer& writer, const GameDatasScriptable& data) {
    writer.BeginObject();
    // Members come out in the order `VisitMembers` goes through them; reading finds them by name
    // and does not depend on it.
    GameDatasScriptable::VisitMembers(data, MemberWriter{writer});
    writer.EndObject();
}

std::string WriteGameData(const GameDatasScriptable& data) {
    json::Writer writer;
    WriteGameData(writer, data);
    return writer.str();
}

// False means `data` was not touched. With `unusable` given, only a text that is not an object
// fails; bad members are listed there and the result is still true, so a caller must look at the
// list to learn of them.
bool ReadGameData(const json::Value& json, GameDatasScriptable& data, TemplateMembers templates,
                  std::string* error, std::vector<std::string>* unusable) {
    if (!json.is_object()) {
        if (error != nullptr) *error = "the text is not a JSON object";
        return false;
    }
    // Starts from the caller's data, not from a fresh record, because absent and unusable members
    // keep the values they had.
    GameDatasScriptable read = data;
    MemberReader reader{json, templates == TemplateMembers::Read, unusable, {}};
    GameDatasScriptable::VisitMembers(read, reader);
    // Only a strict read can get here with a name in `failed`; members read before it are in the
    // copy and go with it.
    if (!reader.failed.empty()) {
        if (error != nullptr) *error = "member \"" + reader.failed + "\" has the wrong type";
        return false;
    }
    data = std::move(read);
    return true;
}

}  // namespace epochs
