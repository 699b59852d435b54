/*
 * Answers the stub backend's requests about accounts: logging in, registering, profiles, email,
 * passwords and friends. `AccountRoutes` ties each method and path to a handler and to the
 * permission level it needs. The handlers read the request through `Call` and change the users and
 * sessions of the shared `State` in place, and the password, refresh and Steam logins all end in
 * `OpenSession`. `Require` and `Found` must not return when they fail, because the lines after
 * them use the result unchecked.
 */
#include "platform/app.h"
#include "platform/text.h"
#include "support/backend/stub_state.h"

namespace Vyrmane::Testing::Stub {
namespace {

constexpr size_t kMinPasswordLength = 4;

void CheckPassword(const std::string& password) {
    Require(Texts::Length(password) >= kMinPasswordLength, "密码太短");
}

void CheckEmail(const std::string& email) {
    // "a@b" passes; "a@" lacks its second part and "a@b@c" has three.
    const auto parts = Texts::Split(email, '@');
    Require(parts.size() == 2 && !parts[0].empty() && !parts[1].empty(), "邮箱格式不正确");
}

Json OpenSession(State& state, StubUser& user) {
    // A level below `kPlayer` means a disabled account. As every kind of login comes through here,
    // none of them can get round it.
    Require(user.permission_level >= StubBackend::kPlayer, "该账号已被停用", kForbidden);
    user.last_online = state.Now();
    // A new session is added and the older ones stay, so a user may have several open at once.
    // Times are in milliseconds: 60 token seconds put the expiry 60,000 after now.
    const Session& session =
        state.sessions.emplace_back(Session{user.id, state.NewId("access-"), state.NewId("refresh-"),
                                            state.Now() + state.token_seconds * 1000LL});
    return {{"id", user.id},
            {"username", user.username},
            {"access_token", session.access_token},
            {"refresh_token", session.refresh_token},
            {"permission_level", user.permission_level},
            {"validation_level", user.validation_level},
            {"duration", state.token_seconds},
            {"version", App::GetVersion()}};
}

Json Login(Call& call) {
    const std::string email = call.Text("email");
    const std::string name = call.Text("username");
    const std::string password = call.Text("password");
    // An email, when given, decides alone, and the user name is then ignored.
    StubUser* user = email.empty() ? call.state.FindUser(name) : call.state.FindUserByEmail(email);
    // An unknown user and a wrong password give the same answer. The test for an empty password
    // matters because `SteamLogin` creates accounts with an empty one, which would otherwise match
    // here.
    Require(user && !password.empty() && user->password == password, "用户名或密码错误", kUnauthorized);
    return OpenSession(call.state, *user);
}

// A refresh token stays good after use: a scene may end before it hears the reply that replaces it.
Json Refresh(Call& call) {
    const std::string token = call.Text("refresh_token");
    const Session* session =
        FindIf(call.state.sessions, [&](const Session& open) { return open.refresh_token == token; });
    Require(session, "登录已失效，请重新登录", kUnauthorized);
    // `session` is last used to find the user, before `OpenSession` adds to the list that it
    // points into.
    return OpenSession(call.state, call.state.UserById(session->user_id));
}

Json SteamLogin(Call& call) {
    const std::string steam_id = call.Text("steam_id");
    Require(!steam_id.empty() && !call.Text("auth_ticket").empty(), "登录凭证无效", kUnauthorized);
    StubUser* user =
        FindIf(call.state.users, [&](const StubUser& known) { return known.steam_id == steam_id; });
    // The first login with a Steam id makes the account: "42" becomes the user "steam_42". Storing
    // the id on it lets the next login find the same account.
    if (!user) {
        user = &call.state.CreateUser("steam_" + steam_id, "", "");
        user->steam_id = steam_id;
    }
    return OpenSession(call.state, *user);
}

Json Register(Call& call) {
    const std::string name = call.Text("username");
    const std::string avatar = call.Text("avatar");
    // All checks of this handler come before `CreateUser`, so a request that they refuse leaves no
    // half-made user behind.
    Require(!Texts::IsBlank(name) && name.find_first_of("@/") == name.npos, "用户名不合法");
    CheckEmail(call.Text("email"));
    CheckPassword(call.Text("password"));
    StubUser& user = call.state.CreateUser(name, call.Text("email"), call.Text("password"));
    user.avatar = avatar;
    user.validation_level = 0;
    return {{"id", user.id}, {"username", user.username}, {"version", App::GetVersion()}};
}

Json Profile(const Call& call, const StubUser& user) {
    Json profile = user;
    // Others see the email only from the level `kServer` up. The user is recognised by address, so
    // callers must pass the entry of the state itself and not a copy.
    if (call.user != &user && call.user->permission_level < StubBackend::kServer)
        profile.erase("email");
    return profile;
}

Json GetUser(Call& call) {
    return Profile(call, Found(call.state.FindUser(call.id), "用户"));
}

Json ListUsers(Call& call) {
    Json list = Json::array();
    for (const StubUser& user : call.state.users)
        list.push_back(Profile(call, user));
    return list;
}

Json EditUser(Call& call) {
    Require(call.id == call.user->id, "没有权限", kForbidden);
    const std::string avatar = call.Text("avatar");
    const std::string cardback = call.Text("cardback");
    // An empty text means "leave as it is", so this route can replace an avatar or card back but
    // not remove it.
    if (!avatar.empty())
        call.user->avatar = avatar;
    if (!cardback.empty())
        call.user->cardback = cardback;
    return Done();
}

Json EditEmail(Call& call) {
    const std::string email = call.Text("email");
    CheckEmail(email);
    // The user's own present address counts as taken too.
    Require(!call.state.FindUserByEmail(email), "该邮箱已被注册");
    call.user->email = email;
    // A new address is unconfirmed again, which is also the state that `ResendConfirmation` asks
    // for.
    call.user->validation_level = 0;
    return Done();
}

Json ResendConfirmation(Call& call) {
    Require(call.user->validation_level == 0, "邮箱已经验证过了");
    return Done();
}

Json EditPassword(Call& call) {
    Require(call.Text("password_previous") == call.user->password, "原密码错误");
    CheckPassword(call.Text("password_new"));
    call.user->password = call.Text("password_new");
    return Done();
}

Json ResetPassword(Call& call) {
    // The code is kept with the user, and a further request overwrites it, so only the latest one
    // counts.
    Found(call.state.FindUserByEmail(call.Text("email")), "邮箱").reset_code = call.state.NewId("4000");
    return Done();
}

Json ConfirmReset(Call& call) {
    StubUser& user = Found(call.state.FindUserByEmail(call.Text("email")), "邮箱");
    // `reset_code` is empty when no reset was asked for or the last one is done. Without the first
    // test, an empty code in the request would match it.
    Require(!user.reset_code.empty() && user.reset_code == call.Text("code"), "验证码错误");
    CheckPassword(call.Text("password"));
    user.password = call.Text("password");
    // Clearing the code makes it good for one change. A password that is too short is refused
    // before this, so the same code can be tried again.
    user.reset_code.clear();
    return Done();
}

Json EditPermission(Call& call) {
    call.state.UserById(call.id).permission_level = call.Int("permission_level");
    return Done();
}

Json DescribeFriends(State& state, const std::vector<std::string>& names) {
    Json list = Json::array();
    for (const std::string& name : names) {
        // One name without a user fails the whole list, not just its own entry.
        const StubUser& user = Found(state.FindUser(name), "用户");
        list.push_back({{"username", name},
                        {"avatar", user.avatar},
                        {"last_online_time", FormatTime(user.last_online)}});
    }
    return list;
}

Json ListFriends(Call& call) {
    return {{"username", call.user->username},
            {"server_time", FormatTime(call.state.Now())},
            {"friends", DescribeFriends(call.state, call.user->friends)},
            {"friends_requests", DescribeFriends(call.state, call.user->friend_requests)}};
}

Json AddFriend(Call& call) {
    StubUser& user = *call.user;
    StubUser& other = Found(call.state.FindUser(call.Text("username")), "用户");
    Require(&other != &user, "不能添加自己为好友");
    Require(!Contains(user.friends, other.username), "你们已经是好友了");
    // A request that meets one from the other side becomes a friendship. If a adds b, b gets a
    // request from a; if b then adds a, that request is erased and each is entered in the other's
    // friends. Asking twice leaves a single request.
    if (std::erase(user.friend_requests, other.username) > 0) {
        user.friends.push_back(other.username);
        other.friends.push_back(user.username);
    } else {
        AddOnce(other.friend_requests, user.username);
    }
    return Done();
}

Json RemoveFriend(Call& call) {
    StubUser& other = Found(call.state.FindUser(call.Text("username")), "用户");
    // This undoes a friendship on both sides and also drops requests in either direction, so it
    // serves to decline one as well. Erasing a name that is not there does nothing.
    std::erase(call.user->friends, other.username);
    std::erase(call.user->friend_requests, other.username);
    std::erase(other.friends, call.user->username);
    std::erase(other.friend_requests, call.user->username);
    return Done();
}

Json Version(Call&) {
    return {{"version", App::GetVersion()}};
}

// Does no check of its own: what the two routes demand is the level in their table rows.
Json Accept(Call&) {
    return Done();
}

}  // namespace

Routes AccountRoutes() {
    constexpr int kPlayer = StubBackend::kPlayer;
    // Handlers that use `call.user` stand in rows that need `kPlayer`. Those open to `kAnyone` do
    // without it, and a new row has to keep to that.
    return {
        {"GET", "/version", kAnyone, Version},
        {"POST", "/auth", kAnyone, Login},
        {"POST", "/auth/refresh", kAnyone, Refresh},
        {"POST", "/auth/steam", kAnyone, SteamLogin},
        {"GET", "/auth/keep", kPlayer, Accept},
        {"GET", "/auth/validate", kPlayer, Accept},
        {"POST", "/users/register", kAnyone, Register},
        {"GET", "/users", kPlayer, ListUsers},
        {"GET", "/users/*", kPlayer, GetUser},
        {"POST", "/users/edit/*", kPlayer, EditUser},
        {"POST", "/users/email/edit/", kPlayer, EditEmail},
        {"POST", "/users/email/resend", kPlayer, ResendConfirmation},
        {"POST", "/users/password/edit/", kPlayer, EditPassword},
        {"POST", "/users/password/reset", kAnyone, ResetPassword},
        {"POST", "/users/password/reset/confirm", kAnyone, ConfirmReset},
        {"POST", "/users/permission/edit/*", StubBackend::kAdmin, EditPermission},
        {"GET", "/users/friends/list", kPlayer, ListFriends},
        {"POST", "/users/friends/add", kPlayer, AddFriend},
        {"POST", "/users/friends/remove", kPlayer, RemoveFriend},
    };
}

}  // namespace Vyrmane::Testing::Stub
