#pragma once

#include <map>
#include <memory>

#include <QAnimationDriver>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "display/display.h"
#include "display/qt/device.h"
#include "display/qt/picture_cache.h"
#include "display/qt/pointer_router.h"
#include "platform/handle.h"

class QQmlComponent;

namespace Vyrmane {

/// Qt, its window and its QML engine, driven by the app's frame loop and clock.
class Stage final : public QObject, public Tracked {
public:
    explicit Stage(DisplayOptions options);
    ~Stage() override;

    static Stage& Get();

    QQuickWindow& GetWindow() { return *window; }
    QQmlEngine& GetEngine() { return *engine; }
    Device& GetDevice() { return device; }
    PictureCache& GetPictures() { return pictures; }
    PointerRouter& GetRouter() { return router; }

    /// The parent of scenes: at least the design size, scaled to fill the window.
    QQuickItem& GetCanvas() { return *canvas; }

    /// A file is compiled once.
    QQmlComponent& GetComponent(const QString& path);

    Vec2 ToScreen(QPointF in_window) const;
    QPointF FromScreen(Vec2 screen) const;

    /// Pixels to a canvas unit, for drawing pictures.
    double GetPixelScale() const;

    void SetResolution(QSize size, bool full_screen);
    void SetQuality(int level);

    QImage Render(QQuickItem& item, QSize size);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    void OpenWindow();
    void Show(QSize size, bool full_screen);
    void FitCanvas();
    void BeginFrame();
    void EndFrame();

    DisplayOptions options;
    std::unique_ptr<QAnimationDriver> animations;
    Device device;
    PointerRouter router;
    PictureCache pictures;
    std::unique_ptr<QQmlEngine> engine;
    std::map<QString, std::unique_ptr<QQmlComponent>> components;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* canvas = nullptr;
    bool scene_is_new = false;
    /// A scene is not drawn before its first step, in which the panels that start hidden switch off.
    bool settling = false;
    double render_scale = 0;  ///< Replaces the pixel scale during `Render`.
};

/// Runs the pending layouts of the visible items of a tree, which Qt would leave until it draws them.
void LayOut(QQuickItem& root);

}  // namespace Vyrmane
