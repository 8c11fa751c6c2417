#pragma once

#include <filesystem>

#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace keeneye::platform {

/// A fixture with an empty folder of its own.
class ScratchFolder : public testing::Test {
    TemporaryFolder _temporary;

protected:
    const std::filesystem::path folder = _temporary.path;
};

}  // namespace keeneye::platform
