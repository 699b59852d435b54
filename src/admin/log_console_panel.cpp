/*
 * Connects the debug log console to its on-screen button and panel. Changes to a filter go
 * straight into the console's own fields and mark the view as stale. LateUpdate compares the
 * console's revision with the one last shown, and redraws only when they differ.
 */
#include "admin/android_debug_log_console.h"
#include "display/view.h"

namespace Vyrmane::DebugTools {

/// The log console's corner button and its panel.
class LogConsolePanel : public View {
private:
    static constexpr Color kAlarmed{0.9F, 0.25F, 0.25F};
    static constexpr Color kCalm{0.2F, 0.55F, 0.95F};
    // Stored as the shown revision, it makes the next LateUpdate redraw.
    static constexpr long kStale = -1;

    void Awake() override {
        panel = Require("panel");
        lines = Require("lines");
        toggle = BindButton("toggle", this, [this] {
            panel->SetActive(!panel->IsActive());
            shown_revision = kStale;
        });
        console = AndroidDebugLogConsole::Get();
        // Without a console the button still opens the panel, but no option is bound and
        // LateUpdate does nothing.
        if (!console)
            return;

        BindOption("show_log", console->filter.showLog);
        BindOption("show_warning", console->filter.showWarning);
        BindOption("show_error", console->filter.showError);
        BindOption("show_stack", console->filter.showStackTrace);
        BindOption("auto_scroll", console->autoScroll);
        InputField* search = Require<InputField>("filter");
        search->SetText(console->filter.filterText);
        search->onValueChanged.Add(this, [this](const std::string& text) {
            console->filter.filterText = text;
            shown_revision = kStale;
        });
        BindButton("clear", console, &AndroidDebugLogConsole::Clear);
        BindButton("copy", console, &AndroidDebugLogConsole::Copy);
        BindButton("save_log", console, &AndroidDebugLogConsole::Save);
    }

    // The handler keeps a reference to the option, so the option must outlive this view, as the
    // console's fields do.
    void BindOption(std::string_view name, bool& option) {
        Checkbox* box = Require<Checkbox>(name);
        box->SetOn(option);
        box->onValueChanged.Add(this, [this, &option](bool on) {
            option = on;
            shown_revision = kStale;
        });
    }

    void LateUpdate() override {
        if (!console || std::exchange(shown_revision, console->GetRevision()) == console->GetRevision())
            return;
        const int errors = console->CountErrors();
        // With the panel closed and three errors, the button reads LOG(3).
        toggle->SetText(panel->IsActive() ? "关闭" : errors > 0 ? fmt::format("LOG({})", errors) : "LOG");
        toggle->Set("fill", errors > 0 ? kAlarmed : kCalm);
        // The revision already counts as shown here. Opening the panel resets it to kStale, so the
        // lines are filled then.
        if (!panel->IsActive())
            return;
        lines->Set("lines", console->GetLines());
        if (console->autoScroll)
            lines->Trigger("showLatest");
    }

    AndroidDebugLogConsole* console = nullptr;  ///< It is kept across scenes, so it outlives this.
    Widget* panel = nullptr;
    Widget* lines = nullptr;
    Button* toggle = nullptr;
    long shown_revision = kStale;
};

VYR_BEHAVIOUR(LogConsolePanel);

}  // namespace Vyrmane::DebugTools
