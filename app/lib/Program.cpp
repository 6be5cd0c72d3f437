#include "Program.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <ostream>
#include <string_view>
#include <thread>

#include "FocusPause.h"
#include "GameIcon.h"
#include "ScriptedKeys.h"
#include "ScriptedPresses.h"
#include "SoundChoices.h"
#include "scenes/TextDump.h"

#include "controller/GameLinks.h"
#include "frontend/FrontendLinks.h"
#include "monetisation/AdSdkSettings.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSession.h"
#include "rules/MachineModel.h"
#include "rules/MeterAuditRules.h"
#include "platform/anim/AnimationServices.h"
#include "platform/core/AssetLocator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/services/FileAnalytics.h"
#include "platform/services/LocalAdSdk.h"
#include "platform/services/NullAdSdk.h"
#include "platform/core/LaunchSettings.h"
#include "platform/services/SystemInfo.h"
#include "platform/core/Log.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/store/SaveDatabase.h"
#include "platform/render/SceneRenderer.h"
#include "platform/services/SystemLocalClock.h"
#include "platform/services/XdgLinkOpener.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlGamepad.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlOffscreenTarget.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/QuietStderr.h"
#include "platform/sdl/SdlWindow.h"
#include "scenes/AdLaunchOptions.h"
#include "scenes/DesktopControls.h"
#include "scenes/GameLaunchOptions.h"
#include "scenes/SceneCatalog.h"

#ifndef DARTSBAR_MAKER_URL
#define DARTSBAR_MAKER_URL ""
#endif
#ifndef DARTSBAR_SCHOOL_URL
#define DARTSBAR_SCHOOL_URL ""
#endif
#ifndef DARTSBAR_OTHER_APP_URLS
#define DARTSBAR_OTHER_APP_URLS ""
#endif
#ifndef DARTSBAR_SOURCE_ASSETS
#define DARTSBAR_SOURCE_ASSETS ""
#endif

namespace app {
namespace {

using namespace platform;

// Set by SIGINT/SIGTERM; the frame loop turns it into an orderly quit. A
// signal handler can do nothing else safely, hence this one process flag.
volatile std::sig_atomic_t gStopSignal = 0;

WindowOverlayFactory& OverlayFactory() {
    static WindowOverlayFactory factory;
    return factory;
}
extern "C" void OnStopSignal(int) { gStopSignal = 1; }

FatalErrorBox& ErrorBox() {
    static FatalErrorBox box;
    return box;
}

// SDL's message box on X draws each line as it stands: the text is broken
// between words into lines a small screen shows whole.
std::string BreakIntoLines(const std::string& text, std::size_t width) {
    std::string out;
    std::size_t lineLength = 0;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t end = text.find_first_of(" \n", from);
        const std::string word = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            out += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            out += ' ';
            ++lineLength;
        }
        out += word;
        lineLength += word.size();
        if (end == std::string::npos) break;
        if (text[end] == '\n') {
            out += '\n';
            lineLength = 0;
        }
        from = end + 1;
    }
    return out;
}

void ShowInMessageBox(const std::string& title, const std::string& message) {
    // Allowed before SDL starts its video; with no display SDL says so and
    // the message stays on the error stream alone.
    const std::string lines = BreakIntoLines(message, 60);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr) != 0) {
        Log::Warning(std::string("The error could not be shown in a message box: ") + SDL_GetError());
    }
}

// An error that stops the program: on the error stream, and in a message box
// for a player who started the game from the desktop menu and sees no
// terminal.
void Fatal(const ProgramOptions& o, std::ostream& err, const std::string& message) {
    err << "dartsbar: " << message << "\n";
    err.flush();
    if (o.headless) return;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!(x && *x) && !(wayland && *wayland)) return;
    // The program ends once the box is closed; until then a stop signal
    // ends it at once instead of waiting for the box (nothing is left to save).
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // SDL would turn them into a quit event nobody reads
    std::string text = message;
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    const FatalErrorBox& box = ErrorBox();
    (box ? box : FatalErrorBox(ShowInMessageBox))("Darts Bar Slot cannot go on", text);
}

// The front end's links from the build settings; the other apps' pages come
// as one text separated by '|'.
FrontendLinks BuildFrontendLinks() {
    FrontendLinks links{DARTSBAR_MAKER_URL, DARTSBAR_SCHOOL_URL, {}};
    std::string_view apps = DARTSBAR_OTHER_APP_URLS;
    for (std::size_t i = 0; i < links.appPages.size() && !apps.empty(); ++i) {
        const std::size_t bar = apps.find('|');
        links.appPages[i] = std::string(apps.substr(0, bar));
        apps = bar == std::string_view::npos ? std::string_view() : apps.substr(bar + 1);
    }
    return links;
}

std::string SceneList(const SceneManager& scenes) {
    std::string list;
    for (const auto& name : scenes.SceneNames()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

// The software renderer's static layer, unless the setting
// DARTSBAR_STATIC_LAYER=off asks to paint every draw of every frame (for
// comparing pictures and costs).
bool StaticLayerWanted() {
    const char* setting = std::getenv("DARTSBAR_STATIC_LAYER");
    return !(setting && std::string_view(setting) == "off");
}

// Writes what the screen says now (VisibleTexts), one line per text.
bool DumpText(const Engine& engine, const std::filesystem::path& file, std::ostream& err) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const std::string& line : VisibleTexts(engine)) out << line << "\n";
    out.close();
    if (!out) {
        err << "dartsbar: text dump not written to " << file.string() << "\n";
        return false;
    }
    Log::Info("Text dump written to " + file.string() + " at game time " + std::to_string(engine.time().time()));
    return true;
}

// Renders the current frame on an offscreen target and writes it as PNG.
bool TakeScreenshot(Engine& engine, SceneRenderer& renderer, const AssetLocator& assets,
                    const std::filesystem::path& file, std::ostream& err) {
    // Looked at again now: the path may have changed since the start.
    if (std::string problem = ScreenshotPathProblem(file); !problem.empty()) {
        err << "dartsbar: screenshot not written: " << problem << "\n";
        return false;
    }
    sdl::SdlOffscreenTarget target;
    if (!target.ok()) {
        err << "dartsbar: cannot render the screenshot: " << target.error() << "\n";
        return false;
    }
    sdl::SdlRenderBackend offscreen(target.renderer(), assets, sdl::FontLocator::FindForLabels());
    if (!StaticLayerWanted()) offscreen.SetComposeStaticLayer(false);
    RenderBackend& previous = renderer.backend();
    renderer.SetBackend(offscreen);
    renderer.Render(engine);
    renderer.SetBackend(previous);
    std::string error;
    if (!target.SavePng(file, error)) {
        err << "dartsbar: screenshot not written: " << error << "\n";
        return false;
    }
    Log::Info("Screenshot written to " + file.string() + " at game time " + std::to_string(engine.time().time()));
    return true;
}

// How the window opens: --fullscreen or --window, else as the player left
// it; at the place it had as a window; with the game's icon.
sdl::WindowStart WindowStartFor(const ProgramOptions& o, const std::filesystem::path& dataFolder) {
    sdl::WindowStart start;
    start.rendererCheckFile = dataFolder / "renderer-check.txt";
    start.fullScreen = o.fullScreen.value_or(SaveManager::LoadWindowFullScreen());
    if (const auto p = SaveManager::LoadWindowPlace()) start.place = sdl::WindowPlace{p->x, p->y, p->width, p->height, p->display};
    start.iconSvg = kGameIconSvg;
    return start;
}

// The window's renderer: --renderer, else the DARTSBAR_RENDERER setting,
// else the automatic choice.
sdl::RendererChoice RendererFor(const ProgramOptions& o) {
    if (o.renderer) return *o.renderer;
    const char* setting = std::getenv("DARTSBAR_RENDERER");
    if (!setting || !*setting) return sdl::RendererChoice::Auto;
    if (auto choice = sdl::ParseRendererChoice(setting)) return *choice;
    Log::Warning(std::string("DARTSBAR_RENDERER='") + setting +
                 "' is not one of auto, software, accelerated; choosing automatically");
    return sdl::RendererChoice::Auto;
}

}  // namespace

void SetWindowOverlayFactory(WindowOverlayFactory factory) { OverlayFactory() = std::move(factory); }
void SetFatalErrorBox(FatalErrorBox box) { ErrorBox() = std::move(box); }

int RunProgram(const ProgramOptions& o, std::ostream& out, std::ostream& err) {
    (void)out;
    Log::SetLevel(o.logLevel);
    Log::SetEnabled(true);
    Log::KeepChosenLevel(o.logLevelChosen);
    gStopSignal = 0;
    auto previousInt = std::signal(SIGINT, OnStopSignal);
    auto previousTerm = std::signal(SIGTERM, OnStopSignal);
    struct RestoreSignals {
        decltype(previousInt) i, t;
        ~RestoreSignals() {
            std::signal(SIGINT, i);
            std::signal(SIGTERM, t);
        }
    } restoreSignals{previousInt, previousTerm};

    // Another machine model goes in before anything reads a table (the
    // save's audit at start decides recorded spins again), and the one
    // read before comes back when the run ends.
    std::optional<machine_model::Model> modelBefore;
    if (o.model) {
        std::string error;
        const auto model = machine_model::Read(*o.model, error);
        if (!model) {
            Fatal(o, err, "the machine model is refused: " + error);
            return 2;
        }
        modelBefore = machine_model::InstalledModel();
        machine_model::Install(*model);
    }
    struct RestoreModel {
        const std::optional<machine_model::Model>& before;
        ~RestoreModel() {
            if (before) machine_model::Install(*before);
        }
    } restoreModel{modelBefore};

    // The save store first: without it nothing the player owns is safe, so
    // the program does not start (and never touches a file it cannot read).
    const std::string dataDir = o.dataDir ? o.dataDir->string() : std::string();
    SaveDatabase::Result database = SaveDatabase::Open(dataDir);
    if (!database) {
        Fatal(o, err, database.error);
        return 1;
    }
    SystemLocalClock clock;
    const MeterAuditRules auditRules = GameMeterAuditRules();
    std::unique_ptr<SaveSession> session;
    try {
        session = std::make_unique<SaveSession>(*database.store, clock, &auditRules);
    } catch (const StoreError& e) {
        Fatal(o, err, std::string("the game cannot save: ") + e.what());
        return 1;
    }
    SaveSession& save = *session;
    FileAnalytics analytics(database.folder / FileAnalytics::kFileName, clock);
    XdgLinkOpener links;

    // The engine treats seed 0 as "from entropy"; --seed 0 must stay repeatable.
    Engine engine(o.seed ? (*o.seed == 0 ? 0x9E3779B97F4A7C15ull : *o.seed) : 0);
    // Tweens and animators: the game's scenes animate labels, reels and art.
    AnimationServices animation(engine);
    if (o.headless) {
        // Headless frames may be long (--frame-dt); the fixed-step cap exists
        // to stop a slow window from snowballing and must not drop game logic
        // here. Room for four times the frame at the game's x2 speed.
        const double steps = std::ceil(o.frameDt * 4.0 / engine.time().fixedDeltaTime());
        engine.time().SetMaxFixedStepsPerFrame(std::max(engine.time().maxFixedStepsPerFrame(), static_cast<int>(steps)));
    }
    LaunchSettings launch{o.seed, o.headless, {}};
    for (const auto& [name, value] : o.gameOptions) launch.options.emplace(name, value);
    engine.Provide<LaunchSettings>(launch);
    engine.Provide<KeyValueStore>(*database.store);
    engine.Provide<LocalClock>(clock);
    engine.Provide<Analytics>(analytics);
    engine.Provide<LinkOpener>(links);
    GameLinks gameLinks{DARTSBAR_STORE_PAGE_URL};
    engine.Provide<GameLinks>(gameLinks);
    FrontendLinks frontendLinks = BuildFrontendLinks();
    engine.Provide<FrontendLinks>(frontendLinks);
    // Ads: the build's SDK key and ad unit ids, and the provider the command
    // line picks (the game's own promotions unless --ads none).
    AdSdkSettings adSettings{DARTSBAR_AD_SDK_KEY, DARTSBAR_AD_BANNER_UNIT, DARTSBAR_AD_INTERSTITIAL_UNIT,
                             DARTSBAR_AD_REWARDED_UNIT};
    engine.Provide<AdSdkSettings>(adSettings);
    const AdLaunchOptions adOptions = AdLaunchOptions::From(launch);
    NullAdSdk noAds;
    LocalAdSdk localAds(adOptions.local);
    const bool localProvider = adOptions.provider == AdLaunchOptions::Provider::Local;
    if (localProvider) {
        localAds.Attach(engine);
    } else {
        noAds.Attach(engine);
    }
    engine.Provide<SaveSession>(save);
    engine.Provide<SaveStore>(save.Saves());
    GameLaunchOptions gameOptions = GameLaunchOptions::From(launch);
    engine.Provide<GameLaunchOptions>(gameOptions);

    const AssetLocator assets = AssetLocator::Find(DARTSBAR_SOURCE_ASSETS);
    if (!assets.valid()) Log::Warning("No art folder found (set DARTSBAR_ASSETS); sprites are not drawn");

    // SDL: video only with a window; the offscreen renderer, text and images
    // need no subsystem, so headless runs never touch a display.
    const bool needSdl = !o.headless || o.screenshot.has_value();
    std::unique_ptr<sdl::SdlLibraries> libraries;
    if (needSdl) {
        sdl::QuietStderr quiet;  // display probing noise; our own line follows if it fails
        libraries = std::make_unique<sdl::SdlLibraries>(o.headless ? 0u : SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    std::unique_ptr<sdl::SdlWindow> window;
    if (!o.headless) {
        std::string error = libraries->Has(SDL_INIT_VIDEO) ? "" : libraries->error();
        if (error.empty()) {
            window = sdl::SdlWindow::Open("Darts Bar", assets, sdl::FontLocator::FindForLabels(), error,
                                          RendererFor(o), WindowStartFor(o, database.folder));
        }
        if (!window) {
            Fatal(o, err, "no display to open a window on (" + error + "); use --headless to run without one");
            return 1;
        }
        engine.AddSystem(FrameStage::Input, *window);
        // F11 or Alt+Enter switches full screen; the choice is kept for the
        // next start (the window opened with it).
        window->onFullScreenChanged = [](bool on) {
            try {
                SaveManager::SaveWindowFullScreen(on);
            } catch (const std::exception& e) {
                Log::Warning(std::string("The full screen choice is not kept: ") + e.what());
            }
        };
        // Moved or resized as a window: the place is kept for the next start.
        window->onPlaceChanged = [](const sdl::WindowPlace& p) {
            try {
                SaveManager::SaveWindowPlace({p.x, p.y, p.width, p.height, p.display});
            } catch (const std::exception& e) {
                Log::Warning(std::string("The window's place is not kept: ") + e.what());
            }
        };
    }
    // Gamepads in a window: a pad that cannot start leaves the keyboard and
    // the mouse as they are.
    sdl::SdlGamepad gamepad;
    if (window) {
        if (libraries->Start(SDL_INIT_GAMECONTROLLER)) {
            engine.AddSystem(FrameStage::Input, gamepad);
        } else {
            Log::Info("Gamepads are not read: " + libraries->error());
        }
    }
    std::unique_ptr<sdl::WindowOverlay> overlay;
    if (window && OverlayFactory()) {
        overlay = OverlayFactory()(engine, *window, database.folder / SaveDatabase::kFileName, save.History());
        window->SetOverlay(overlay.get());
    }

    std::unique_ptr<AudioDevice> device =
        o.headless ? std::unique_ptr<AudioDevice>(new NullAudioDevice()) : sdl::SdlAudioDevice::OpenOrSilent(*libraries);
    AudioSystem audio(device.get());
    audio.sounds().AddGameSounds(assets);
    KeepMuteInSave(audio);  // M mutes and unmutes everything, remembered
    // Effects decode on a thread of their own while the title shows; music
    // streams from its files, so nothing here waits for sound.
    if (!device->IsSilent()) audio.sounds().PrepareInBackground();
    audio.Attach(engine);

    NullRenderBackend nullBackend(assets);
    if (window && !StaticLayerWanted()) window->backend().SetComposeStaticLayer(false);
    SceneRenderer renderer(window ? static_cast<RenderBackend&>(window->backend()) : nullBackend);
    renderer.SetEnabled(window != nullptr);
    renderer.Attach(engine);

    // The event system lives outside the scenes so every scene's buttons
    // work, with the keyboard's and gamepad's navigation, the focus ring and
    // the question Escape asks.
    BuildDesktopControls(engine);
    if (!o.keys.empty()) {
        GameObject& scripted = engine.CreateObject("ScriptedKeys");
        auto& keys = scripted.AddComponent<ScriptedKeys>();
        for (const auto& k : o.keys) keys.presses.push_back({k.key, k.shift, k.at});
        engine.DontDestroyOnLoad(scripted);
    }
    if (!o.presses.empty()) {
        GameObject& scripted = engine.CreateObject("ScriptedPresses");
        auto& presses = scripted.AddComponent<ScriptedPresses>();
        for (const auto& p : o.presses) presses.presses.push_back({p.path, p.at});
        engine.DontDestroyOnLoad(scripted);
    }

    SceneCatalog::RegisterAll(engine.scenes());
    const std::string scene = o.scene.empty() ? SceneCatalog::DefaultScene(engine.scenes(), !o.gameOptions.empty()) : o.scene;
    if (!engine.scenes().HasScene(scene)) {
        err << "dartsbar: no scene named '" << scene << "' (scenes: " << SceneList(engine.scenes()) << ")\n";
        engine.Shutdown();
        return 2;
    }
    engine.scenes().LoadScene(scene);
    Log::Info("dartsbar " + std::string(SystemInfo::VersionText()) + ": scene " + scene + (o.headless ? ", headless" : "") +
              (device->IsSilent() ? ", silent" : "") + ", save data in " + database.folder.string() + ", art in " +
              (assets.valid() ? assets.root().string() : std::string("(none)")) + ", machine model " +
              machine_model::InstalledPath().string() + " (digest " +
              machine_model::DigestText(machine_model::InstalledDigest()) + ")");

    // The game stands still while its window is away (headless runs never).
    FocusPause away(o.pauseWhenAway && window != nullptr);
    if (window) {
        window->onFocusChanged = [&away](bool focused) { away.SetFocused(focused); };
        window->onMinimizedChanged = [&away](bool minimized) { away.SetMinimized(minimized); };
    }

    int exitCode = 0;
    constexpr double kEpsilon = 1e-9;
    while (true) {
        if (window && !away.Update(device.get())) {
            // Only the window's events until it is back; no game time passes.
            window->Tick(engine, 0.0, 0.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            if (engine.QuitRequested() || gStopSignal) break;
            if (!away.paused()) window->RestartFrameClock();
            continue;
        }
        const double dt = window ? window->FrameSeconds(engine.time().targetFrameRate()) : o.frameDt;
        try {
            engine.Advance(dt);
        } catch (const StoreError& e) {
            // A write the game does not handle where it happens: what it was
            // part of rolled back, so the save holds what it held before.
            // Stopping now keeps it that way.
            Log::Error(std::string("the game cannot save: ") + e.what() + "; quitting");
            Fatal(o, err,
                  std::string("the game cannot save: ") + e.what() +
                      "\nNothing already saved was changed. Free some disk space or check the save folder, then "
                      "start again.");
            exitCode = 1;
            break;
        }
        const double now = engine.time().time();
        if ((o.screenshot || o.dumpText) && now + kEpsilon >= o.screenshotAt) {
            const bool dumped = !o.dumpText || DumpText(engine, *o.dumpText, err);
            const bool shot = !o.screenshot || TakeScreenshot(engine, renderer, assets, *o.screenshot, err);
            exitCode = dumped && shot ? 0 : 1;
            break;
        }
        const bool stop = engine.QuitRequested() || gStopSignal || (o.quitAfter && now + kEpsilon >= *o.quitAfter);
        if (stop) {
            // Asked for a picture and ending before its time: that is no success.
            if (o.screenshot || o.dumpText) {
                err << "dartsbar: stopped at game time " << now << " before the screenshot time " << o.screenshotAt
                    << "; no screenshot or text dump written\n";
                exitCode = 1;
            }
            break;
        }
    }
    const Time& t = engine.time();
    Log::Info("Stopped at game time " + std::to_string(t.time()) + " s after " + std::to_string(t.frameCount()) +
              " frames and " + std::to_string(t.fixedStepCount()) + " fixed steps (" +
              std::to_string(t.droppedFixedSteps()) + " dropped)");
    try {
        engine.Shutdown();
    } catch (const StoreError& e) {
        // A component's last write at quitting; it rolled back like any other.
        Log::Error(std::string("the game cannot save while quitting: ") + e.what());
        exitCode = 1;
    }
    if (localProvider) {
        localAds.Detach(engine);
    } else {
        noAds.Detach(engine);
    }
    renderer.Detach(engine);
    audio.Detach(engine);
    if (window) {
        window->KeepPlaceNow();  // a move just before quitting is kept too
        window->SetOverlay(nullptr);
        overlay.reset();
        engine.RemoveSystem(*window);
        engine.RemoveSystem(gamepad);
    }
    return exitCode;
}

std::vector<SceneSpec> SceneSpecs() {
    std::vector<SceneSpec> specs;
    for (const auto& s : SceneCatalog::Scenes()) specs.push_back({std::string(s.name), std::string(s.help)});
    return specs;
}

std::vector<OptionSpec> GameOptionSpecs() {
    std::vector<OptionSpec> specs;
    for (auto& o : SceneCatalog::Options()) specs.push_back({o.name, o.valueName, o.help, o.check});
    return specs;
}

int Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    const std::vector<OptionSpec> game = GameOptionSpecs();
    const ParsedCommandLine parsed = ParseCommandLine(argc, argv, game);
    switch (parsed.action) {
        case ParsedCommandLine::Action::Help: out << HelpText(game, SceneSpecs()); return 0;
        case ParsedCommandLine::Action::Version: out << "dartsbar " << platform::SystemInfo::VersionText() << "\n"; return 0;
        case ParsedCommandLine::Action::Error: err << parsed.message << "\n"; return parsed.exitCode();
        case ParsedCommandLine::Action::Run: break;
    }
    return RunProgram(parsed.options, out, err);
}

}  // namespace app
