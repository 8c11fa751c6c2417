#pragma once

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/temporary_folder.h"

namespace keeneye::bench {

/// A running executable of this build, watched from outside. It is asked to quit when this ends.
class Program {
public:
    explicit Program(const std::string& name, std::vector<std::string> arguments = {});
    Program(const Program&) = delete;
    ~Program();

    pid_t Id() const { return _id; }
    /// When each frame so far was shown, in milliseconds since the launch.
    std::vector<double> Frames() const;
    /// Waits until that frame has been shown, and answers when it was.
    double WaitForFrame(std::size_t index) const;

private:
    TemporaryFolder _folder;
    std::string _output = _folder.path + "/frames";
    double _launchedAt;
    pid_t _id = 0;
};

/// Looks every few milliseconds, and throws after half a minute.
void WaitUntil(const std::function<bool()>& condition, const std::string& what);

}  // namespace keeneye::bench
