#pragma once

#include <string_view>

#include "backend/api/profile_view.h"

namespace keeneye::backend {

class Limits;
class RequestBody;
class Store;

/// What an action works with, inside the transaction of its request.
struct Call {
    Turn& turn;
    const RequestBody& body;
    Json& answer;  ///< For fields besides the status and the profile.
    Store& store;
    Limits& limits;
};

/// A POST by which a signed-in player does something.
using Action = void (*)(Call&);

/// The action at a path such as "/api/open_hint/", or null.
Action FindAction(std::string_view path);

}  // namespace keeneye::backend
