/*
 * Keeps each frame's actions in two forms, live objects and stored streams, and converts between
 * them through `SerializeExtention`. Neither form follows the other by itself: `Serialize`
 * rebuilds the streams from the objects, and `Deserialize` the objects from the streams.
 */
#include "game/comics/format/comics_database.h"

#include <algorithm>

#include "game/comics/format/serialize_extention.h"

namespace keeneye {

SerializedAction::SerializedAction(const ActionBase& action)
    : SerializedAction(std::to_string(action.ID()), SerializeExtention::SerializeObject(action)) {}

int SerializedAction::ID() const {
    return cells::Integer(_id);
}

std::shared_ptr<const ActionBase> SerializedAction::Deserialize() const {
    return SerializeExtention::DeserializeObject<ActionBase>(_data);
}

FrameData::FrameData(std::string id, std::vector<SerializedAction> stored)
    : _databaseID(std::move(id)), _serializedData(std::move(stored)) {
    // "12.3" gives the frame id "3". Parts after the second are ignored.
    const std::vector<std::string> parts = cells::Split(_databaseID, ".");
    if (parts.size() < 2) throw ComicsError("\"" + _databaseID + "\" is not the id of a frame");
    _id = parts[1];
}

void FrameData::AddAction(std::shared_ptr<const ActionBase> action) {
    _actions.push_back(std::move(action));
    Serialize();
}

// Whatever was stored is dropped first, so a frame made from stored data needs `Deserialize`
// before this or `AddAction`, or its old actions are lost.
void FrameData::Serialize() {
    _serializedData.clear();
    for (const auto& action : _actions) _serializedData.emplace_back(*action);
}

const FrameData::Actions& FrameData::Deserialize() {
    _actions.clear();
    for (const SerializedAction& stored : _serializedData) _actions.push_back(stored.Deserialize());
    return _actions;
}

int ComicsData::ID() const {
    return cells::Integer(_id);
}

void ComicsData::Serizalie() {
    for (FrameData& frame : _frames) frame.Serialize();
}

void ComicsData::Deserialize() {
    for (FrameData& frame : _frames) frame.Deserialize();
}

// The pointer leads into `Comics` and holds only until that vector changes.
const ComicsData* ComicsDatabase::GetComics(int id) const {
    const auto found = std::ranges::find(Comics, id, &ComicsData::ID);
    return found == Comics.end() ? nullptr : &*found;
}

}  // namespace keeneye
