/*
 * Keeps one process-wide pointer per client interface, which SetCurrent replaces and Current
 * returns, null until something is installed.
 */
#include "engine/services/AnalyticsClients.h"

namespace Engine {
namespace {

// Borrowed pointers: nothing here deletes a client, and a replaced one is simply forgotten.
SocialClient* g_Social = nullptr;
PublisherClient* g_Publisher = nullptr;
AttributionClient* g_Attribution = nullptr;

}  // namespace

SocialClient* SocialClient::Current() {
    return g_Social;
}
void SocialClient::SetCurrent(SocialClient* client) {
    g_Social = client;
}
PublisherClient* PublisherClient::Current() {
    return g_Publisher;
}
void PublisherClient::SetCurrent(PublisherClient* client) {
    g_Publisher = client;
}
AttributionClient* AttributionClient::Current() {
    return g_Attribution;
}
void AttributionClient::SetCurrent(AttributionClient* client) {
    g_Attribution = client;
}

}  // namespace Engine
