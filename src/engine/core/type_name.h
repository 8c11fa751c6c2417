#pragma once

#include <string>
#include <typeindex>

namespace keeneye {

/// The name of a type as it is written in the code, such as "keeneye::UIMainScreenController", for the log.
std::string TypeName(std::type_index type);

}  // namespace keeneye
