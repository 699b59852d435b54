/*
 * Draws the deck-building cards one after another and writes each as a PNG file. Start finds the
 * card display and status text, then Export picks the folder, raises the graphics quality for the
 * run and hands over to ExportCards. Progress goes to both the screen and the log. A card with an
 * unusable id is skipped, but a failed picture ends the run.
 */
#include "admin/card_exporter.h"

#include "display/screen.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/log.h"
#include "tools/time_tool.h"

namespace Vyrmane {
namespace {

constexpr int kWidthPixels = 856;
constexpr int kHeightPixels = 1200;

struct ExportSettings {
    std::string export_path;
};

}  // namespace

VYR_BEHAVIOUR(CardExporter);

// Returns a reference to shared settings so that a caller can choose the folder. It has to be set
// before Start, which begins the export at once.
std::string& CardExporter::ExportPath() {
    return Service<ExportSettings>().export_path;
}

void CardExporter::Start() {
    // Both must be found before Export runs, because it uses them without a check.
    card_ui = Require<UI::CardUI>("card");
    status = Require<Text>("status");
    Export();
}

Task<> CardExporter::Export() {
    const std::string folder = ExportPath().empty() ? DataPath("CardsExport") : ExportPath();
    // If this fails, so does the first write, which says why.
    if (ExportPath().empty())
        std::ignore = Files::CreateDirectory(folder);
    Require<Text>("folder")->SetText(folder);

    // The quality is the player's own setting, so it is put back.
    const int quality = Screen::GetQualityLevel();
    // Levels are indexes into the list of names, so the last is one less than its size: with 6
    // names it is 5.
    Screen::SetQualityLevel(static_cast<int>(Screen::GetQualityNames().size()) - 1);
    if (co_await ExportCards(folder))
        Report("Completed!");
    // ExportCards reports a failure by returning false, so this line is reached after a failed run
    // as well as a complete one.
    Screen::SetQualityLevel(quality);
}

Task<bool> CardExporter::ExportCards(std::string folder) {
    const VariantData* variant = VariantData::Get(Authored("variant", ""));
    for (const CardData* card : CardData::GetAllDeckbuilding()) {
        // The id becomes the file's name below, so it is checked before any drawing is done.
        if (!Files::IsValidName(card->id)) {
            Log::Warning("Skipped \"{}\": the id is not a valid file name", card->id);
            continue;
        }
        Report("Exporting: " + card->id);
        card_ui->SetCard(card, variant);
        // Gives up control between setting the card and drawing it.
        co_await TimeTool::Delay(1);

        const std::string path = Files::Join(folder, card->id + ".png");
        if (const Result<> written = WritePicture(path); !written) {
            status->SetText(fmt::format("Cannot write {}: {}", path, written.error));
            Log::Error("{}", status->GetText());
            // Returning false keeps Export from replacing the error on screen with "Completed!".
            co_return false;
        }
        co_await TimeTool::Delay(2);
    }
    co_return true;
}

Result<> CardExporter::WritePicture(const std::string& path) const {
    const auto picture = card_ui->Node().Render(Authored("picture_width", kWidthPixels),
                                                Authored("picture_height", kHeightPixels));
    // A picture that could not be drawn becomes a Failure like a failed write, so the caller
    // handles both in one place.
    return picture ? Files::Write(path, picture->EncodePng()) : Failure{"the card could not be drawn"};
}

void CardExporter::Report(const std::string& text) const {
    status->SetText(text);
    Log::Info("{}", text);
}

}  // namespace Vyrmane
