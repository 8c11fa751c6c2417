#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/local_server.h"
#include "backend/player.h"
#include "support/temporary_folder.h"

namespace keeneye::backend {

using nlohmann::json;

constexpr int kHour = 60 * 60;
constexpr int kDay = 24 * kHour;

struct Reply {
    int http_status = 0;  ///< 0 when there was no answer.
    std::string body;
};

/// A game's end of the line: real HTTP, with bodies written out by the test.
struct Caller {
    std::string url;
    std::string access_token;

    Reply Get(const std::string& path) const;
    Reply Post(const std::string& path, const std::string& body) const;

    /// Keeps the access token and returns the answer.
    json SignIn(const std::string& idToken = "secret-of-this-device");
    json Profile() const;
    /// Posts to "/api/<name>/", expects success and returns the profile.
    json Do(const std::string& name, const std::string& body = "{}") const;
    /// Posts to "/api/<name>/" and tells whether it was refused, with the profile left as it was.
    testing::AssertionResult Refused(const std::string& name, const std::string& body = "{}") const;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

/// A server with the shipped rules and a made-up catalogue, on a virtual clock, with one player signed in.
class ServerTest : public testing::Test {
protected:
    static constexpr std::int64_t kNoon = 20'000LL * kDay + 12 * kHour;
    enum Result { Lost, Won, Left };

    ServerTest();
    ~ServerTest() override;

    /// Picture ids are "scene<N>_<M>"; their difficulty is M % 3.
    void WriteCatalogue(int scenes, int picturesPerScene);
    /// Starts the server anew with `options`; the player stays signed in.
    void Restart();
    /// Why the server does not start with `options`, or nothing.
    std::string StartError();

    json StartMatch(bool isRare = false);
    static std::string Report(Result result, int medals = 100, int stars = 2, int girl = 1);
    /// Starts and completes a match, and returns the profile.
    json Play(Result result, int girl = 1);

    const TemporaryFolder folder;
    std::atomic<std::int64_t> now = kNoon;
    std::vector<std::string> log;
    ServerOptions options;
    std::unique_ptr<LocalServer> server;
    Caller game;
};

}  // namespace keeneye::backend
