/*
 * Checks that what the game keeps on disk survives crashes, damage, a full disk and hostile names:
 * preferences, cached packs, the device secret and files that are replaced whole. A new object on
 * the same path stands for the next run of the game, so what it reads is what really reached the
 * disk. Damage is made by writing broken contents straight to the file, and a full disk by a limit
 * on file size. The tests also look at which files are left in the folder and what was said on the
 * console, since leftovers, lost copies and leaked secrets count as failures.
 */
#include <algorithm>
#include <cctype>
#include <csignal>
#include <fstream>
#include <future>
#include <latch>
#include <optional>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "platform/desktop/device_secret_cloud.h"
#include "platform/desktop/disk_whole_file.h"
#include "platform/desktop/file_pack_cache.h"
#include "platform/desktop/file_preferences.h"
#include "platform/desktop/files.h"
#include "platform/scratch_folder.h"
#include "support/recording_console.h"

namespace keeneye::platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

/// While it lives, a write stops after a few bytes, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        // The limit holds for the whole process, so every file written meanwhile is affected, not
        // just the one under test.
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit is lowered to 8 bytes. The hard one stays, because an ordinary
        // process could not raise it again afterwards.
        const rlimit small{8, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        // The limit is lifted before the signal handler returns; the other way round, a write in
        // between could kill the process.
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _before{};
    // Runs before the constructor's body, so the signal is already ignored when the limit drops.
    // Left at its default, SIGXFSZ would end the process, whereas now the write merely fails.
    sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
};

class Storage : public ScratchFolder {
protected:
    // Lists regular files at any depth, relative to the folder and in no fixed order. Directories
    // are left out, so empty ones go unnoticed.
    std::vector<std::string> Files() const {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
        }
        return files;
    }

    /// The ID token of a new run of the game; empty when it cannot sign in.
    std::string SignIn() {
        // A new object each time has only the file to go by, as a new run would. The token is
        // returned straight away, so this relies on both callbacks being called before the calls
        // return.
        DeviceSecretCloud cloud{path, console};
        std::string token;
        cloud.SignInAnonymously([](const auto&) {});
        cloud.RequestIdToken(false, [&](const auto& result) { token = result.value; });
        return token;
    }

    const fs::path path = folder / "file";
    RecordingConsole console;
};

TEST_F(Storage, PreferencesOutliveTheGameEvenWithoutASave) {
    {
        FilePreferences preferences{path, console};
        preferences.SetInt("number", -7);
        // Holds non-ASCII letters, quotes and a line break, each of which needs care to survive in
        // the file.
        preferences.SetString("text", "Ёж \"1\"\n");
        // A byte that cannot be valid UTF-8 must neither stop the save nor harm the other entries.
        preferences.SetString("not UTF-8", "\xFF");
        preferences.SetInt("gone", 1);
        preferences.Save();
        // Comes after the save, so only the destructor at the end of this block can bring it to
        // disk.
        preferences.DeleteKey("gone");
    }
    const FilePreferences preferences{path, console};
    EXPECT_EQ(preferences.GetInt("number"), -7);
    EXPECT_EQ(preferences.GetString("text"), "Ёж \"1\"\n");
    // A value of another type counts as absent, so the fallback is returned.
    EXPECT_EQ(preferences.GetInt("text", 5), 5);
    EXPECT_FALSE(preferences.HasKey("gone"));
    EXPECT_THAT(console.Lines(), IsEmpty());
}

TEST_F(Storage, DamagedPreferencesAreSetAsideAndCostOnlyWhatIsDamaged) {
    // Whatever comes before or after the damage should survive. In the sixth case the number does
    // not fit an int, so a falls back to 5 while b is still read. In the seventh, the a of 2
    // inside the nested object must not be taken for the outer one, which is 1. The last would
    // exhaust the stack of a parser that called itself for each bracket.
    const struct {
        std::string file;
        int a;  ///< What the game then reads, 5 when nothing.
        std::string b;
    } cases[] = {
        {"", 5, ""},
        {R"({"a": 1, "b)", 1, ""},
        {R"({"a": 1, "b": "x", "c": 1.5})", 1, "x"},
        {R"({"a": 0, "c": true, "b": "x"})", 0, "x"},
        {R"({"a": 1, "b": null})", 1, ""},
        {R"({"a": 99999999999, "b": "x"})", 5, "x"},
        {R"({"c": {"a": 2, "b": ["y"]}, "a": 1, "d": [[]], "b": "x"})", 1, "x"},
        {R"({"a": 1, "b": "x"} and more)", 1, "x"},
        {"[1]", 5, ""},
        {std::string(100'000, '['), 5, ""},
    };
    for (const auto& [damaged, a, b] : cases) {
        SCOPED_TRACE(damaged.substr(0, 60));
        // ReplaceFile gives a value that is true when it fails, hence ASSERT_FALSE for success.
        ASSERT_FALSE(ReplaceFile(path, damaged));
        // The console gathers lines over all cases, so the count is compared with the one just
        // before.
        const std::size_t warnings = console.Lines(Severity::Warning).size();
        EXPECT_EQ(FilePreferences(path, console).GetInt("a", 5), a);
        EXPECT_EQ(console.Lines(Severity::Warning).size(), warnings + 1);
        // What could be read is on the disk again, with no need of a save.
        const FilePreferences again{path, console};
        EXPECT_EQ(again.GetInt("a", 5), a);
        EXPECT_EQ(again.GetString("b"), b);
        EXPECT_EQ(console.Lines(Severity::Warning).size(), warnings + 1);
        // Removes the repaired file only. The copy set aside stays, for the count after the loop.
        fs::remove(path);
    }
    std::vector<std::string> kept;
    for (const std::string& file : Files()) kept.push_back(ReadFile(folder / file).value());
    // One copy for each case shows that a later one never overwrites an earlier one, and the check
    // after it that each was kept to the byte.
    EXPECT_EQ(kept.size(), std::size(cases));
    for (const auto& damaged : cases) EXPECT_THAT(kept, testing::Contains(damaged.file));
}

TEST_F(Storage, FullDiskLeavesTheOldFileWholeAndTheNextSaveCatchesUp) {
    ASSERT_FALSE(ReplaceFile(path, R"({"a": 1})"));
    FilePreferences preferences{path, console};
    FilePackCache cache{folder};
    preferences.SetInt("a", 2);
    // Starts as true so that the check below can pass only if Write itself reported the failure.
    bool packWritten = true;
    {
        const FullDisk full;
        preferences.Save();
        packWritten = cache.Write("pack", "1", "more than fits");
    }
    EXPECT_FALSE(packWritten);
    // The object above already holds 2 in memory, so a second one is needed to see that the disk
    // still has 1.
    EXPECT_EQ(FilePreferences(path, console).GetInt("a"), 1);
    // The half-written files of both the preferences and the pack must be gone as well.
    EXPECT_THAT(Files(), ElementsAre("file"));
    EXPECT_EQ(console.Errors().size(), 1u);

    // Nothing was set since the failed save, so a failure must leave the changes marked as
    // unsaved.
    preferences.Save();
    EXPECT_EQ(FilePreferences(path, console).GetInt("a"), 2);
}

TEST_F(Storage, NoPackNameOrVersionReachesAnotherPackOrLeavesTheCache) {
    ASSERT_FALSE(ReplaceFile(path, "outside"));
    // One level below the folder, so that "../file" would hit the file written above if names were
    // used as paths.
    FilePackCache cache{folder / "cache"};
    // Some are traps for escaping: "a/b" and "a%2Fb" would share a file if the percent sign were
    // left as it is, and "a\0b" would become "a" if cut at the zero byte.
    const std::string names[] = {"room_1", "", ".", "..", "../file", "../../x", path, "a/b", "a%2Fb", "a", {"a\0b", 3}};

    // All are written before any is read, so two names that share a file would show. Name, version
    // and contents are the same string, which makes a mix-up visible.
    for (const std::string& name : names) EXPECT_TRUE(cache.Write(name, name, name));
    // Longer than a file name may be, so the write has to fail with false and not with an
    // exception.
    EXPECT_FALSE(cache.Write(std::string(5000, 'x'), "1", "too long a name"));
    EXPECT_THAT(Files(), testing::Each(testing::AnyOf("file", testing::StartsWith("cache/"))));
    for (const std::string& name : names) {
        EXPECT_EQ(cache.Read(name, name), name);
        EXPECT_THAT(cache.Versions(name), ElementsAre(name));
        // The packs still to come are read after this, so clearing one must not touch the others.
        cache.Clear(name);
        EXPECT_FALSE(cache.Read(name, name));
    }
    EXPECT_THAT(Files(), ElementsAre("file"));
    EXPECT_EQ(ReadFile(path), "outside");
}

TEST_F(Storage, DeviceSecretIsPrivateLastingAndNeverUsedUnsaved) {
    std::string token;
    {
        const FullDisk full;
        // The secret cannot be saved here, so signing in must fail: an account made with it would
        // be lost at the next start.
        token = SignIn();
    }
    EXPECT_EQ(token, "");

    token = SignIn();
    EXPECT_EQ(token.size(), 64u);
    // A second run reads the same secret back and so gets the same token.
    EXPECT_EQ(SignIn(), token);
    // Only the owner may read or write the file.
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_EQ(console.Count(token), 0);
}

/// The player's account is in the server's records for as long as its secret is kept, so only the player gives it up.
TEST_F(Storage, ADamagedDeviceSecretIsLeftAsItIsUntilThePlayerStartsAnew) {
    const std::string token = SignIn();
    std::string shouted = token;
    std::ranges::transform(shouted, shouted.begin(), [](char c) { return std::toupper(c); });
    // A trailing line break is accepted too, as an editor might leave one.
    ASSERT_FALSE(ReplaceFile(path, shouted + "\n"));
    EXPECT_EQ(SignIn(), token) << "the same digits in capitals";

    int number = 1;
    // One character too many, one too few, and an empty file.
    for (const std::string& damaged : {token + "!", token.substr(1), std::string()}) {
        SCOPED_TRACE(damaged);
        ASSERT_FALSE(ReplaceFile(path, damaged));
        DeviceSecretCloud cloud{path, console};
        CloudResult<CloudUser> answer;
        cloud.SignInAnonymously([&](const auto& result) { answer = result; });
        // The names run ".damaged", ".damaged2", ".damaged3", as each round leaves its copy behind
        // and the next must not overwrite it.
        const std::string keptAs = path.string() + ".damaged" + (number == 1 ? "" : std::to_string(number));
        ASSERT_TRUE(answer.fault);
        EXPECT_EQ(answer.fault->kind, CloudFault::Kind::Damaged);
        EXPECT_EQ(answer.fault->file, path.string());
        EXPECT_EQ(answer.fault->keptAs, keptAs);
        // Signing in only says where the file would be kept; nothing is moved until the player
        // decides.
        EXPECT_EQ(ReadFile(path), damaged);
        EXPECT_FALSE(cloud.CurrentUser());

        // Sets the damaged file aside under the announced name and makes a new secret, so the
        // token below differs from the first one.
        cloud.StartAnew([&](const auto& result) { answer = result; });
        EXPECT_EQ(answer.outcome, CloudOutcome::Succeeded);
        EXPECT_EQ(ReadFile(keptAs), damaged);
        EXPECT_THAT(SignIn(), testing::AllOf(testing::SizeIs(64), testing::Ne(token)));
        ++number;
    }
}

TEST_F(Storage, ADeviceSecretThatCannotBeReadIsLeftAsItIs) {
    // A directory cannot be read as a file whatever the user's rights, so this also works when the
    // tests run as root, where permission bits would not help.
    fs::create_directory(path);
    DeviceSecretCloud cloud{path, console};
    std::vector<CloudResult<CloudUser>> answers;
    cloud.SignInAnonymously([&](const auto& result) { answers.push_back(result); });
    // Unlike a damaged secret, one that cannot be read may be intact, so even starting anew has to
    // refuse and change nothing.
    cloud.StartAnew([&](const auto& result) { answers.push_back(result); });
    for (const auto& answer : answers) {
        ASSERT_TRUE(answer.fault);
        EXPECT_EQ(answer.fault->kind, CloudFault::Kind::Unreadable);
        EXPECT_EQ(answer.fault->file, path.string());
        EXPECT_EQ(answer.fault->reason, "Is a directory");
    }
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_THAT(Files(), IsEmpty());
}

TEST_F(Storage, TwoFirstStartsAtOnceAgreeOnTheDeviceSecret) {
    // Holds both threads until each has arrived, so that their sign-ins overlap as closely as
    // possible.
    std::latch ready{2};
    const auto start = [&] {
        ready.arrive_and_wait();
        return SignIn();
    };
    auto other = std::async(std::launch::async, start);
    const std::string token = start();
    // Whichever comes second must take up the secret already there and not replace it with its
    // own.
    EXPECT_EQ(other.get(), token);
    EXPECT_EQ(ReadFile(path), token);
}

/// What the kept reports take for whole: a list, to its closing bracket.
bool IsWholeList(std::string_view contents) {
    return contents.starts_with('[') && contents.ends_with(']');
}

TEST_F(Storage, AWholeFileIsSyncedBeforeItReplacesTheOldOneAndAFreshReaderFindsItMeanwhile) {
    ASSERT_FALSE(ReplaceFile(path, "[old]"));
    // The first lets the test know that syncing has begun, and the second lets the syncing go on.
    std::promise<void> syncing, synced;
    bool isFirst = true;
    std::vector<std::pair<fs::path, std::string>> syncs;  ///< What was synced, and what the file held then.
    {
        // Stands in for the sync step: it notes what the old file holds at that moment, does the
        // real sync, and stops on the first call only. The future is shared because a stored
        // callback may have to be copied, which a plain future cannot be.
        DiskWholeFile file{path, [&, goOn = synced.get_future().share()](const fs::path& what) {
                               syncs.emplace_back(what, ReadFile(path).value_or("none"));
                               SyncToDisk(what);
                               if (!std::exchange(isFirst, false)) return;
                               syncing.set_value();
                               goOn.wait();
                           }};
        ASSERT_TRUE(file.Write("[new]"));
        // Write has returned while its sync is held up, so the work must go on elsewhere. From
        // here the new contents are written but the sync has not finished.
        syncing.get_future().wait();
        // As after a kill while the new one is synced: the next start reads it.
        EXPECT_EQ(DiskWholeFile(path).Read(IsWholeList), "[new]");
        synced.set_value();
        // Handed over with the first write possibly still under way, so the two must end in order.
        ASSERT_TRUE(file.Write("[newer]"));
    }
    // The list is filled by the callback, so it is read only after the block has destroyed the
    // file object and the writing is over.
    ASSERT_FALSE(syncs.empty());
    EXPECT_EQ(syncs.front(), std::pair(DiskWholeFile::NewerOne(path), std::string("[old]")));
    for (const auto& [what, held] : syncs) {
        if (what == DiskWholeFile::NewerOne(path)) EXPECT_NE(held, "[newer]") << "replaced before it was synced";
    }
    // Syncing the folder last makes the rename itself last through a power cut, not just the
    // contents.
    EXPECT_EQ(syncs.back().first, folder);
    EXPECT_EQ(ReadFile(path), "[newer]");
    EXPECT_EQ(DiskWholeFile(path).Read(IsWholeList), "[newer]");
    EXPECT_THAT(Files(), ElementsAre("file"));
}

TEST_F(Storage, AWholeFileThatACrashLeftInAnyStateLosesNothingOlder) {
    // No value means that the file does not exist, which differs from an empty one. A newer file
    // counts only when whole: "[new]" wins over "[old]", but "[ne" is passed over and "[old]" is
    // read.
    const struct {
        const char* state;
        std::optional<std::string> file, newer;
        std::optional<std::string> read;
    } states[] = {
        {"a new one written whole, not yet renamed", "[old]", "[new]", "[new]"},
        {"the very first one written, not yet renamed", std::nullopt, "[new]", "[new]"},
        {"a new one renamed from its writing, and left empty by a power cut", "[old]", "", "[old]"},
        {"a new one cut short by a power cut", "[old]", "[ne", "[old]"},
        {"one cut short by an older game, beside a whole new one", "[ol", "[new]", "[new]"},
        {"a new one that has replaced the old", "[new]", std::nullopt, "[new]"},
        {"nothing yet", std::nullopt, std::nullopt, std::nullopt},
    };
    const fs::path newer = DiskWholeFile::NewerOne(path);
    for (const auto& [state, file, newerOne, read] : states) {
        SCOPED_TRACE(state);
        fs::remove_all(folder);
        fs::create_directory(folder);
        if (file) ASSERT_FALSE(ReplaceFile(path, *file));
        if (newerOne) ASSERT_FALSE(ReplaceFile(newer, *newerOne));
        // A kill in the middle of writing leaves a file under a name of its own, which nothing reads.
        std::ofstream(newer.string() + ".a1B2c3") << "[cut";

        EXPECT_EQ(DiskWholeFile(path).Read(IsWholeList), read);
        // The first read also tidies up, and this one shows that it left the right contents in
        // place.
        EXPECT_EQ(DiskWholeFile(path).Read(IsWholeList), read) << "read again";
        // Gone either way: a whole one takes the place of the old file, and a broken one is set
        // aside.
        EXPECT_FALSE(fs::exists(newer));
        if (newerOne && !IsWholeList(*newerOne)) EXPECT_EQ(ReadFile(newer.string() + ".damaged"), *newerOne);

        // Whatever state was found, writing must work again, and the new contents must be readable
        // as soon as Write returns.
        DiskWholeFile again{path};
        ASSERT_TRUE(again.Write("[next]"));
        EXPECT_EQ(DiskWholeFile(path).Read(IsWholeList), "[next]");
    }
}

}  // namespace
}  // namespace keeneye::platform
