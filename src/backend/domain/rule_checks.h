#pragma once

namespace keeneye::backend {

struct Rules;

/// Throws `std::runtime_error` when the rules break something that the rest of the server takes for granted.
void CheckRules(const Rules& rules);

}  // namespace keeneye::backend
