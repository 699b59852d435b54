/*
 * Carries chat between the two seats: text from the viewer's field goes out through the game
 * client, and incoming messages appear in the bubble of the seat that sent them. Each `ChatUI`
 * hears every message and keeps only those of its own seat. Only the viewer's has a field, so the
 * field pointers are tested before use.
 */
#include "battle/overlay/chat_ui.h"

#include "audio/audio_tool.h"
#include "battle/board/match_state.h"
#include "platform/clock.h"
#include "platform/text.h"

namespace Vyrmane::UI {
namespace {

constexpr float kBubbleSeconds = 5;

}  // namespace

VYR_BEHAVIOUR(ChatBubble);
VYR_BEHAVIOUR(ChatUI);

void ChatBubble::Awake() {
    msg_txt = Require<Text>("msg_txt");
}

void ChatBubble::SetLine(std::string_view message, float seconds) {
    msg_txt->SetText(message);
    timer = seconds;
    SetActive(true);
}

void ChatBubble::Update() {
    timer -= Clock::DeltaTime();
    // Clamping keeps the bubble opaque while more than a second is left; at 0.4 seconds the
    // opacity is 0.4.
    Node().SetOpacity(Clamp01(timer));
    if (timer < 0)
        Hide();
}

ChatUI* ChatUI::Get(bool opponent) {
    return FindFirst([opponent](const ChatUI& each) { return each.is_opponent == opponent; });
}

void ChatUI::Awake() {
    is_opponent = Authored("is_opponent", false);
    chat_bubble = Require<ChatBubble>("chat_bubble");
    if (is_opponent)
        return;
    chat_field_area = Require<UIPanel>("chat_field_area");
    chat_field = Require<InputField>("chat_field");
    BindButton("send", this, &ChatUI::OnClickSend);
    BindButton("open_chat", this, [this] { chat_field_area->IsVisible() ? CloseField() : OpenField(); });
}

void ChatUI::Start() {
    Client::GameClient::Get()->onChatMsg.Add(this, &ChatUI::OnChat);
}

void ChatUI::Update() {
    if (!chat_field_area || !Client::ReadyPlayer() || !Input::GetKeyDown(Key::Return))
        return;
    if (chat_field_area->IsVisible()) {
        // A blank field makes this return early without closing anything, so the next two lines
        // clear and close it in that case too.
        OnClickSend();
        chat_field->SetText("");
        CloseField();
    } else {
        OpenField();
    }
}

void ChatUI::OnClickSend() {
    if (!chat_field || Texts::IsBlank(chat_field->GetText()))
        return;
    Client::GameClient::Get()->SendChatMsg(chat_field->GetText());
    chat_field->SetText("");
    CloseField();
}

void ChatUI::OpenField() {
    chat_field_area->Show();
    chat_field->Focus();
}

void ChatUI::CloseField() {
    chat_field_area->Hide();
    Input::ClearFocus();
}

void ChatUI::OnChat(int player_id, const std::string& message) {
    const Player* player = Client::ReadyPlayer(is_opponent);
    // Drops messages from the other seat, and also any that come while the client has no ready
    // player.
    if (!player || player->player_id != player_id)
        return;
    AudioTool::Get().PlaySFX("chat", Authored("chat_audio", ""));
    // A blank message takes down the bubble that is showing.
    if (Texts::IsBlank(message))
        chat_bubble->Hide();
    else
        chat_bubble->SetLine(message, kBubbleSeconds);
}

}  // namespace Vyrmane::UI
