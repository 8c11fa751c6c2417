#include "platform/desktop/keyring_credentials.h"

#include <libsecret/secret.h>

#include "platform/desktop/owned.h"

namespace keeneye::platform {
namespace {

constexpr const char* kKeyAttribute = "key";

SecretSchema Schema(const std::string& applicationId) {
    return {applicationId.c_str(), SECRET_SCHEMA_NONE, {{kKeyAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};
}

void ReportAndFree(GError* error, Console& console) {
    const Owned<GError, g_error_free> owned{error};
    if (error) console.Write(Severity::Warning, std::string("The keyring is not available: ") + error->message);
}

}  // namespace

std::string KeyringCredentials::Get(std::string_view key) {
    const auto [entry, isNew] = _known.try_emplace(std::string(key));
    if (isNew) {
        const SecretSchema schema = Schema(_applicationId);
        GError* error = nullptr;
        const Owned<gchar, secret_password_free> secret{
            secret_password_lookup_sync(&schema, nullptr, &error, kKeyAttribute, entry->first.c_str(), nullptr)};
        ReportAndFree(error, _console);
        if (secret) entry->second = secret.get();
    }
    return entry->second;
}

void KeyringCredentials::Set(std::string_view key, std::string_view secret) {
    const auto& [name, value] = *_known.insert_or_assign(std::string(key), secret).first;
    const SecretSchema schema = Schema(_applicationId);
    GError* error = nullptr;
    secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, (_applicationId + " " + name).c_str(), value.c_str(),
                               nullptr, &error, kKeyAttribute, name.c_str(), nullptr);
    ReportAndFree(error, _console);
}

void KeyringCredentials::Delete(std::string_view key) {
    const std::string name(key);
    _known[name].clear();
    const SecretSchema schema = Schema(_applicationId);
    GError* error = nullptr;
    secret_password_clear_sync(&schema, nullptr, &error, kKeyAttribute, name.c_str(), nullptr);
    ReportAndFree(error, _console);
}

}  // namespace keeneye::platform
