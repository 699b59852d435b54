#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/instances.h"
#include "ui/ui_panel.h"

namespace Vyrmane::UI {

/// The rules, page by page, turned by buttons or by a swipe. Each child of the node "pages" is a page: it is
/// shown over its authored `image`, beside its `title` and `text`.
class TutorialPanel : public UIPanel, public Single<TutorialPanel> {
public:
    /// Always opens on the first page.
    void Show(bool instant = false) override;
    void OnClickPrev();
    /// Closes the panel on the last page.
    void OnClickNext();

protected:
    void Awake() override;
    void Update() override;

private:
    void RefreshPage();
    void FollowSwipe();
    bool IsOnLastPage() const { return current_index + 1 >= pages.size(); }

    std::vector<Widget*> pages;
    Image* content_image = nullptr;
    Text* content_title = nullptr;
    Text* content_text = nullptr;
    Text* page_number = nullptr;
    Widget* drag_area = nullptr;
    Button* prev_button = nullptr;
    Button* next_button = nullptr;
    float swipe_threshold_px = 50;
    size_t current_index = 0;
    std::optional<float> swipe_start_x;  ///< Set while a drag is held that has not yet turned a page.
};

}  // namespace Vyrmane::UI
