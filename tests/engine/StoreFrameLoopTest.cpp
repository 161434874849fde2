#include "StoreFolderTest.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/headless/Headless.h"
#include "engine/store/Store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// What a second connection finds in the file: only what the frame loop has committed.
std::optional<int> CommittedIn(const fs::path& file, const std::string& key) {
    Store other(file);
    if (!other.HasKey(key)) return std::nullopt;
    return other.GetInt(key);
}

// Writes like the game does: in Update on a chosen frame, and when it is destroyed.
class Writer : public Behaviour {
public:
    int writeOnFrame = -1;
    void Update() override {
        if (++frames == writeOnFrame) Store::Current().SetInt("Level", 2);
    }
    void OnDestroy() override { Store::Current().SetInt("destroyed " + Object().Name(), 1); }

private:
    int frames = 0;
};

void RegisterWriterScenes(Runtime& runtime) {
    runtime.RegisterScene("menu",
                          [](Scene& scene) { scene.CreateObject("menu object").AddComponent<Writer>(); });
    runtime.RegisterScene("main",
                          [](Scene& scene) { scene.CreateObject("game object").AddComponent<Writer>(); });
}

// A headless runtime on its own temporary store.
struct StoreFrameLoop : ::testing::Test {
    Headless runtime;

    void SetUp() override { RegisterWriterScenes(runtime); }
    std::optional<int> Committed(const std::string& key) {
        return CommittedIn(runtime.GetStore().Path(), key);
    }
};

using RuntimeStoreFile = StoreFolderTest;

} // namespace

// A write the game never saves explicitly ("Level" after a win) reaches the file a second after it.
TEST_F(StoreFrameLoop, AWriteDuringAFrameIsCommittedASecondLater) {
    runtime.RegisterScene("menu", [](Scene& scene) {
        scene.CreateObject("menu object").AddComponent<Writer>().writeOnFrame = 30;
    });
    runtime.LoadScene("menu");
    runtime.Advance(1.4);
    EXPECT_EQ(runtime.GetStore().GetInt("Level"), 2);
    EXPECT_EQ(Committed("Level"), std::nullopt);
    runtime.Advance(0.25);
    EXPECT_EQ(Committed("Level"), 2);
}

TEST_F(StoreFrameLoop, ASceneChangeCommitsWhatTheOldSceneWrote) {
    runtime.LoadScene("menu");
    runtime.StepFrames(2);
    runtime.GetStore().SetInt("Level", 3);
    runtime.LoadScene("main");
    runtime.StepFrames(1);
    EXPECT_EQ(Committed("Level"), 3);
    EXPECT_EQ(Committed("destroyed menu object"), 1);
}

TEST_F(StoreFrameLoop, QuittingCommitsEvenWhatOnDestroyWrote) {
    runtime.LoadScene("main");
    runtime.StepFrames(2);
    runtime.GetStore().SetInt("Level", 4);
    runtime.Shutdown();
    EXPECT_EQ(Committed("Level"), 4);
    EXPECT_EQ(Committed("destroyed game object"), 1);
    EXPECT_FALSE(runtime.GetStore().HasPendingWrites());
}

// Each point where the frame loop commits, on its own: nothing else has saved the write yet.
TEST_F(StoreFrameLoop, EachCommitPointCommitsAWriteMadeBetweenFrames) {
    struct Point {
        const char* name;
        void (*reach)(Headless&);
    };
    const Point points[] = {
        {"scene change",
         [](Headless& r) {
             r.LoadScene("main");
             r.StepFrames(1);
         }},
        {"quit", [](Headless& r) { r.Shutdown(); }},
        {"end of frame, once writes rested", [](Headless& r) { r.Advance(Store::IdleSaveSeconds + 0.05); }},
    };
    for (const Point& point : points) {
        SCOPED_TRACE(point.name);
        Headless fresh;
        RegisterWriterScenes(fresh);
        fresh.LoadScene("menu");
        fresh.StepFrames(1);
        fresh.GetStore().SetInt("Level", 6);
        fresh.StepFrames(1);
        EXPECT_EQ(CommittedIn(fresh.GetStore().Path(), "Level"), std::nullopt);
        point.reach(fresh);
        EXPECT_FALSE(fresh.GetStore().HasPendingWrites());
        EXPECT_EQ(CommittedIn(fresh.GetStore().Path(), "Level"), 6);
    }
}

// Frames, scene changes and quitting do not open a store nobody asked for; the first use opens the
// file the runtime was given.
TEST_F(RuntimeStoreFile, ARuntimeThatNeverUsesItsStoreLeavesNoFile) {
    {
        Headless runtime({1080, 1920}, file);
        runtime.RegisterScene("quiet", [](Scene& scene) { scene.CreateObject("nothing to write"); });
        runtime.LoadScene("quiet");
        runtime.Advance(Store::LongestPendingSeconds + 1);
        runtime.Shutdown();
    }
    EXPECT_FALSE(fs::exists(file));

    {
        Headless runtime({1080, 1920}, file);
        runtime.GetStore().SetInt("Level", 2);
        EXPECT_EQ(runtime.GetStore().Path(), file);
        runtime.Shutdown();
        EXPECT_EQ(CommittedIn(file, "Level"), 2);
    }
}
