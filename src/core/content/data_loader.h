#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"

namespace Vyrmane {

struct ContentFile {
    std::string path;  ///< Relative to the content folder; its first component names the kind.
    std::string text;
};

/// Fills the process-wide catalogue from the files that docs/content.md describes. Mistakes are logged and
/// loading goes on. A scene that needs content holds one; a program without scenes calls `LoadData`.
class DataLoader : public Behaviour {
public:
    /// The loader of the current scene, or null. The catalogue does not depend on it.
    static DataLoader* Get();

    /// Loads "assets/content". Only the first load counts: a later one just checks the catalogue again.
    static void LoadData();
    static void LoadFolder(const std::string& folder);
    static void LoadFiles(const std::vector<ContentFile>& files);

    /// Empties the catalogue, so that a test can load other content. No `Game` may outlive this.
    static void Unload();

protected:
    void Awake() override;
};

}  // namespace Vyrmane
