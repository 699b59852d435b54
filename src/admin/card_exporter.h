#pragma once

#include <string>

#include "core/content/card_data.h"
#include "platform/result.h"
#include "platform/task.h"
#include "ui/card_ui.h"

namespace Vyrmane {

/// Writes a PNG picture of every deck-building card, named by its id, as soon as its scene starts.
class CardExporter : public View {
public:
    /// The folder to write to, which must exist. While it is empty, "CardsExport" is made in the data folder.
    static std::string& ExportPath();

protected:
    void Start() override;

private:
    Task<> Export();
    Task<bool> ExportCards(std::string folder);
    Result<> WritePicture(const std::string& path) const;
    void Report(const std::string& text) const;

    UI::CardUI* card_ui = nullptr;
    Text* status = nullptr;
};

}  // namespace Vyrmane
