/*
 * Reads the server's JSON answers into their records, and hands a profile that came along to the
 * content model. Each overload for a larger answer first has the envelope read, then its own
 * fields.
 */
#include "game/server/responses.h"

#include "engine/core/json.h"
#include "game/data/content.h"
#include "game/frame/entry.h"

namespace keeneye {

using json::Read;

void BaseResponse::ParseProfile() const {
    Entry::Content().ParseServerProfileData(profile ? &*profile : nullptr);
}

void FromJson(const Json& value, BaseResponse& out) {
    Read(value, "status", out.status);
    Read(value, "profile", out.profile);
    Read(value, "error_message", out.error_message);
}

void FromJson(const Json& value, ClientVersionResponse& out) {
    // The cast picks the overload for the envelope; without it this function would call itself
    // without end.
    FromJson(value, static_cast<BaseResponse&>(out));
    Read(value, "client_version", out.client_version);
    Read(value, "country_code", out.country_code);
}

void FromJson(const Json& value, ConnectResponse& out) {
    FromJson(value, static_cast<BaseResponse&>(out));
    Read(value, "access_token", out.access_token);
    Read(value, "content_version", out.content_version);
    Read(value, "user_id", out.user_id);
    Read(value, "is_new_user", out.is_new_user);
}

void FromJson(const Json& value, ContentResponse& out) {
    FromJson(value, static_cast<BaseResponse&>(out));
    Read(value, "content", out.content);
}

void FromJson(const Json& value, StartMatchResponse& out) {
    FromJson(value, static_cast<BaseResponse&>(out));
    // A rival who cannot be read is made up, as one who is missing is.
    json::ReadEachOrSkip(value, "rivals", out.rivals);
}

}  // namespace keeneye
