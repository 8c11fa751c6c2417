/*
 * Ties each kind of action to its C++ class and its stored name through one table, `kClasses`.
 * `MakeAction` searches it by the row's action cell, `SerializeObject` by the object's own class,
 * and `DeserializeAction` by the name in the stream. Both ways of making an action end in the
 * entry's `Make`, which builds it from a row.
 */
#include "game/comics/format/serialize_extention.h"

#include <algorithm>
#include <typeinfo>

namespace keeneye {
namespace {

// Written into each stream and compared on reading, so changing it makes streams stored before
// unreadable.
constexpr char kLibrary[] = "KeenEye.Comics";

struct ActionClass {
    ACTION_TYPE Type;
    std::string_view Name;
    const std::type_info& Id;
    std::shared_ptr<const ActionBase> (*Make)(ComicsRow row);
};

template <class T>
constexpr ActionClass Class(ACTION_TYPE type, std::string_view name) {
    return {type, name, typeid(T),
            [](ComicsRow row) -> std::shared_ptr<const ActionBase> { return std::make_shared<T>(std::move(row)); }};
}

using enum ACTION_TYPE;
// `ClearAction` stands here twice, as two action types share it. A search by class or name stops
// at the first entry, which does no harm since both have the same name and make the same class.
constexpr ActionClass kClasses[] = {
    Class<ShowObjectAction>(SHOW_OBJECT, "Comics.Actions.ShowObjectAction"),
    Class<HideObjectAction>(HIDE_OBJECT, "Comics.Actions.HideObjectAction"),
    Class<ShowReplicAction>(SHOW_REPLIC, "Comics.Actions.ShowReplicAction"),
    Class<HideReplicAction>(HIDE_REPLIC, "Comics.Actions.HideReplicAction"),
    Class<ShowNarrativeAction>(SHOW_NARRATIVE, "Comics.Actions.ShowNarrativeAction"),
    Class<HideNarrativeAction>(HIDE_NARRATIVE, "Comics.Actions.HideNarrativeAction"),
    Class<ShowBackgroundAction>(SHOW_BACKGROUND, "Comics.Actions.ShowBackgroundAction"),
    Class<ShowThoughtsAction>(SHOW_THOUGHTS, "Comics.Actions.ShowThoughtsAction"),
    Class<HideThoughtsAction>(HIDE_THOUGHTS, "Comics.Actions.HideThoughtsAction"),
    Class<ShowTimestampAction>(SHOW_TIMESTAMP, "Comics.Actions.ShowTimestampAction"),
    Class<HideTimestampAction>(HIDE_TIMESTAMP, "Comics.Actions.HideTimestampAction"),
    Class<ClearAction>(CLEAR_BUBBLES, "Comics.Actions.ClearAction"),
    Class<ClearAction>(CLEAR_SLOT, "Comics.Actions.ClearAction"),
};

// Types without an entry, such as `NONE` or `ACTION_1`, end here with `ComicsError`.
const ActionClass& FindClass(auto matches, const char* otherwise) {
    const auto* found = std::ranges::find_if(kClasses, matches);
    if (found == std::end(kClasses)) throw ComicsError(otherwise);
    return *found;
}

}  // namespace

std::shared_ptr<const ActionBase> MakeAction(ComicsRow row) {
    // A row too short to have an action cell counts as `NONE` and is refused below.
    const auto type =
        row.size() > INDECIES::ACTION ? EnumExtention::ParseAsEnum<ACTION_TYPE>(row[INDECIES::ACTION]) : NONE;
    return FindClass([&](const ActionClass& each) { return each.Type == type; }, "The row names no action")
        .Make(std::move(row));
}

std::string SerializeExtention::SerializeObject(const ActionBase& action) {
    // `typeid` of a reference to a polymorphic class gives the object's actual class, not
    // `ActionBase`.
    const ActionClass& actionClass =
        FindClass([&](const ActionClass& each) { return each.Id == typeid(action); }, "That action can't be stored");
    return nrbf::Write({kLibrary, std::string(actionClass.Name), action.Fields()});
}

std::shared_ptr<const ActionBase> SerializeExtention::DeserializeAction(std::string_view data) {
    const nrbf::Record record = nrbf::Read(data);
    const ActionClass& actionClass =
        FindClass([&](const ActionClass& each) { return record.Library == kLibrary && each.Name == record.Class; },
                  "The stored object is no action");
    const auto info = std::ranges::find(record.Members, "_info", &nrbf::Member::Name);
    // `get_if` gives null when `_info` holds something other than strings, so that case fails like
    // a missing one.
    const ComicsRow* row = info == record.Members.end() ? nullptr : std::get_if<ComicsRow>(&info->Value);
    if (!row) throw ComicsError("The stored action has no row");

    // Every other field follows from the row, so no stream can make an action that no row could.
    std::shared_ptr<const ActionBase> action = actionClass.Make(*row);
    // The order of the members is free, but names, types and values must all agree: a byte 3 does
    // not equal a whole number 3.
    if (!std::ranges::is_permutation(action->Fields(), record.Members)) {
        throw ComicsError("The stored action's fields do not match its row");
    }
    return action;
}

}  // namespace keeneye
