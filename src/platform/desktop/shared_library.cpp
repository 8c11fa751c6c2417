#include "platform/desktop/shared_library.h"

#include <mutex>
#include <utility>

#include <dlfcn.h>

namespace keeneye::platform {
namespace {

std::mutex opening;

}  // namespace

bool SharedLibrary::IsThere() {
    const std::scoped_lock lock(opening);
    if (!std::exchange(_tried, true)) _handle = dlopen(_file.c_str(), RTLD_NOW | RTLD_LOCAL);
    return _handle != nullptr;
}

void* SharedLibrary::Symbol(const char* name) {
    // What the library needs in turn, such as GLib, is found through it too.
    return IsThere() ? dlsym(_handle, name) : nullptr;
}

}  // namespace keeneye::platform
