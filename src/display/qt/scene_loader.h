#pragma once

#include <string>

namespace Vyrmane {

class Widget;

/// Makes every file of `assets/scenes/kit` a type of the QML module `Kit`.
void RegisterKit();

/// Creates a QML file's items, and an object with a widget for the root and for each item that has a name, a
/// kind of control or behaviours. Without a parent the root fills the canvas. Throws `SceneError`.
Widget& BuildFromFile(const std::string& path, Widget* parent);

}  // namespace Vyrmane
