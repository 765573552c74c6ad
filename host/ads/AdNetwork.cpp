/*
 * Keeps one program-wide network pointer, null until set and not owned here.
 */
#include "host/ads/AdNetwork.h"

namespace {
AdNetwork* platformNetwork = nullptr;
}

AdNetwork* AdNetwork::Platform() { return platformNetwork; }
void AdNetwork::SetPlatform(AdNetwork* network) { platformNetwork = network; }
