#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/event.h"
#include "platform/scenes.h"

namespace Vyrmane {

struct AppOptions {
    /// The writable data folder; empty for the user's usual one.
    std::string data_dir;
    /// Time moves only through `App::Step`, the date included.
    bool manual_clock = false;
};

/// The running program: its frame loop, its scenes and its process-wide services. One exists at a time, and
/// destroying it ends everything made during its life, so each test starts clean.
class App {
public:
    explicit App(AppOptions options = {});
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    static App& Get();
    static bool Exists();
    static std::string_view GetVersion();
    /// Where the data folder is unless another is chosen.
    static std::string UsualDataDir();

    /// One frame that stands for `seconds`: `onFrameBegin`, `Start` of new behaviours, `Update`, waiting
    /// routines, `LateUpdate`, destruction and any scene change, `onFrameEnd`.
    void Step(double seconds);

    /// Steps in real time, sleeping between frames, until `Quit`, SIGINT or SIGTERM. Returns the exit code.
    int Run();
    void Quit(int code = 0);
    bool IsQuitting() const { return quitting; }

    void SetTargetFrameRate(int frames_per_second) { target_frame_rate = frames_per_second; }
    int GetTargetFrameRate() const { return target_frame_rate; }

    const std::string& GetDataDir() const { return data_dir; }
    /// True when the data folder was chosen rather than the usual one.
    bool HasCustomDataDir() const { return custom_data_dir; }

    /// Keeps an object that has been replaced alive for whoever still looks at it in this frame.
    void KeepUntilFrameEnd(std::shared_ptr<const void> object) { retired.push_back(std::move(object)); }

    /// Runs `cleanup` when the app ends, after all scene objects, the latest first.
    void AtExit(std::function<void()> cleanup) { cleanups.push_back(std::move(cleanup)); }

    Event<> onFrameBegin;  ///< Where input and sockets are polled.
    Event<> onFrameEnd;    ///< Where the frame is drawn and sockets are flushed.

private:
    friend class Scenes;

    Scenes scenes;
    std::string data_dir;
    bool custom_data_dir;
    int target_frame_rate = 60;
    bool quitting = false;
    int exit_code = 0;
    std::vector<std::shared_ptr<const void>> retired;
    std::vector<std::function<void()>> cleanups;
};

/// The app's one `T`, made on first use and destroyed with the app, before the services that it used while it
/// was being made. Process-wide state lives here rather than in static variables. Main thread only.
template <class T>
T& Service() {
    static std::unique_ptr<T> instance;
    if (!instance) {
        instance = std::make_unique<T>();
        App::Get().AtExit([] { instance.reset(); });
    }
    return *instance;
}

/// The app's one behaviour `T` that is kept across scenes, made on an object of that name on first use.
template <class T>
T& KeptBehaviour(std::string_view object_name) {
    static Handle<T> instance;
    if (!instance) {
        SceneObject& object = SceneObject::Create(std::string(object_name));
        object.KeepAcrossScenes();
        auto behaviour = std::make_unique<T>();
        instance = behaviour.get();
        object.Add(std::move(behaviour));
    }
    return *instance;
}

/// The path of a file under `assets/`, such as "content/cards.json". Needs no app.
std::string AssetPath(std::string_view relative = {});

/// The path of a file in the app's data folder.
std::string DataPath(std::string_view relative);

}  // namespace Vyrmane
