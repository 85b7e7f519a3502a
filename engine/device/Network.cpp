/*
 * Answers reachability through one replaceable probe shared by the whole process; until another is
 * set, it is the scan of the system's network interfaces.
 */
#include "engine/device/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <utility>

namespace engine {
namespace {

// A function-local static is built on first use, so callers in other static initialisers find it
// ready.
Network::Probe& CurrentProbe() {
    static Network::Probe probe = Network::ProbeInterfaces;
    return probe;
}

} // namespace

NetworkReachability Network::Reachability() { return CurrentProbe()(); }

// An empty probe falls back to the interface scan, since calling an empty std::function throws.
// ResetProbe relies on this.
void Network::SetProbe(Probe probe) { CurrentProbe() = probe ? std::move(probe) : Probe(ProbeInterfaces); }

void Network::ResetProbe() { SetProbe(nullptr); }

NetworkReachability Network::ProbeInterfaces() {
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
    NetworkReachability reachability = NetworkReachability::NotReachable;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        const bool running = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
        const bool loopback = entry->ifa_flags & IFF_LOOPBACK;
        // ifa_addr may be null for an interface without an address, so it is tested before the
        // family is read.
        const bool addressed =
            entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
        if (running && !loopback && addressed) reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    ::freeifaddrs(interfaces);
    return reachability;
}

} // namespace engine
