#pragma once

#include <cstdlib>

#include "../menu_fixture.h"
#include "accounts/authenticator_local.h"
#include "menu/collection/collection_panel.h"

namespace Vyrmane::Testing {

using Ids = std::vector<std::string>;

/// Runs each test with both kinds of account, on a profile that is the same for both.
class EitherAccount : public MenuTest, public ::testing::WithParamInterface<AuthenticatorType> {
protected:
    static constexpr const char* kRefusal = "服务器繁忙";
    static constexpr int kCoins = 1000;

    static bool IsWeb() { return GetParam() == AuthenticatorType::Api; }

    /// Opens the hub with `kCoins`, one copy of each of these cards, and nothing else.
    void Begin(const Ids& cards) {
        const auto equip = [&](auto& user) {
            user.coins = kCoins;
            user.packs.clear();
            user.decks.clear();
            user.cards.clear();
            for (const std::string& id : cards)
                user.cards.push_back({id, "default", 1});
        };
        if (IsWeb()) {
            Backend().EditUser(kUser, equip);
            SignInWeb();
        } else {
            Boot(GetParam());
            Authenticator::Install(&local);
            game.Await(local.Login(kUser));
            game.Await(local.LoadUserData());
            EditLocalProfile(equip);
        }
        OpenHub();
    }

    /// Starts the game again, and lets it take up the stored login.
    void Restart() {
        game.Restart();
        Boot(GetParam());
        OpenHub();
    }

    /// Fails the requests to `path`, or every save of the local profile.
    void Break(const std::string& path) {
        if (IsWeb())
            Backend().Fail(path, 503, kRefusal);
        local.disk_full = true;
    }

    void Mend() {
        if (IsWeb())
            Backend().ClearFaults();
        local.disk_full = false;
    }

    static std::string Refusal() { return IsWeb() ? kRefusal : "存档写入失败，本次操作未生效"; }

    void TapAndSettle(std::string_view path) {
        game.Tap(path);
        Settle();
    }

    /// Null unless the card has a cell in view.
    UI::CollectionCard* FindCell(std::string_view id) {
        for (auto* cell : UI::CollectionPanel::Get()->FindAll<UI::CollectionCard>()) {
            if (cell->IsActive() && cell->GetCard()->id == id)
                return cell;
        }
        return nullptr;
    }

    void TapCard(std::string_view id, std::string_view part = "card_ui") {
        ASSERT_TRUE(FindCell(id)) << id;
        game.Tap(*FindCell(id)->Require(part));
    }

    /// A tap of one finger, with no mouse, as on a phone.
    void Touch(Vec2 screen) {
        game.Finger(TouchPhase::Began, screen);
        game.Finger(TouchPhase::Ended, screen);
    }
    /// Waits, as `game.Tap` does, until nothing covers the widget.
    void Touch(const Widget& widget) { Touch(game.PointOn(widget)); }
    void Touch(std::string_view path) { Touch(game.Get(path)); }
    void TouchCard(std::string_view id, std::string_view part = "card_ui") {
        ASSERT_TRUE(FindCell(id)) << id;
        Touch(*FindCell(id)->Require(part));
    }

    static Ids ShownCards() {
        Ids ids;
        for (const UI::CardDataQ& entry : UI::CollectionPanel::Get()->GetShownCards())
            ids.push_back(entry.card->id);
        return ids;
    }

    /// Saves a picture into the folder that VYRMANE_SHOTS names, if it does.
    void Shot(const std::string& name, double after_seconds = 0.5) {
        if (const char* folder = std::getenv("VYRMANE_SHOTS")) {
            game.Advance(after_seconds);
            game.Screenshot(std::string(folder) + "/" + name + (IsWeb() ? "_web.png" : "_local.png"));
        }
    }

private:
    struct FallibleAccounts : AuthenticatorLocal {
        Task<bool> SaveUserData() override {
            co_return !disk_full && co_await AuthenticatorLocal::SaveUserData();
        }
        bool disk_full = false;
    } local;
};

#define VYR_WITH_EITHER_ACCOUNT(Suite)                                                                \
    INSTANTIATE_TEST_SUITE_P(, Suite,                                                                 \
                             ::testing::Values(AuthenticatorType::LocalSave, AuthenticatorType::Api), \
                             [](const auto& each) { return each.index == 0 ? "Local" : "Web"; })

}  // namespace Vyrmane::Testing
