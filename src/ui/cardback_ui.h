#pragma once

#include <string>

#include "core/content/cosmetics.h"
#include "display/view.h"

namespace Vyrmane::UI {

/// The back of a card: a `Cardback`.
class CardbackUI : public View {
public:
    /// Null shows the default.
    void SetCardback(const CardbackData* value);
    void SetDefaultCardback() { SetCardback(nullptr); }
    void Hide();

    const CardbackData* GetCardback() const { return cardback; }

    Event<const CardbackData*> onClick;  ///< Never with null.

protected:
    void Awake() override;

private:
    void OnClick();

    Image* cardback_img = nullptr;
    std::string default_icon;
    const CardbackData* cardback = nullptr;
};

}  // namespace Vyrmane::UI
