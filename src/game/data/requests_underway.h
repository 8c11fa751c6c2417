#pragma once

#include <map>
#include <memory>
#include <string>

namespace keeneye {

/// What has been asked of the server and not yet heard back about, under a name of the asker's choosing. Until the
/// answer comes, the profiles that earlier requests bring back still offer the same thing, so it must not be asked
/// for twice. The request holds a share of its entry, however it ends, and the entry goes with the last share.
class RequestsUnderway {
public:
    /// Null while a request of that name is on its way; otherwise the share for the new request to hold.
    std::shared_ptr<void> Ask(const std::string& name);

private:
    std::map<std::string, std::weak_ptr<void>> _asked;
};

}  // namespace keeneye
