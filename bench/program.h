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
    /// `descriptors`, when above 0, is the most files and sockets that the program may hold open at once.
    explicit Program(const std::string& name, std::vector<std::string> arguments = {}, int descriptors = 0);
    Program(const Program&) = delete;
    /// Stops it with SIGTERM, unless it has been stopped already.
    ~Program();

    pid_t Id() const { return _id; }
    /// Sends the signal, and waits for the program to end.
    void Stop(int signal);
    /// What it has printed so far.
    std::string Output() const;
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
