#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "display/geometry.h"

namespace Vyrmane {

struct Resolution {
    int width = 0;
    int height = 0;
    double refresh_rate = 0;  ///< Hertz.
};

/// The window and the desktop around it. The resolution and the quality are remembered between runs.
namespace Screen {

/// The window's size in screen coordinates.
Vec2 GetSize();
int GetWidth();
int GetHeight();
float GetDpi();

/// The usual sizes that fit the monitor and the monitor's own, smallest first.
std::vector<Resolution> GetResolutions();

/// A full screen keeps the monitor's own size.
void SetResolution(int width, int height, bool full_screen);
bool IsFullScreen();

/// Lowest first. A lower level draws fewer particles and coarser pictures.
const std::vector<std::string>& GetQualityNames();
int GetQualityLevel();
void SetQualityLevel(int level);

void SetClipboard(std::string_view text);
std::string GetClipboard();

/// Opens an http or https address in the browser; anything else is logged and refused.
bool OpenURL(std::string_view url);

}  // namespace Screen
}  // namespace Vyrmane
