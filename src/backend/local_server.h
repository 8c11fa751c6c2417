#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace keeneye::backend {

struct Player;  // backend/player.h

/// The most that one caller may store. Past it the server refuses, and says so in its log once a minute.
struct ServerLimits {
    int new_accounts_per_hour = 30;  ///< From one address (for IPv6, one /64 network); as many may come at once.
    int mails_per_day = 20;          ///< From one player, in any 24 hours.
    int mail_bytes = 16 * 1024;      ///< The subject and the body of one mail; the game sends under 7 kB.
};

/// What a `LocalServer` is made from. Its functions are called on the server's threads.
struct ServerOptions {
    std::string content_dir;  ///< Holds "packs/" and "server/".
    std::string data_dir;     ///< Holds the database; made when it is missing.
    std::string host = "127.0.0.1";
    int port = 0;  ///< 0 takes any free port.
    /// The address that the configuration names for the server and the packs, such as "https://keeneye.example.org"
    /// behind a proxy. When it is empty, the configuration names the address that each caller used.
    std::string public_url;
    ServerLimits limits;
    std::function<std::int64_t()> now;  ///< Unix seconds.
    std::uint64_t seed = 0;             ///< Decides pictures and rivals, never tokens.
    std::function<void(const std::string& line)> log;
    bool sync_to_disk = true;  ///< False is quicker, but a power cut may lose the latest progress.

    /// A JSON merge patch over the rules, keyed by file: `{"balance": {"ad_places": [2, 4]}}`.
    std::string rules_patch;
    /// Changes each new account, with its first daily bonus already paid, before it is first stored.
    std::function<void(Player&)> on_new_player;
    /// Says in each failure what went wrong, and in which file: for a server built into the game, whose player can
    /// put it right. Others say only that the log knows.
    bool names_local_faults = false;
};

/// Whether the text can be a `ServerOptions::public_url`: "http://" or "https://" in any case, a host, and perhaps a
/// port and a path; no user, query or fragment.
bool IsPublicUrl(std::string_view url);
/// "HTTPS://Host/" as "https://Host/".
std::string WithSchemeInSmallLetters(std::string url);
/// Whether the text is a host, and perhaps a port: "keeneye.example.org", "127.0.0.1:40123" or "[::1]:8443".
bool IsAuthority(std::string_view authority);

/// The game, configuration and content server. It answers on its own threads for as long as it lives.
class LocalServer {
public:
    /// Throws `std::runtime_error`, with a sentence for the player, when the server cannot start.
    explicit LocalServer(const ServerOptions& options);
    ~LocalServer();

    /// Where it listens, without a closing slash: "http://127.0.0.1:40123".
    std::string Url() const;

    /// Reads or changes the stored state of the newest account. Throws when nobody has signed in yet.
    void EditPlayer(const std::function<void(Player&)>& edit);

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace keeneye::backend
