#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/event.h"

// The game's only view of the desktop store. It is built without the store's client library, so both classes
// report that the store is not running. A build with it, or a test, registers a subclass of the second.

/// The store's client.
class SteamManager : public Vyrmane::Behaviour {
public:
    static bool Initialized() { return false; }
};

using StringStringEvent = Vyrmane::Event<const std::string&, const std::string&>;

/// The player's store account and purchases.
class SteamUserManager : public Vyrmane::Behaviour {
public:
    enum class AvatarSize { Small = 0, Medium = 1, Large = 2 };

    /// The registered facade; null unless one was set and still lives.
    static SteamUserManager* Instance();
    static void SetInstance(SteamUserManager* facade);

    virtual bool IsInitialized() const { return false; }
    virtual bool IsUserLoggedIn() const { return false; }
    virtual std::string UserName() const { return {}; }
    virtual int SteamLevel() const { return 0; }
    virtual std::string GetCurrentGameLanguage() const { return "en"; }

    virtual void RefreshUserInfo() {}
    virtual void OpenSteamProfile() {}
    virtual void StartPurchase(const std::string& /*item_id*/, const std::string& /*order_id*/) {}

    StringStringEvent OnPurchaseSuccess;  ///< The store's order id and the transaction id.
    Vyrmane::Event<const std::string&> OnPurchaseFailed;
};
