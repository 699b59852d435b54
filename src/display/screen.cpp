/*
 * Answers questions about the window, the monitor and the quality, and reaches the clipboard and
 * the browser. What concerns the window or the quality level goes through `Stage::Get`, which ends
 * the process if no display is open. The clipboard needs Qt to be running.
 */
#include "display/screen.h"

#include <array>

#include <QClipboard>
#include <QDesktopServices>
#include <QScreen>

#include "display/qt/convert.h"
#include "display/qt/stage.h"
#include "platform/log.h"

namespace Vyrmane::Screen {
namespace {

constexpr std::array<QSize, 9> kUsualSizes{{{960, 540},
                                            {1280, 720},
                                            {1280, 800},
                                            {1600, 900},
                                            {1680, 1050},
                                            {1920, 1080},
                                            {1920, 1200},
                                            {2560, 1440},
                                            {3840, 2160}}};

QQuickWindow& Window() {
    return Stage::Get().GetWindow();
}

}  // namespace

Vec2 GetSize() {
    return {GetWidth(), GetHeight()};
}

int GetWidth() {
    return Window().width();
}

int GetHeight() {
    return Window().height();
}

float GetDpi() {
    return static_cast<float>(Window().screen()->physicalDotsPerInch());
}

std::vector<Resolution> GetResolutions() {
    const QScreen& monitor = *Window().screen();
    std::vector<Resolution> resolutions;
    for (const QSize size : kUsualSizes) {
        // Sizes larger than the monitor on either axis are left out, and its own size is held back
        // to come last, without a duplicate. A 1920x1080 monitor offers the first five sizes, up
        // to 1680x1050, and then itself.
        if (size.boundedTo(monitor.size()) == size && size != monitor.size())
            resolutions.push_back({size.width(), size.height(), monitor.refreshRate()});
    }
    resolutions.push_back({monitor.size().width(), monitor.size().height(), monitor.refreshRate()});
    return resolutions;
}

void SetResolution(int width, int height, bool full_screen) {
    Stage::Get().SetResolution({width, height}, full_screen);
}

bool IsFullScreen() {
    return Window().windowStates().testFlag(Qt::WindowFullScreen);
}

const std::vector<std::string>& GetQualityNames() {
    // The position is the quality level, so the first name stands for level 0, which draws at a
    // reduced pixel scale.
    static const std::vector<std::string> names{"流畅", "均衡", "精美"};
    return names;
}

int GetQualityLevel() {
    return Stage::Get().GetDevice().quality;
}

void SetQualityLevel(int level) {
    // The stage clamps a level out of range, then applies and saves it.
    Stage::Get().SetQuality(level);
}

void SetClipboard(std::string_view text) {
    QGuiApplication::clipboard()->setText(ToQt(text));
}

std::string GetClipboard() {
    return QGuiApplication::clipboard()->text().toStdString();
}

bool OpenURL(std::string_view url) {
    const QUrl address(ToQt(url));
    if (!address.isValid() || address.host().isEmpty() ||
        (address.scheme() != "http" && address.scheme() != "https")) {
        Log::Warning("Refused to open an address that is not http or https");
        return false;
    }
    return QDesktopServices::openUrl(address);
}

}  // namespace Vyrmane::Screen
