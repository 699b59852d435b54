/*
 * Brings up the app's stage and makes scene files loadable by name. Open first checks that there
 * is a display, then ties the stage's life to the app's exit, and last registers one builder for
 * each scene, which reads its file when it is called.
 */
#include "display/display.h"

#include <QDirIterator>

#include "display/qt/convert.h"
#include "display/qt/scene_loader.h"
#include "display/qt/stage.h"
#include "platform/app.h"

namespace Vyrmane::Display {
namespace {

std::vector<std::string> ListQml(std::string_view folder, QDirIterator::IteratorFlags flags) {
    const QDir root(ToQt(AssetPath(folder)));
    std::vector<std::string> names;
    // Names are relative to the folder and lose their suffix: fx/HitSlash.qml becomes
    // "fx/HitSlash".
    for (QDirIterator files(root.path(), {"*.qml"}, QDir::Files, flags); files.hasNext();)
        names.push_back(root.relativeFilePath(files.next()).chopped(qstrlen(".qml")).toStdString());
    // The directory iterator promises no order, so the sort fixes one.
    std::ranges::sort(names);
    return names;
}

bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

Result<> Open(DisplayOptions options) {
    if (!options.headless && !HasDisplay())
        return Failure{"There is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set"};
    // The closure owns the stage, which lives as long as the app keeps this handler.
    App::Get().AtExit([stage = std::make_shared<Stage>(options)] {});
    for (const std::string& name : ListScenes()) {
        Scenes::Get().Register(name,
                               [name] { BuildFromFile(AssetPath("scenes/" + name + ".qml"), nullptr); });
    }
    return {};
}

std::vector<std::string> ListScenes() {
    return ListQml("scenes", QDirIterator::NoIteratorFlags);
}

std::vector<std::string> ListTemplates() {
    return ListQml("scenes/templates", QDirIterator::Subdirectories);
}

}  // namespace Vyrmane::Display
