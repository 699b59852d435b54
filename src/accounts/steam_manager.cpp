/*
 * Keeps the one registered store facade in a Handle, which does not own it and yields null once it
 * is gone.
 */
#include "accounts/steam_manager.h"

namespace {

Vyrmane::Handle<SteamUserManager> registered;

}  // namespace

VYR_BEHAVIOUR(SteamManager);
VYR_BEHAVIOUR(SteamUserManager);

SteamUserManager* SteamUserManager::Instance() {
    return registered.Get();
}

void SteamUserManager::SetInstance(SteamUserManager* facade) {
    registered = facade;
}
