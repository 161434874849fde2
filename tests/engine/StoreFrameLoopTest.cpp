#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/headless/Headless.h"
#include "engine/store/Store.h"
#include "engine/store/StoreOverride.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace Engine;

namespace {

// What a second connection finds in the file: only what the frame loop has committed.
std::optional<int> Committed(const StoreOverride& scoped, const std::string& key) {
    Store other(scoped.File());
    if (!other.HasKey(key)) return std::nullopt;
    return other.GetInt(key);
}

// Writes like the game does: in Update on a chosen frame, and when it is destroyed.
class Writer : public Behaviour {
public:
    int writeOnFrame = -1;
    void Update() override {
        if (++frames == writeOnFrame) Store::Instance().SetInt("Level", 2);
    }
    void OnDestroy() override { Store::Instance().SetInt("destroyed " + Object().Name(), 1); }

private:
    int frames = 0;
};

struct StoreFrameLoop : ::testing::Test {
    StoreOverride scoped;
    Headless runtime;

    void SetUp() override {
        runtime.RegisterScene("menu",
                              [](Scene& scene) { scene.CreateObject("menu object").AddComponent<Writer>(); });
        runtime.RegisterScene("main",
                              [](Scene& scene) { scene.CreateObject("game object").AddComponent<Writer>(); });
    }
};

} // namespace

// A write the game never saves explicitly ("Level" after a win) reaches the file a second after it.
TEST_F(StoreFrameLoop, AWriteDuringAFrameIsCommittedASecondLater) {
    runtime.RegisterScene("menu", [](Scene& scene) {
        scene.CreateObject("menu object").AddComponent<Writer>().writeOnFrame = 30;
    });
    runtime.LoadScene("menu");
    runtime.Advance(1.4);
    EXPECT_EQ(scoped.Get().GetInt("Level"), 2);
    EXPECT_EQ(Committed(scoped, "Level"), std::nullopt);
    runtime.Advance(0.25);
    EXPECT_EQ(Committed(scoped, "Level"), 2);
}

TEST_F(StoreFrameLoop, ASceneChangeCommitsWhatTheOldSceneWrote) {
    runtime.LoadScene("menu");
    runtime.StepFrames(2);
    scoped.Get().SetInt("Level", 3);
    runtime.LoadScene("main");
    runtime.StepFrames(1);
    EXPECT_EQ(Committed(scoped, "Level"), 3);
    EXPECT_EQ(Committed(scoped, "destroyed menu object"), 1);
}

TEST_F(StoreFrameLoop, QuittingCommitsEvenWhatOnDestroyWrote) {
    runtime.LoadScene("main");
    runtime.StepFrames(2);
    scoped.Get().SetInt("Level", 4);
    runtime.Shutdown();
    EXPECT_EQ(Committed(scoped, "Level"), 4);
    EXPECT_EQ(Committed(scoped, "destroyed game object"), 1);
    EXPECT_FALSE(scoped.Get().HasPendingWrites());
}
