#include "platform/sdl/RendererProbe.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace platform::sdl {
namespace {

// The OpenGL and Vulkan driver libraries this process has mapped.
std::set<std::string> GraphicsLibraries() {
    std::set<std::string> found;
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        for (const char* name : {"libGL", "libEGL", "libGLX", "libLLVM", "libgallium", "_dri.so", "swrast"}) {
            if (line.find(name) != std::string::npos) found.insert(line.substr(line.find('/')));
        }
    }
    return found;
}

// The check runs in a child: whatever driver it loads, this process gains
// none, and it answers with SDL's renderer (or none) rather than failing.
TEST(RendererProbeTest, TheCheckAnswersFromAChildAndLoadsNoDriverHere) {
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    const std::set<std::string> before = GraphicsLibraries();
    RendererProbe::Answer answer = RendererProbe::Start().Result(std::chrono::seconds(20));
    EXPECT_TRUE(answer.answered) << answer.problem;
    EXPECT_TRUE(answer.problem.empty()) << answer.problem;
    if (!answer.gl.empty()) EXPECT_EQ(answer.renderer.rfind("opengl", 0), 0u) << answer.renderer;
    EXPECT_EQ(GraphicsLibraries(), before);
}

// A check that cannot answer in time is stopped and says so; the caller
// then draws in software.
TEST(RendererProbeTest, ACheckOutOfTimeIsStoppedAndExplained) {
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    RendererProbe::Answer answer = RendererProbe::Start().Result(std::chrono::milliseconds(0));
    EXPECT_FALSE(answer.answered);
    EXPECT_NE(answer.problem.find("did not answer"), std::string::npos) << answer.problem;
}

// A kept answer comes back only for the display it was found on; a file
// that is missing, short or from another display gives nothing.
TEST(RendererProbeTest, AKeptAnswerIsForTheDisplayItWasFoundOn) {
    TempFolder folder{"dartsbar-probe"};
    const auto file = folder.path() / "renderer-check.txt";
    ScopedEnv display("DISPLAY", ":9");
    EXPECT_FALSE(RendererProbe::Load(file)) << "nothing kept yet";
    RendererProbe::Answer answer;
    answer.answered = true;
    answer.renderer = "opengl";
    answer.gl = "llvmpipe (LLVM 15.0.6, 256 bits)";
    RendererProbe::Save(file, answer);
    const auto back = RendererProbe::Load(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->renderer, "opengl");
    EXPECT_EQ(back->gl, answer.gl);
    {
        ScopedEnv other("DISPLAY", ":10");
        EXPECT_FALSE(RendererProbe::Load(file)) << "another display";
    }
    std::ofstream(file) << "short\n";
    EXPECT_FALSE(RendererProbe::Load(file));
}

}  // namespace
}  // namespace platform::sdl
