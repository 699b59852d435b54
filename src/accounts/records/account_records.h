/*
 * Declares the records that the account calls send and receive as JSON. Each one names its fields
 * a second time in VYR_RECORD, so a new field belongs in both places. Request fields all have
 * defaults, which lets a caller name only the ones it needs, as ApiClient::Login does.
 */
#pragma once

#include <string>

#include "platform/record.h"

namespace Vyrmane {

/// Holds either the e-mail address or the user name.
struct LoginRequest {
    std::string email = {};
    std::string username = {};
    std::string password = {};
    VYR_RECORD(LoginRequest, email, username, password)
};

// RefreshLogin fills this by position, so the token must stay the first field.
struct AutoLoginRequest {
    std::string refresh_token = {};
    VYR_RECORD(AutoLoginRequest, refresh_token)
};

// SteamLogin sets only the id and the ticket and leaves the rest empty. Designated initializers
// follow declaration order, so `steam_id` has to stay ahead of `auth_ticket`.
struct SteamLoginRequest {
    std::string steam_id = {};
    std::string steam_username = {};
    std::string steam_avatar = {};
    std::string auth_ticket = {};
    VYR_RECORD(SteamLoginRequest, steam_id, steam_username, steam_avatar, auth_ticket)
};

struct RegisterRequest {
    std::string email = {};
    std::string username = {};
    std::string password = {};
    // Left empty by the Register call that takes three separate strings.
    std::string avatar = {};
    VYR_RECORD(RegisterRequest, email, username, password, avatar)
};

/// `success` and `error` come from the HTTP result, whatever the body says.
struct LoginResponse {
    std::string id;
    std::string username;
    std::string refresh_token;
    std::string access_token;
    // Read by AuthenticatorApi after a login with credentials, but not after a refresh.
    int permission_level = 0;
    int validation_level = 0;
    int duration = 0;  ///< Seconds that the access token lives.
    std::string version;
    std::string error;
    // False by default, so an empty LoginResponse stands for a failed login; ReadLogin and
    // SendLogin build on this.
    bool success = false;
    VYR_RECORD(LoginResponse, id, username, refresh_token, access_token, permission_level, validation_level,
               duration, version, error, success)
};

// ApiClient::Register overwrites `success` and `error` with the HTTP result. The other fields are
// empty if the body could not be read.
struct RegisterResponse {
    std::string id;
    std::string username;
    std::string version;
    bool success = false;
    std::string error;
    VYR_RECORD(RegisterResponse, id, username, version, success, error)
};

struct VersionResponse {
    std::string version;
    VYR_RECORD(VersionResponse, version)
};

struct UserIdResponse {
    std::string id;
    std::string username;
    std::string error;
    VYR_RECORD(UserIdResponse, id, username, error)
};

/// An empty field is left as it is.
struct EditUserRequest {
    std::string avatar = {};
    std::string cardback = {};
    VYR_RECORD(EditUserRequest, avatar, cardback)
};

struct EditEmailRequest {
    std::string email = {};
    VYR_RECORD(EditEmailRequest, email)
};

struct EditPasswordRequest {
    std::string password_previous = {};
    std::string password_new = {};
    VYR_RECORD(EditPasswordRequest, password_previous, password_new)
};

struct ResetPasswordRequest {
    std::string email = {};
    VYR_RECORD(ResetPasswordRequest, email)
};

struct ResetConfirmPasswordRequest {
    std::string email = {};
    std::string code = {};
    std::string password = {};
    VYR_RECORD(ResetConfirmPasswordRequest, email, code, password)
};

// Holds no user, so the record alone does not tell whose level changes.
struct ChangePermissionRequest {
    int permission_level = 0;
    VYR_RECORD(ChangePermissionRequest, permission_level)
};

}  // namespace Vyrmane
