/*
 * Builds scenes from QML files. `BuildFromFile` creates the items, then `Adopt` walks down their
 * tree and gives the root and the items that ask for it a scene object, a widget and their
 * behaviours. `Instantiate` does the same for a template and picks a parent if none is given.
 * `RegisterKit` has to run before a file that imports `Kit` is loaded.
 */
#include "display/qt/scene_loader.h"

#include <map>

#include <QDir>
#include <QQmlComponent>
#include <fmt/core.h>

#include "display/qt/convert.h"
#include "display/qt/picture_item.h"
#include "display/qt/stage.h"
#include "display/view.h"
#include "platform/app.h"
#include "platform/files.h"

namespace Vyrmane {
namespace {

template <class T>
std::unique_ptr<Widget> Make() {
    return std::make_unique<T>();
}

// A known `kind` wins over the item's class. An unknown one raises no error: the item becomes an
// image, a text or a plain widget by its class.
std::unique_ptr<Widget> MakeHandle(const QQuickItem& item, const QString& kind) {
    static const std::map<QString, std::unique_ptr<Widget> (*)()> makers{
        {"Button", Make<Button>},     {"Checkbox", Make<Checkbox>},     {"Slider", Make<Slider>},
        {"Dropdown", Make<Dropdown>}, {"InputField", Make<InputField>}, {"ScrollView", Make<ScrollView>},
        {"Grid", Make<Grid>},         {"Particles", Make<Particles>},   {"Camera", Make<Camera>}};
    if (const auto maker = makers.find(kind); maker != makers.end())
        return maker->second();
    if (qobject_cast<const PictureItem*>(&item))
        return Make<Image>();
    return item.inherits("QQuickText") ? Make<Text>() : Make<Widget>();
}

// Names from the kit come before those from the scene: "A" and "B C" give A, B, C. A property that
// the item lacks adds nothing.
QStringList BehavioursOf(const QQuickItem& item) {
    const QString names =
        item.property("kitBehaviour").toString() + ' ' + item.property("behaviour").toString();
    return names.split(' ', Qt::SkipEmptyParts);
}

void Attach(Widget& widget, const QStringList& names) {
    for (const QString& name : names) {
        auto behaviour = BehaviourRegistry::Create(name.toStdString());
        if (!behaviour)
            throw SceneError(
                fmt::format("{}: unknown behaviour \"{}\"", widget.Describe(), name.toStdString()));
        widget.GetObject().Add(std::move(behaviour));
    }
}

/// `root_name` is empty for every item but the file's root. The item's parent must be visible.
Widget* Adopt(QQuickItem& item, SceneObject* parent, const QString& root_name = {}) {
    const QStringList behaviours = BehavioursOf(item);
    const QString kind = item.property("kind").toString();
    const QString name = item.objectName().isEmpty() ? root_name : item.objectName();
    // Read before the item is shown below, or a hidden item would get an active object.
    const bool visible = item.isVisible();

    Widget* widget = nullptr;
    // An item with no name, kind or behaviours gets no object. `parent` then stays as it was, so
    // objects made for its children hang from the nearest object above.
    if (!name.isEmpty() || !kind.isEmpty() || !behaviours.isEmpty()) {
        parent = &SceneObject::Create(name.toStdString(), parent);
        parent->SetActive(visible);
        widget = static_cast<Widget*>(&parent->Add(MakeHandle(item, kind)));
        widget->Bind(item, /*owned=*/!root_name.isEmpty());
    }

    // Qt tells only whether an item is visible in the end, so a hidden one is shown while its children are
    // read.
    item.setVisible(true);
    for (QQuickItem* child : item.childItems())
        Adopt(*child, parent);
    item.setVisible(visible);

    // After the children, so that a behaviour finds those below it awake.
    if (widget)
        Attach(*widget, behaviours);
    return widget;
}

std::string TemplatePath(std::string_view name) {
    return AssetPath(fmt::format("scenes/templates/{}.qml", name));
}

// The camera comes first, then the first item on the canvas that has a widget. With neither, the
// template goes straight onto the canvas.
Widget* DefaultParent() {
    if (Camera* camera = Camera::Get())
        return camera;
    for (const QQuickItem* item : Stage::Get().GetCanvas().childItems()) {
        if (Widget* root = Widget::Of(item))
            return root;
    }
    return nullptr;
}

}  // namespace

void RegisterKit() {
    static bool registered = false;
    // QML types are registered for the whole process, so a second `Stage` must not register them
    // again.
    if (std::exchange(registered, true))
        return;
    qmlRegisterType<PictureItem>("Kit.Native", 1, 0, "PictureItem");
    qmlRegisterSingletonType<Device>("Kit", 1, 0, "Device", [](QQmlEngine*, QJSEngine*) {
        Device* device = &Stage::Get().GetDevice();
        // The device is a member of the stage, so the engine must not delete it.
        QQmlEngine::setObjectOwnership(device, QQmlEngine::CppOwnership);
        return device;
    });
    qmlRegisterSingletonType(QUrl::fromLocalFile(ToQt(AssetPath("scenes/theme/Theme.qml"))), "Kit", 1, 0,
                             "Theme");
    // The file name becomes the type name: `Button.qml` is used as `Button`.
    for (const QFileInfo& file : QDir(ToQt(AssetPath("scenes/kit"))).entryInfoList({"*.qml"}))
        qmlRegisterType(QUrl::fromLocalFile(file.filePath()), "Kit", 1, 0, qPrintable(file.baseName()));
}

Widget& BuildFromFile(const std::string& path, Widget* parent) {
    Stage& stage = Stage::Get();
    QQmlComponent& component = stage.GetComponent(ToQt(path));
    auto* root = component.isReady()
                     ? qobject_cast<QQuickItem*>(component.beginCreate(stage.GetEngine().rootContext()))
                     : nullptr;
    if (!root)
        throw SceneError(fmt::format("Cannot load {}: {}", path, component.errorString().toStdString()));

    QQuickItem& home = parent ? parent->GetContainer() : stage.GetCanvas();
    QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);
    // Set between `beginCreate` and `completeCreate`, so that bindings and completion handlers
    // that look at the parent find it.
    root->setParentItem(&home);
    component.completeCreate();

    Widget* widget = nullptr;
    Scenes::Get().Build([&] {
        // Under a hidden parent all items would read as hidden and their objects would start
        // inactive. The root therefore visits the canvas while `Adopt` reads it, and goes home
        // afterwards.
        if (!home.isVisible())
            root->setParentItem(&stage.GetCanvas());
        widget = Adopt(*root, parent ? &parent->GetObject() : nullptr, QFileInfo(ToQt(path)).baseName());
        root->setParentItem(&home);
        LayOut(*root);
    });
    // Not null: a root without a name takes the file's base name, so `Adopt` makes a widget for
    // it.
    return *widget;
}

Widget& Instantiate(std::string_view name, Widget* parent) {
    return BuildFromFile(TemplatePath(name), parent ? parent : DefaultParent());
}

bool TemplateExists(std::string_view name) {
    return Files::Exists(TemplatePath(name));
}

}  // namespace Vyrmane
