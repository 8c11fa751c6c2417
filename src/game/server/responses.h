#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/server_content.h"
#include "game/data/server_profile.h"

namespace keeneye {

/// The envelope of every answer.
struct BaseResponse {
    int status = 0;
    std::optional<ServerProfile> profile;
    std::string error_message;

    bool IsSuccess() const { return status == 0; }
    /// Takes the profile, if there is one, into the content model.
    void ParseProfile() const;
};

/// Most answers are the envelope and no more.
using VoidResponse = BaseResponse;
using ProfileResponse = BaseResponse;

struct ClientVersionResponse : BaseResponse {
    std::string client_version;
    std::string country_code;
};

struct ConnectResponse : BaseResponse {
    std::string access_token;
    std::int64_t content_version = 0;
    int user_id = 0;
    bool is_new_user = false;
};

struct ContentResponse : BaseResponse {
    std::optional<ServerContent> content;
};

struct StartMatchResponse : BaseResponse {
    std::vector<ServerLeagueBot> rivals;
};

void FromJson(const Json& value, BaseResponse& out);
void FromJson(const Json& value, ClientVersionResponse& out);
void FromJson(const Json& value, ConnectResponse& out);
void FromJson(const Json& value, ContentResponse& out);
void FromJson(const Json& value, StartMatchResponse& out);

}  // namespace keeneye
