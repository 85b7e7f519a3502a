/*
 * Keeps secrets in the desktop's keyring through blocking libsecret calls, behind a table of what
 * is already known of each name. Stores come from Connect, which makes one only after a trial
 * lookup raised no error. A read asks the service just for names the table lacks. A change goes to
 * the table first and the service second, so it holds for this run even when the service refuses
 * it.
 */
#include "engine/secrets/SecretServiceStore.h"

#include "engine/log/Log.h"

#include <libsecret/secret.h>

namespace engine {
namespace {

// Items are matched by the schema's name as well as the attribute, so changing either would make
// items stored earlier impossible to find.
const SecretSchema* Schema() {
    static const SecretSchema schema = {
        "ronda.Secret",
        SECRET_SCHEMA_NONE,
        {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &schema;
}

// Owns a GError and gives its message.
class ErrorSlot {
public:
    ErrorSlot() = default;
    ~ErrorSlot() {
        if (error_) g_error_free(error_);
    }
    ErrorSlot(const ErrorSlot&) = delete;
    ErrorSlot& operator=(const ErrorSlot&) = delete;

    // GLib expects the slot to be empty when a call receives it, so each call gets its own
    // ErrorSlot.
    GError** Out() { return &error_; }
    bool Failed() const { return error_ != nullptr; }
    std::string Message() const { return error_ && error_->message ? error_->message : "unknown error"; }

private:
    GError* error_ = nullptr;
};

// With both members empty, the service answered but holds no such item.
struct Lookup {
    std::optional<std::string> value;
    std::optional<std::string> failure;
};

Lookup LookUp(std::string_view name) {
    const std::string key(name);
    ErrorSlot error;
    gchar* found = secret_password_lookup_sync(Schema(), nullptr, error.Out(), "name", key.c_str(), nullptr);
    Lookup result;
    if (error.Failed()) result.failure = error.Message();
    if (found) {
        result.value = found;
        // The text belongs to the caller and must go back through libsecret's own free function,
        // which also wipes it.
        secret_password_free(found);
    }
    return result;
}

} // namespace

std::unique_ptr<SecretServiceStore> SecretServiceStore::Connect() {
    // Asking for a name nobody stores tells whether a service answers.
    const Lookup probe = LookUp("connection probe");
    if (probe.failure) {
        Log::Info("No secret service answers: " + *probe.failure);
        return nullptr;
    }
    return std::unique_ptr<SecretServiceStore>(new SecretServiceStore());
}

std::optional<std::string> SecretServiceStore::Get(std::string_view name) const {
    if (const auto found = known_.find(name); found != known_.end()) return found->second;
    const Lookup lookup = LookUp(name);
    if (lookup.failure) {
        Log::Warning("Secret \"" + std::string(name) + "\" could not be read: " + *lookup.failure);
        return std::nullopt;
    }
    // An absent item is remembered too, so it is not asked for again. A failed lookup has returned
    // above and is retried at the next Get.
    known_.insert_or_assign(std::string(name), lookup.value);
    return lookup.value;
}

bool SecretServiceStore::Set(std::string_view name, std::string_view value) {
    const std::string key(name);
    const std::string text(value);
    known_.insert_or_assign(key, text);
    const std::string label = "Ronda: " + key;
    ErrorSlot error;
    secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), text.c_str(), nullptr, error.Out(),
                               "name", key.c_str(), nullptr);
    if (!error.Failed()) return true;
    Log::Warning("Secret \"" + key + "\" could not be kept: " + error.Message());
    return false;
}

bool SecretServiceStore::Delete(std::string_view name) {
    const std::string key(name);
    // Keeping the name with no value, instead of erasing it, stops Get from fetching the old value
    // again if the clear fails.
    known_.insert_or_assign(key, std::nullopt);
    ErrorSlot error;
    secret_password_clear_sync(Schema(), nullptr, error.Out(), "name", key.c_str(), nullptr);
    // The clear call also returns false when nothing matched, so only an error counts as failure.
    if (!error.Failed()) return true;
    Log::Warning("Secret \"" + key + "\" could not be deleted: " + error.Message());
    return false;
}

} // namespace engine
