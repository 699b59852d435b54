#pragma once

#include <string>
#include <string_view>

#include "platform/instances.h"
#include "ui/ui_panel.h"

namespace Vyrmane::UI {

/// A speech bubble that fades during its last second.
class ChatBubble : public View {
public:
    void SetLine(std::string_view message, float seconds);
    void Hide() { SetActive(false); }

protected:
    void Awake() override;
    void Update() override;

private:
    Text* msg_txt = nullptr;
    float timer = 0;  ///< Seconds left.
};

/// One seat's chat: its bubble and, for the viewer's seat, the field to write in.
class ChatUI : public View, public Family<ChatUI> {
public:
    static ChatUI* Get(bool opponent);

    /// Does nothing while the field is blank.
    void OnClickSend();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnChat(int player_id, const std::string& message);
    void OpenField();
    void CloseField();

    bool is_opponent = false;
    ChatBubble* chat_bubble = nullptr;
    UIPanel* chat_field_area = nullptr;  ///< Null, like the field, for the opponent.
    InputField* chat_field = nullptr;
};

}  // namespace Vyrmane::UI
