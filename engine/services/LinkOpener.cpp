/*
 * Keeps the current opener as a plain pointer, null at first and not owned.
 */
#include "engine/services/LinkOpener.h"

namespace Engine {
namespace {

LinkOpener* g_Opener = nullptr;

}  // namespace

LinkOpener* LinkOpener::Current() {
    return g_Opener;
}
void LinkOpener::SetCurrent(LinkOpener* opener) {
    g_Opener = opener;
}

}  // namespace Engine
