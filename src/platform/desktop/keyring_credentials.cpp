/*
 * Stores secrets in the desktop's keyring, with a copy in `_known` that answers first. `Get` asks
 * the keyring once for each key, while `Set` and `Delete` change the copy before the keyring, so
 * the rest of the run sees the change even when the keyring fails. The calls are synchronous and
 * wait for the keyring's answer.
 */
#include "platform/desktop/keyring_credentials.h"

#include <memory>

#include <libsecret/secret.h>

#include "platform/desktop/shared_library.h"

namespace keeneye::platform {
namespace {

constexpr const char* kKeyAttribute = "key";

/// The keyring's library, which only a player with a social or cloud account needs.
struct Keyring {
    // The library is looked up at run time, so the headers serve only for the types of the
    // functions. One missing function makes `IsThere` false.
    Keyring() {
        static SharedLibrary library{"libsecret-1.so.0"};
        lookup = library.Find<decltype(secret_password_lookup_sync)>("secret_password_lookup_sync");
        store = library.Find<decltype(secret_password_store_sync)>("secret_password_store_sync");
        clear = library.Find<decltype(secret_password_clear_sync)>("secret_password_clear_sync");
        freePassword = library.Find<decltype(secret_password_free)>("secret_password_free");
        freeError = library.Find<decltype(g_error_free)>("g_error_free");
    }
    bool IsThere() const { return lookup && store && clear && freePassword && freeError; }

    decltype(secret_password_lookup_sync)* lookup;
    decltype(secret_password_store_sync)* store;
    decltype(secret_password_clear_sync)* clear;
    decltype(secret_password_free)* freePassword;
    decltype(g_error_free)* freeError;
};

/// Null when the library is missing, which has been reported then.
const Keyring* TheKeyring(Console& console) {
    // Loaded at the first call and not tried again, though the warning is written at each call
    // that finds it missing.
    static const Keyring keyring;
    if (keyring.IsThere()) return &keyring;
    console.Write(Severity::Warning, "The keyring is not available: libsecret cannot be loaded");
    return nullptr;
}

// The schema points into `applicationId`, which must outlive it. The attributes left out are zero,
// and that ends the list.
SecretSchema Schema(const std::string& applicationId) {
    return {applicationId.c_str(), SECRET_SCHEMA_NONE, {{kKeyAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};
}

// A null error means that the call went through, which includes a lookup that found no entry.
void ReportAndFree(const Keyring& keyring, GError* error, Console& console) {
    if (!error) return;
    console.Write(Severity::Warning, std::string("The keyring is not available: ") + error->message);
    keyring.freeError(error);
}

}  // namespace

std::string KeyringCredentials::Get(std::string_view key) {
    // The entry is made before the keyring is asked, so a missing secret or a failure is
    // remembered as an empty string and not asked for again.
    const auto [entry, isNew] = _known.try_emplace(std::string(key));
    const Keyring* keyring = isNew ? TheKeyring(_console) : nullptr;
    if (keyring) {
        const SecretSchema schema = Schema(_applicationId);
        GError* error = nullptr;
        // The library allocated the secret, so its own function must free it, after the copy into
        // the entry.
        const std::unique_ptr<gchar, decltype(keyring->freePassword)> secret{
            keyring->lookup(&schema, nullptr, &error, kKeyAttribute, entry->first.c_str(), nullptr),
            keyring->freePassword};
        ReportAndFree(*keyring, error, _console);
        if (secret) entry->second = secret.get();
    }
    return entry->second;
}

void KeyringCredentials::Set(std::string_view key, std::string_view secret) {
    // Both names refer to the map's own strings, which end in a null as the C calls need; a
    // `string_view` need not.
    const auto& [name, value] = *_known.insert_or_assign(std::string(key), secret).first;
    const Keyring* keyring = TheKeyring(_console);
    if (!keyring) return;
    const SecretSchema schema = Schema(_applicationId);
    GError* error = nullptr;
    keyring->store(&schema, SECRET_COLLECTION_DEFAULT, (_applicationId + " " + name).c_str(), value.c_str(), nullptr,
                   &error, kKeyAttribute, name.c_str(), nullptr);
    ReportAndFree(*keyring, error, _console);
}

void KeyringCredentials::Delete(std::string_view key) {
    const std::string name(key);
    // Emptied rather than erased: without an entry, the next `Get` would ask the keyring, which
    // may still hold the secret if the removal below fails.
    _known[name].clear();
    const Keyring* keyring = TheKeyring(_console);
    if (!keyring) return;
    const SecretSchema schema = Schema(_applicationId);
    GError* error = nullptr;
    keyring->clear(&schema, nullptr, &error, kKeyAttribute, name.c_str(), nullptr);
    ReportAndFree(*keyring, error, _console);
}

}  // namespace keeneye::platform
