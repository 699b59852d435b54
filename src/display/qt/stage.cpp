/*
 * Runs Qt inside the app's own frame loop instead of Qt's. The constructor starts Qt once per
 * process, then sets up the animation driver, the QML types, the engine and the window. From then
 * on `BeginFrame` handles Qt's events and passes input on through the router, and `EndFrame` moves
 * animations and asks for drawing or layout. Window size and quality are kept in the preferences,
 * and the canvas is rescaled whenever the window changes size.
 */
#include "display/qt/stage.h"

#include <array>
#include <clocale>
#include <cstdlib>

#include <QIcon>
#include <QQmlComponent>
#include <QQuickItemGrabResult>
#include <QScreen>
#include <QVariantAnimation>

#include "display/qt/convert.h"
#include "display/qt/scene_loader.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "tools/game_tool.h"

namespace Vyrmane {
namespace {

constexpr auto kWidthKey = "vyr_screen_width";
constexpr auto kHeightKey = "vyr_screen_height";
constexpr auto kFullScreenKey = "vyr_screen_full";
constexpr auto kQualityKey = "vyr_quality";

constexpr QSize kSmallestWindow{480, 270};
constexpr double kShareOfMonitor = 0.85;
constexpr double kLowQualityPixelScale = 0.75;

// Set early in the constructor and cleared last in the destructor, so that code called in between
// can use `Stage::Get`.
Stage* current_stage = nullptr;

/// Moves QML animations and particles by the game's clock.
class ClockDriver final : public QAnimationDriver {
public:
    ClockDriver() {
        install();
        // When nothing but pauses is running, Qt stops the driver and waits them out on the wall clock.
        never_idle.setLoopCount(-1);
        never_idle.start();
    }

    ~ClockDriver() override {
        never_idle.stop();
        uninstall();
    }

    // Milliseconds of game time since the last start: started at 2.0 s, it gives 500 at 2.5 s.
    // While the clock stands still, so do the animations.
    qint64 elapsed() const override { return std::llround((Clock::Time() - start_time) * 1000); }

private:
    void start() override {
        // Qt may stop the driver and start it again, and expects the count to begin at zero each
        // time.
        start_time = Clock::Time();
        QAnimationDriver::start();
    }

    double start_time = 0;
    QVariantAnimation never_idle;
};

void LogQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The window system's own remarks are about the machine, not about the game.
    const bool remark = QLatin1String(context.category).startsWith(QLatin1String("qt.qpa")) ||
                        message.startsWith("This plugin does not");
    if (type == QtFatalMsg) {
        Log::Error("The display failed: {}", message.toStdString());
        // Ends the process at once, with no destructors or exit handlers run on a broken display.
        std::_Exit(EXIT_FAILURE);
    }
    if (message.startsWith("QStandardPaths"))
        return;
    const bool problem = !remark && (type == QtWarningMsg || type == QtCriticalMsg);
    Log::Write(problem ? Log::Level::Warning : Log::Level::Info,
               fmt::format("{}{}", Display::kLogPrefix, message.toStdString()));
}

/// Qt does not survive being ended and started again, so it lasts as long as the process.
void StartQt(bool headless) {
    // The settings below take effect only if made before the application object and the first
    // window exist, hence their place above it.
    if (QCoreApplication::instance())
        return;
    qInstallMessageHandler(LogQtMessage);
    // Drawing happens on this thread, as soon as events are next processed.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    if (headless)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    // Qt keeps referring to both.
    static std::array<const char*, 4> arguments{"vyrmane", headless ? "-platform" : nullptr, "offscreen",
                                                nullptr};
    // Counts the arguments before the closing null: headless passes "vyrmane -platform offscreen",
    // otherwise the name alone.
    static int count = headless ? 3 : 1;
    new QGuiApplication(count, const_cast<char**>(arguments.data()));
    // Qt adopts the user's locale, in which other libraries would write numbers with commas.
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace

Stage::Stage(DisplayOptions options) : options(options) {
    StartQt(options.headless);
    current_stage = this;
    animations = std::make_unique<ClockDriver>();
    RegisterKit();
    engine = std::make_unique<QQmlEngine>();
    OpenWindow();

    // The software renderer, which headless runs use, is not RHI based, so shaders are off there.
    device.shaders = QSGRendererInterface::isApiRhiBased(window->rendererInterface()->graphicsApi());
    device.shader_folder = QUrl::fromLocalFile(ToQt(Files::Join(Files::GetProgramDir(), "../shaders/")));
    device.quality =
        std::clamp(Preferences::Get().GetInt(kQualityKey, Device::kBestQuality), 0, Device::kBestQuality);
    Service<DeviceTraits>().shaders = device.shaders;

    Scenes::Get().onSceneLoaded.Add(this, [this] { scene_is_new = true; });
    App::Get().onFrameBegin.Add(this, &Stage::BeginFrame);
    App::Get().onFrameEnd.Add(this, &Stage::EndFrame);
}

// The filter goes first, so that closing the window reaches neither `FitCanvas` nor the router.
// The window and its items go before the engine that their bindings run in, and so do the
// components.
Stage::~Stage() {
    window->removeEventFilter(this);
    window.reset();
    components.clear();
    engine.reset();
    animations.reset();
    current_stage = nullptr;
}

Stage& Stage::Get() {
    if (!current_stage) {
        Log::Error("The display is not open");
        std::abort();
    }
    return *current_stage;
}

void Stage::OpenWindow() {
    window = std::make_unique<QQuickWindow>();
    window->setTitle("Vyrmane");
    window->setIcon(QIcon(ToQt(AssetPath("art/ui/emblem.svg"))));
    window->setColor(Qt::black);
    window->setMinimumSize(kSmallestWindow);
    window->installEventFilter(this);
    connect(window.get(), &QQuickWindow::sceneGraphInvalidated, this, [this] { pictures.Clear(); });

    canvas = new QQuickItem(window->contentItem());
    // Scaling about the default centre would move the canvas away from the window's corner.
    canvas->setTransformOrigin(QQuickItem::TopLeft);

    // A size given in the options bypasses the saved size and full screen.
    if (options.width > 0 && options.height > 0) {
        Show({options.width, options.height}, /*full_screen=*/false);
        return;
    }
    const QSize design(kDesignSize.x, kDesignSize.y);
    // With 1920x1080 available, `room` is 1632x918. The usual window keeps the design's
    // proportions within that and does not exceed the design size.
    const QSize room = window->screen()->availableSize() * kShareOfMonitor;
    const QSize usual = design.scaled(room.boundedTo(design), Qt::KeepAspectRatio);
    const Preferences& saved = Preferences::Get();
    const QSize size(saved.GetInt(kWidthKey, usual.width()), saved.GetInt(kHeightKey, usual.height()));
    Show(size.boundedTo(window->screen()->size()), saved.GetInt(kFullScreenKey, 0) != 0);
}

void Stage::Show(QSize size, bool full_screen) {
    if (full_screen) {
        window->showFullScreen();
    } else {
        // Leaves full screen or maximized first, so that the size applies to a normal window.
        window->setWindowStates(Qt::WindowNoState);
        window->resize(size.expandedTo(kSmallestWindow));
        window->setVisible(true);
    }
    window->requestActivate();
    FitCanvas();
}

void Stage::SetResolution(QSize size, bool full_screen) {
    Show(size, full_screen);
    Preferences& saved = Preferences::Get();
    saved.SetInt(kWidthKey, size.width());
    saved.SetInt(kHeightKey, size.height());
    saved.SetInt(kFullScreenKey, full_screen);
    saved.Save();
}

void Stage::SetQuality(int level) {
    device.quality = std::clamp(level, 0, Device::kBestQuality);
    emit device.qualityChanged();
    emit device.pixelScaleChanged();
    Preferences::Get().SetInt(kQualityKey, device.quality);
    Preferences::Get().Save();
}

void Stage::FitCanvas() {
    // At least one pixel each way, since a scale of zero would be divided by below.
    const QSizeF size = window->size().expandedTo({1, 1});
    // The tighter axis sets the scale, so the design fits whole and the other axis gains units. At
    // a scale of 0.5, a 1000x540 window gets a canvas of 2000x1080.
    const double scale = std::min(size.width() / kDesignSize.x, size.height() / kDesignSize.y);
    canvas->setScale(scale);
    canvas->setSize(size / scale);
    emit device.pixelScaleChanged();
}

// A canvas scale of 0.5 on a screen with a device ratio of 2 gives 1, or 0.75 at the lowest
// quality.
double Stage::GetPixelScale() const {
    if (render_scale > 0)
        return render_scale;
    return canvas->scale() * window->effectiveDevicePixelRatio() *
           (device.quality > 0 ? 1 : kLowQualityPixelScale);
}

Vec2 Stage::ToScreen(QPointF in_window) const {
    return FromQt(in_window, QPointF(0, window->height()));
}

QPointF Stage::FromScreen(Vec2 screen) const {
    return ToQt(screen, QPointF(0, window->height()));
}

// A component that failed to load stays in the map too, so its file is not tried again.
QQmlComponent& Stage::GetComponent(const QString& path) {
    auto& component = components[path];
    if (!component)
        component = std::make_unique<QQmlComponent>(engine.get(), QUrl::fromLocalFile(path));
    return *component;
}

bool Stage::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::Resize:
            FitCanvas();
            return false;
        case QEvent::Close:
            App::Get().Quit();
            return false;
        case QEvent::UpdateRequest:
        // Returning true keeps these from the window, which therefore draws nothing when headless
        // or while a new scene settles.
        case QEvent::Expose:
            return options.headless || settling;
        default:
            router.Record(*event);
            return false;
    }
}

void Stage::BeginFrame() {
    QCoreApplication::processEvents();
    // Qt leaves deferred deletions to an event loop started with `exec`. None runs here, so
    // objects given to `deleteLater` would pile up without this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    router.BeginFrame();
}

void Stage::EndFrame() {
    if (animations->isRunning())
        animations->advance();
    // Passes the flag on by one frame. The frame that loads a scene ends with `settling` set,
    // which holds drawing back. The next one clears it and asks for an update, because requests
    // made in between were swallowed.
    if (std::exchange(settling, std::exchange(scene_is_new, false)))
        window->update();
    // Layout normally runs as part of drawing, which a headless window does not do.
    if (options.headless)
        LayOut(*canvas);
}

QImage Stage::Render(QQuickItem& item, QSize size) {
    if (!item.isVisible() || item.size().isEmpty() || size.isEmpty())
        return {};
    // An item 200 units wide rendered 400 pixels wide gets a scale of 2. The signal makes pictures
    // ask for it, and again for the usual scale once it is reset.
    render_scale = size.width() / item.width();
    emit device.pixelScaleChanged();
    // The grab happens with the next frame that is drawn, and grabbing the window draws one.
    const auto grab = item.grabToImage(size);
    window->grabWindow();
    render_scale = 0;
    emit device.pixelScaleChanged();
    if (!grab || grab->image().isNull())
        return {};
    // The grabbed image can differ from the asked size, so it is brought to it here.
    return grab->image().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void LayOut(QQuickItem& root) {
    if (!root.isVisible())
        return;
    // Children come first, so that a parent's layout works with their final sizes.
    for (QQuickItem* child : root.childItems())
        LayOut(*child);
    root.ensurePolished();
}

}  // namespace Vyrmane
