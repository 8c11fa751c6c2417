#pragma once

#include <filesystem>

#include <gtest/gtest.h>

namespace keeneye::platform {

/// A fixture with an empty folder of its own.
class ScratchFolder : public testing::Test {
protected:
    ~ScratchFolder() override { std::filesystem::remove_all(folder); }

    const std::filesystem::path folder = mkdtemp((testing::TempDir() + "keeneye-XXXXXX").data());
};

}  // namespace keeneye::platform
