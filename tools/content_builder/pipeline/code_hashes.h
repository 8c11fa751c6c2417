#pragma once

#include <map>
#include <string>

namespace keeneye::builder {

/// A hash of the code that each of the builder's folders was compiled from. hash_code.cmake writes the definition.
std::map<std::string, std::string> CodeHashes();

}  // namespace keeneye::builder
