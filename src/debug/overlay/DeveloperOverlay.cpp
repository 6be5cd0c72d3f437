// Index: set-up and events; the frame; the windows (frames, scene tree,
// routines, spin, history, save file).
#include "debug/overlay/DeveloperOverlay.h"

#include <SDL2/SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>

#include "controller/LotteryObject.h"
#include "controller/SlotMachine.h"
#include "persistence/SpinHistory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/sdl/SdlRenderBackend.h"

namespace {
// Upper limit on the history lines fetched in one read. The "Last spins" window prints whatever
// that read returned, so this also bounds its length.
constexpr std::size_t kShownSpins = 12;
// Shortest time between two reads of the history and the save file, which keeps a shown overlay
// from going to storage on every frame.
constexpr double kReadEverySeconds = 0.5;

// Null when no object has that name, so each caller tests the result before using it: the overlay
// also runs over scenes without a reel machine or rules object.
template <class T>
T* FindOn(platform::Engine& e, const char* name) {
    platform::GameObject* o = e.FindObject(name, true);
    return o ? o->GetComponent<T>() : nullptr;
}

// A symbol's name as the spin's window table shows it.
const char* WindowCellName(const std::string& name) {
    if (name == "FREE_SPIN") return "FREE";
    if (name == "DARTS_BOARD") return "BOARD";
    return name.c_str();
}

// Names are padded to 18 characters to line the values up; a longer name is printed whole and
// pushes its value to the right.
void Rows(const std::vector<OverlayRow>& rows) {
    for (const OverlayRow& r : rows) ImGui::Text("%-18s %s", r.name.c_str(), r.value.c_str());
}
}  // namespace

// ---- set-up and events --------------------------------------------------------------

DeveloperOverlay::DeveloperOverlay(platform::Engine& engine, SDL_Window* window, SDL_Renderer* renderer,
                                   std::filesystem::path saveFile, SpinHistory* history,
                                   const platform::sdl::SdlRenderBackend* backend)
    : engine_(engine), saveFile_(std::move(saveFile)), history_(history), backend_(backend) {
    IMGUI_CHECKVERSION();
    context_ = ImGui::CreateContext();
    // The style, the input settings and both backends below work on the current context, so it has
    // to be set before any of them.
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // it writes no file of its own
    ImGui::StyleColorsDark();
    ImGui::GetStyle().Alpha = 0.94f;
    ImGui_ImplSDL2_InitForSDLRenderer(window);
    ImGui_ImplSDLRenderer_Init(renderer);
    // The engine ticks the recorder from here on, whether the overlay is shown or not, so the
    // graphs already hold past frames when it is first opened.
    engine_.AddSystem(platform::FrameStage::Render, frames_);
}

// Undoes the set-up. The engine has to let go of the recorder before that member is destroyed, and
// both backends shut down while their context still exists and is current. The engine and the SDL
// renderer must therefore outlive the overlay.
DeveloperOverlay::~DeveloperOverlay() {
    engine_.RemoveSystem(frames_);
    ImGui::SetCurrentContext(context_);
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context_);
}

// True means the overlay takes the event for itself. F1 is taken on press and release, and key
// repeats are ignored, so holding it down toggles once instead of flickering.
bool DeveloperOverlay::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1) {
        if (!event.key.repeat) shown_ = !shown_;
        return true;
    }
    if (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_F1) return true;
    ImGui::SetCurrentContext(context_);
    // ImGui gets the event even while hidden, so its picture of held buttons and keys stays
    // current, for example when a button is released after F1 hid the windows.
    ImGui_ImplSDL2_ProcessEvent(&event);
    if (!shown_) return false;
    // These flags were worked out in the last drawn frame: the mouse is wanted over a window or
    // during a drag begun there, the keyboard while ImGui is using it. Other events, such as
    // window changes, are seen by ImGui but not claimed.
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_MOUSEMOTION: return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
        default: return false;
    }
}

// ---- the frame -------------------------------------------------------------------------

void DeveloperOverlay::Draw(SDL_Renderer*) {
    // Leaving before NewFrame skips the reads and all window work, and leaves no ImGui frame half
    // open.
    if (!shown_) return;
    ImGui::SetCurrentContext(context_);
    const double now = engine_.time().unscaledTime();
    // Unscaled time keeps the refresh rate independent of the game's speed. A read at 10.0 s
    // allows the next from 10.5 s on; frames between show the kept results, and reopening after a
    // longer pause reads at once.
    if (now >= nextRead_) {
        nextRead_ = now + kReadEverySeconds;
        spins_ = history_ ? DescribeSpins(history_->ReadLast(kShownSpins)) : std::vector<std::string>{};
        save_ = ReadSaveFile(saveFile_);
    }
    // The backends go first because they supply the frame's display size and input to NewFrame.
    // The windows may only be built between NewFrame and Render, and Render must finish the draw
    // data before it is handed to the renderer.
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    DrawFrames();
    DrawSpin();
    DrawSceneTree();
    DrawRoutines();
    DrawHistory();
    DrawSave();
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

// ---- the windows -------------------------------------------------------------------------

void DeveloperOverlay::DrawFrames() {
    // FirstUseEver places the window only until ImGui knows it. As no settings file is kept, every
    // start begins from these defaults, and a window the developer moves stays there for the rest
    // of the run.
    ImGui::SetNextWindowPos({8, 8}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({330, 206}, ImGuiCond_FirstUseEver);
    // Begin gives false when the window is collapsed or fully clipped, and its contents are then
    // skipped. End is still required, so it stands outside the test here and in the other windows.
    if (ImGui::Begin("Frames (F1 hides)")) {
        const auto ms = frames_.Milliseconds();
        const auto steps = frames_.FixedSteps();
        const platform::Time& t = engine_.time();
        ImGui::Text("frame %.2f ms avg, %.2f ms longest", frames_.AverageMilliseconds(), frames_.LongestMilliseconds());
        if (backend_) {
            // The game's own frame: what it drew and how long that took,
            // before this overlay and the present.
            const auto& f = backend_->lastFrame();
            ImGui::Text("drawing %.2f ms, %d draws (%d from the static layer, %d culled)", f.drawMs, f.draws, f.fromLayer,
                        f.culled);
        }
        const float width = ImGui::GetContentRegionAvail().x;
        // The scale is fixed so that graphs can be compared between moments: a 16.7 ms frame
        // reaches a third of the height, and one above 50 ms is cut off at the top, its true
        // length showing in the text line above.
        ImGui::PlotLines("##ms", ms.data(), static_cast<int>(ms.size()), 0, "frame ms (0-50)", 0.0f, 50.0f, {width, 60});
        ImGui::PlotHistogram("##steps", steps.data(), static_cast<int>(steps.size()), 0, "fixed steps (0-6)", 0.0f, 6.0f,
                             {width, 40});
        ImGui::TextWrapped("game time %.2f s x%.0f, %llu frames, %llu fixed steps (%llu dropped)", t.time(), t.timeScale(),
                    static_cast<unsigned long long>(t.frameCount()), static_cast<unsigned long long>(t.fixedStepCount()),
                    static_cast<unsigned long long>(t.droppedFixedSteps()));
    }
    ImGui::End();
}

void DeveloperOverlay::DrawSpin() {
    ImGui::SetNextWindowPos({8, 222}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({330, 420}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Current spin")) {
        auto* rules = FindOn<LotteryObject>(engine_, "LotteryObject");
        // Covers both a scene without the object and one whose component holds no rules yet.
        if (!rules || !rules->lottery) {
            ImGui::TextDisabled("no rules object in this scene");
        } else {
            if (auto* slot = FindOn<SlotMachine>(engine_, "SlotMachine")) {
                ImGui::Text("phase: %s", SpinPhaseName(slot->Phase()));
            }
            // Read anew on every drawn frame, unlike the history and save figures, so the window
            // follows the spin as it changes.
            const SpinFacts f = ReadSpinFacts(*rules->lottery);
            ImGui::Text("%s spin, stops %d %d %d %d %d", f.state.c_str(), f.stops[0], f.stops[1], f.stops[2], f.stops[3],
                        f.stops[4]);
            // Five equal columns that fit the window's default width: the two
            // long symbol names are shortened in the cells (named under the table).
            ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, {3, 2});
            // Unlike Begin and End, EndTable may only be called when BeginTable gave true. The
            // padding is pushed before the table opens, because the table takes it over there, and
            // is popped in either case.
            if (ImGui::BeginTable("window", 5, ImGuiTableFlags_Borders | ImGuiTableFlags_SizingStretchSame)) {
                for (const auto& row : f.window) {
                    ImGui::TableNextRow();
                    for (const std::string& cell : row) {
                        ImGui::TableNextColumn();
                        ImGui::TextUnformatted(WindowCellName(cell));
                    }
                }
                ImGui::EndTable();
            }
            ImGui::PopStyleVar();
            ImGui::TextDisabled("FREE: FREE_SPIN, BOARD: DARTS_BOARD");
            ImGui::Text("pays %d line bets", f.totalScore);
            for (const std::string& w : f.wins) ImGui::BulletText("%s", w.c_str());
            ImGui::Separator();
            ImGui::TextDisabled("notices and teases");
            Rows(f.notices);
            ImGui::Separator();
            ImGui::TextDisabled("free spins");
            Rows(f.freeSpins);
            ImGui::Separator();
            ImGui::TextDisabled("medals");
            Rows(f.money);
        }
    }
    ImGui::End();
}

void DeveloperOverlay::DrawSceneTree() {
    ImGui::SetNextWindowPos({346, 8}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({380, 420}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Scene tree")) {
        ImGui::Text("%zu components registered", engine_.registeredComponentCount());
        for (const platform::Scene* scene : engine_.scenes().LoadedScenes()) {
            if (!scene) continue;
            ImGui::Separator();
            ImGui::TextDisabled("scene \"%s\"", scene->name().c_str());
            for (platform::GameObject* root : scene->RootObjects()) DrawObject(*root);
        }
    }
    ImGui::End();
}

// Draws one object and, only while its node is open, its components and children by recursion, so
// closed branches cost nothing further. The address serves as the ID, which lets objects of the
// same name open and close separately.
void DeveloperOverlay::DrawObject(platform::GameObject& object) {
    ImGui::PushID(&object);
    const bool active = object.activeInHierarchy();
    if (!active) ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    const bool open = ImGui::TreeNode(&object, "%s%s", object.name().c_str(), active ? "" : " (inactive)");
    // Popped before the children are drawn, so the grey covers this label alone and each child
    // picks its own colour.
    if (!active) ImGui::PopStyleColor();
    if (open) {
        for (const std::string& c : DescribeComponents(object)) ImGui::BulletText("%s", c.c_str());
        for (platform::GameObject* child : object.Children()) DrawObject(*child);
        ImGui::TreePop();
    }
    ImGui::PopID();
}

void DeveloperOverlay::DrawRoutines() {
    ImGui::SetNextWindowPos({346, 436}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({380, 190}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Routines")) {
        const auto lines = LiveRoutines(engine_);
        ImGui::Text("%zu live", lines.size());
        // Printed unformatted, so a percent sign in a routine's or object's name is not taken as a
        // format code.
        for (const std::string& l : lines) ImGui::TextUnformatted(l.c_str());
    }
    ImGui::End();
}

void DeveloperOverlay::DrawHistory() {
    ImGui::SetNextWindowPos({734, 8}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({394, 330}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Last spins")) {
        // Without a history the list is always empty too, so the second test asks for one, and
        // only one of the two messages appears.
        if (!history_) ImGui::TextDisabled("no spin history attached");
        if (history_ && spins_.empty()) ImGui::TextDisabled("no spins yet");
        for (const std::string& s : spins_) ImGui::TextUnformatted(s.c_str());
    }
    ImGui::End();
}

void DeveloperOverlay::DrawSave() {
    ImGui::SetNextWindowPos({734, 346}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({394, 110}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Save store")) {
        ImGui::TextWrapped("%s", save_.file.string().c_str());
        if (save_.exists) {
            // Sizes are in units of 1024 bytes, so 20480 bytes reads 20.0 KiB; without a journal
            // file its part reads 0.0.
            ImGui::Text("%.1f KiB, journal %.1f KiB", static_cast<double>(save_.bytes) / 1024.0,
                        static_cast<double>(save_.journalBytes) / 1024.0);
        } else {
            ImGui::TextDisabled("no file");
        }
    }
    ImGui::End();
}
