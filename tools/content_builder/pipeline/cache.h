#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "content_builder/core/job.h"

namespace keeneye::builder {

/// What jobs have yielded, by the hash of all that went into them. Several builds may share the folder at once.
class Cache {
public:
    explicit Cache(std::filesystem::path folder);

    /// The yield stored under `key`. When it is absent or damaged, one caller makes it while the others wait.
    Yield Fetch(const std::string& key, const std::function<Yield()>& make) const;

private:
    std::filesystem::path _folder;
};

}  // namespace keeneye::builder
