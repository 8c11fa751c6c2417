/*
 * Gives builder tests a private content tree to build from and ways to read the result. The
 * constructor fills the sources, Write changes them, Build or Error runs the recipes, and Hashes,
 * Output and Asset then read what landed in the output folder. Sources, output and cache share one
 * temporary root.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <zip.h>

#include "content_builder/effects/effects.h"
#include "content_builder/pipeline/build.h"
#include "content_builder/pipeline/files.h"
#include "content_builder/rules/rules.h"
#include "content_builder/sound/sound.h"
#include "content_builder/sprites/sprites.h"
#include "content_builder/texts/texts.h"
#include "support/temporary_folder.h"

namespace keeneye::builder {

/// A temporary content folder with the real art library, font and instruments, and whatever sources a test writes.
class Workshop {
public:
    explicit Workshop(const Files& sources) {
        const std::filesystem::path root = _root.path;
        Paths = {root / "content", root / "output", root / "cache"};

        const std::filesystem::path real = KEENEYE_CONTENT_SOURCES;
        for (const char* path : {"package-lock.json", "sound/instruments.json"}) Write(path, ReadFile(real / path));
        // Linking makes no parent folders, so this has to follow the writes above, which put the
        // first files under Sources.
        std::filesystem::create_directory_symlink(real / "node_modules", Paths.Sources / "node_modules");
        Write("texts/nicknames.json", "[]");
        // Last, so that a test's own files replace the defaults of the same path.
        for (const auto& [path, text] : sources) Write(path, text);
    }
    Workshop(const Workshop&) = delete;

    void Write(const std::string& path, const std::string& text) { WriteAtomically(Paths.Sources / path, text); }

    BuildReport Build() { return builder::Build(Recipes, Paths); }

    /// What the build fails with; empty when it does not.
    std::string Error() {
        try {
            Build();
            return "";
        } catch (const std::runtime_error& error) {
            // Cutting off the temporary root leaves a message that does not depend on where the
            // folder is. Exceptions of other kinds pass through to the test.
            return ReplaceAll(error.what(), Paths.Sources.string() + "/", "");
        }
    }

    /// The hash of every file that was built.
    Files Hashes() const {
        Files hashes;
        for (const auto& path : SourceFolder(Paths.Output).List(".", "")) hashes[path] = Hash(Output(path));
        return hashes;
    }

    std::string Output(const std::string& path) const { return ReadFile(Paths.Output / path); }

    std::string Asset(const std::string& pack, const std::string& file) const {
        // Discarding closes the archive without writing, and unique_ptr skips it when the open
        // failed. ZIP_CHECKCONS makes the open itself fail on an inconsistent archive.
        const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
            zip_open((Paths.Output / pack).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr), zip_discard);
        zip_stat_t status;
        if (!archive || zip_stat(archive.get(), file.c_str(), 0, &status) != 0) Fail("{} has no {}", pack, file);
        std::string bytes(status.size, '\0');
        zip_file_t* entry = zip_fopen_index(archive.get(), status.index, 0);
        zip_fread(entry, bytes.data(), bytes.size());
        zip_fclose(entry);
        return bytes;
    }

    Folders Paths;
    std::vector<Recipe> Recipes = {{"texts", PlanTexts},
                                   {"sprites", PlanSprites},
                                   {"effects", PlanEffects},
                                   {"sound", PlanSound},
                                   {"rules", PlanRules}};

private:
    // Declared last, so it does not exist yet while Paths is initialized; Paths can therefore be
    // filled no earlier than in the constructor's body.
    const TemporaryFolder _root;
};

}  // namespace keeneye::builder
