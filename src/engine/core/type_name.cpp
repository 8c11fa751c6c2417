#include "engine/core/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace keeneye {

std::string TypeName(std::type_index type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // A name that the runtime cannot read back is still better than none.
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

}  // namespace keeneye
