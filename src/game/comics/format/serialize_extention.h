#pragma once

#include <memory>

#include "game/comics/format/actions.h"

namespace keeneye {

/// An action of the class that the row's type asks for. Throws `ComicsError`, also for a type that has no class.
std::shared_ptr<const ActionBase> MakeAction(ComicsRow row);

/// Turns actions into [MS-NRBF] streams and back.
namespace SerializeExtention {

std::string SerializeObject(const ActionBase& action);

/// Makes nothing but the action classes, whatever the stream names. Throws `ComicsError`.
std::shared_ptr<const ActionBase> DeserializeAction(std::string_view data);

template <class T>
std::shared_ptr<const T> DeserializeObject(std::string_view data) {
    if (auto action = std::dynamic_pointer_cast<const T>(DeserializeAction(data))) return action;
    throw ComicsError("The stored action is of another class than was expected");
}

}  // namespace SerializeExtention

}  // namespace keeneye
