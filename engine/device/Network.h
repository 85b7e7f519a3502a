#pragma once
// Network reachability. By default any network interface other than the
// loopback that is up and has an address counts as a local-area network;
// tests and other hosts put their own probe in its place.

#include <functional>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Network {
public:
    using Probe = std::function<NetworkReachability()>;

    static NetworkReachability Reachability();
    static void SetProbe(Probe probe);
    // Back to the interface probe.
    static void ResetProbe();

    static NetworkReachability ProbeInterfaces();
};

} // namespace engine
