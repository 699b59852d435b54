#pragma once

#include <string>
#include <vector>

#include "display/view.h"

// Widgets that show a number, which their owners simply assign.

namespace Vyrmane::UI {

class ProgressBar : public View {
public:
    float value = 0;
    float value_max = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    Image* fill = nullptr;
};

/// A row of the pictures below its node: `value` full ones, then empty ones up to `max_value`.
class IconBar : public View {
public:
    void Refresh();
    void SetMat(Material material);

    int value = 0;
    int max_value = 4;
    bool auto_refresh = true;

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<Image*> icons;
    std::string sprite_full;
    std::string sprite_empty;
};

/// Shows, in the `Picture` that it sits on, the entry `value` of the authored sprites `values`.
class IconValue : public View {
public:
    void Refresh();
    void SetMat(Material material) { image->SetMaterial(material); }

    int value = 0;
    bool auto_refresh = true;

protected:
    void Awake() override;
    void Update() override;

private:
    Image* image = nullptr;
    std::vector<std::string> values;
};

}  // namespace Vyrmane::UI
