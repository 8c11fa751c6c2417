#pragma once

#include <string_view>

namespace keeneye::platform {

/// Whether the text is a well-formed http or https address.
bool IsWebUrl(std::string_view url);

/// Whether it is a web address on this machine.
bool IsLoopbackUrl(std::string_view url);

}  // namespace keeneye::platform
