#pragma once
// A test fixture for the backend clients: the harness with its pumped HTTP
// client, a scripted server standing for every service, an in-memory token
// store, a fresh dummy credential, and a KestroManager made on demand.

#include "engine/secrets/MemorySecretStore.h"
#include "online/KestroManager.h"
#include "online/testing/BackendTestServer.h"
#include "online/testing/RandomCredential.h"
#include "online/testing/ServiceTestHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace online {

class KestroManagerFixture : public ::testing::Test {
protected:
    explicit KestroManagerFixture(ServiceTestHarnessOptions options = {}) : harness_(std::move(options)) {}

    // Every service at the test server, with the credential.
    engine::ServiceSettings AllServices() const;
    // A manager on a new object, with the harness's client and the token store.
    KestroManager& StartManager(KestroManagerOptions options);
    // The messages of the error lines logged so far.
    std::vector<std::string> ErrorLines();

    ServiceTestHarness harness_;
    BackendTestServer server_;
    engine::MemorySecretStore tokens_;
    const std::string credential_ = RandomCredential();
};

} // namespace online
