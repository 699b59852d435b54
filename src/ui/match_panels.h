#pragma once

#include <string_view>

#include "platform/instances.h"
#include "ui/ui_panel.h"

namespace Vyrmane::UI {

/// Covers the game scene until its match starts, and says what is being waited for.
class LoadPanel : public UIPanel, public Single<LoadPanel> {
public:
    void SetLoadText(std::string_view text);
    bool IsOnline() const;

protected:
    void Start() override;

private:
    void OnPlayerReady(int player_id);
};

/// Shown while the connection to a match is lost.
class ConnectionPanel : public UIPanel, public Single<ConnectionPanel> {
public:
    void OnClickQuit();

protected:
    void Awake() override;
};

}  // namespace Vyrmane::UI
