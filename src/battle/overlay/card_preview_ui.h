#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/content/enums.h"
#include "ui/card_ui.h"
#include "ui/ui_panel.h"

namespace Vyrmane {
struct AbilityData;
struct StatusData;
}  // namespace Vyrmane

namespace Vyrmane::UI {

/// A note beside the previewed card. Each `SetLine` gives false, and does nothing, when there is no
/// description.
class StatusLine : public View {
public:
    bool SetLine(const CardData* card, const AbilityData& ability);
    bool SetLine(const StatusData& status, int value);
    bool SetLine(StatusType type, int value);
    void Hide() { SetActive(false); }

protected:
    void Awake() override;

private:
    bool ShowNote(std::string_view heading, std::string_view description);

    Text* title = nullptr;
    Text* desc = nullptr;
};

/// The enlarged face of whichever card the pointer rests on, with the abilities and statuses that it has
/// gained.
class CardPreviewUI : public View {
protected:
    void Awake() override;
    void Update() override;

private:
    float GetDelay() const;
    void ShowCard(const Card& card);

    UIPanel* ui_panel = nullptr;
    CardUI* card_ui = nullptr;
    std::vector<StatusLine*> status_lines;
    float hover_delay_board = 0.7F;  ///< Seconds, like the other two.
    float hover_delay_hand = 0.4F;
    float hover_delay_mobile = 0.1F;
    float preview_timer = 0;
    std::string shown_uid;
};

}  // namespace Vyrmane::UI
