#pragma once

#include <string>

namespace keeneye::platform {

/// A library that only some paths need. It is opened when it is first asked for, so that start-up neither loads it
/// nor waits for it, and stays open. Without it every function is null, and the path does without.
class SharedLibrary {
public:
    /// `file` is the name with its version, such as "libnotify.so.4".
    explicit SharedLibrary(std::string file) : _file(std::move(file)) {}
    SharedLibrary(const SharedLibrary&) = delete;

    /// Null when the library or the function is missing. `F` is the function's type, such as
    /// `decltype(notify_init)`. Safe on any thread.
    template <class F>
    F* Find(const char* name) {
        return reinterpret_cast<F*>(Symbol(name));  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
    }
    bool IsThere();

private:
    void* Symbol(const char* name);

    std::string _file;
    void* _handle = nullptr;
    bool _tried = false;
};

}  // namespace keeneye::platform
