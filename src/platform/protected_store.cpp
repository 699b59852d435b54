/*
 * Stores secrets through libsecret, with an owner-only JSON file as the fallback. The constructor
 * decides whether to try the keyring, and the first failed call turns `use_keyring` off for the
 * rest of the object's life. Since a successful keyring write also removes the key from the file,
 * `GetString` can trust a file entry to be newer and looks there first.
 */
#include "platform/protected_store.h"

#include <cstdlib>

#include <libsecret/secret.h>

#include "platform/app.h"
#include "platform/log.h"

namespace Vyrmane {
namespace {

const SecretSchema* Schema() {
    // Built at the first call and then shared; the null ends the list of attribute names and
    // types.
    static const SecretSchema* const schema = secret_schema_new(
        "game.vyrmane.Secret", SECRET_SCHEMA_NONE, "key", SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
    return schema;
}

/// Frees the error of a keyring call, and says whether there was none.
bool Succeeded(GError* error) {
    if (!error)
        return true;
    Log::Info("The keyring is not available ({}); secrets go to a private file", error->message);
    g_error_free(error);
    return false;
}

}  // namespace

// libsecret reaches the keyring over the session bus, so without a bus address it is not tried.
ProtectedStore::ProtectedStore()
    : file(DataPath("secrets.json"), Files::Access::OwnerOnly),
      use_keyring(!App::Get().HasCustomDataDir() && std::getenv("DBUS_SESSION_BUS_ADDRESS")) {}

ProtectedStore& ProtectedStore::Get() {
    return Service<ProtectedStore>();
}

std::string ProtectedStore::GetString(const std::string& key) {
    // The file holds a key only when the keyring did not take its latest value.
    if (file.HasKey(key) || !use_keyring)
        return file.GetString(key);
    // GLib requires the error pointer to be null before the call.
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_sync(Schema(), nullptr, &error, "key", key.c_str(), nullptr);
    use_keyring = Succeeded(error);
    // A null result means no such secret or a failed call, and a `std::string` must not be built
    // from null.
    std::string value = secret ? secret : "";
    secret_password_free(secret);
    return value;
}

bool ProtectedStore::SetString(const std::string& key, const std::string& value) {
    if (use_keyring) {
        GError* error = nullptr;
        secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, ("Vyrmane: " + key).c_str(),
                                   value.c_str(), nullptr, &error, "key", key.c_str(), nullptr);
        use_keyring = Succeeded(error);
    }
    // Tested again because the store call may just have failed; the same value then goes to the
    // file.
    if (use_keyring)
        file.DeleteKey(key);
    else
        file.SetString(key, value);
    // When the keyring took the value and the file held no copy, nothing has changed and this
    // returns true without writing.
    return file.Save();
}

bool ProtectedStore::DeleteKey(const std::string& key) {
    if (use_keyring) {
        GError* error = nullptr;
        secret_password_clear_sync(Schema(), nullptr, &error, "key", key.c_str(), nullptr);
        use_keyring = Succeeded(error);
    }
    file.DeleteKey(key);
    return file.Save();
}

}  // namespace Vyrmane
