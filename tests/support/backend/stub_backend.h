#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/backend/stub_records.h"

namespace Vyrmane::Testing {

/// A stand-in for the web backend: in memory, real HTTP on loopback, on threads of its own. It serves every
/// path that the game calls and refuses what a backend would, a body with a missing member included.
///
///     StubBackend backend(AssetPath("content"));
///     backend.AddUser("alice", "secret");
///     NetworkData::Get().api_url = backend.Address();
///
/// A mistake in a test, such as an unknown user name, throws.
class StubBackend {
public:
    static constexpr int kPlayer = 1;
    static constexpr int kServer = 5;  ///< May record matches.
    static constexpr int kAdmin = 10;  ///< May also change content and permissions.

    static constexpr int kStarterCoins = 5000;
    static constexpr int kWinCoins = 200;
    static constexpr int kWinXp = 100;
    static constexpr int kLossCoins = 100;  ///< For a draw too.
    static constexpr int kLossXp = 50;
    static constexpr int kEloStep = 16;  ///< Won or lost in a ranked match.

    /// The catalogue starts as the uploader would leave it for that content folder, or empty without one.
    /// Port 0 takes a free one.
    explicit StubBackend(const std::string& content_dir = {}, int port = 0);
    ~StubBackend();

    /// "127.0.0.1:PORT", as the `api_url` setting wants it.
    std::string Address() const;
    std::string Url(const std::string& path = {}) const { return "http://" + Address() + path; }

    // Accounts. A new one has starter coins, the starter decks with their cards, and one of each
    // pack. Its e-mail address is NAME@example.com.

    StubUser AddUser(const std::string& name, const std::string& password, int permission = kPlayer);
    bool HasUser(const std::string& name) const;
    StubUser GetUser(const std::string& name) const;
    void EditUser(const std::string& name, const std::function<void(StubUser&)>& edit);
    void MakeFriends(const std::string& one, const std::string& other);

    /// For the access tokens issued from now on; an hour at first.
    void SetTokenLifetime(int seconds);
    /// Moves the backend's clock, which otherwise follows the system's.
    void AdvanceTime(int seconds);
    /// Refuses every access and refresh token issued so far.
    void RevokeTokens();

    // Mail, shop, matches and catalogue.

    /// Gives the mail's id.
    std::string AddMail(const std::string& name, StubMail mail);
    std::vector<StubMail> GetMails(const std::string& name) const;

    /// Three products are on sale at first.
    void SetProducts(std::vector<StubProduct> products);
    /// "web" at first, or "client".
    void SetPaymentMode(const std::string& mode);
    std::vector<StubOrder> GetOrders() const;
    /// Completes an order and credits its coins, as a visit to its payment URL does.
    void PayOrder(const std::string& tid);

    std::vector<StubMatch> GetMatches() const;
    /// The ids, sorted, of "cards", "packs", "variants", "decks" or "rewards".
    std::vector<std::string> GetCatalogue(const std::string& kind) const;

    // Requests and faults. Each applies to the requests whose target starts with `prefix`.

    std::vector<StubRequest> GetRequests(const std::string& prefix = {}) const;
    void ClearRequests();

    /// Answers with this, whatever it is, and does nothing else. With a 3xx status `body` is the location.
    void Answer(const std::string& prefix, int status, std::string body);
    /// Answers with that status and {"error": `error`}.
    void Fail(const std::string& prefix, int status, const std::string& error);
    /// Holds requests until `ClearFaults`; they are then served.
    void Stall(const std::string& prefix);
    void ClearFaults();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace Vyrmane::Testing
