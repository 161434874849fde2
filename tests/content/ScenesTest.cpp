#include "content/Scenes.h"
#include "engine/headless/Headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

// The front end trusts the list for --help and for refusing an unknown --scene: every name must be
// one that loads, once, and the default must be among them.
TEST(Scenes, EveryListedSceneIsRegisteredAndLoads) {
    const auto names = Content::SceneNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    EXPECT_NE(std::find(names.begin(), names.end(), Content::DefaultSceneName()), names.end());

    Engine::Headless runtime;
    Content::RegisterScenes(runtime);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(runtime.HasScene(name));
        runtime.LoadScene(name);
        runtime.StepFrames(2);
        EXPECT_EQ(runtime.ActiveSceneName(), name);
        EXPECT_FALSE(runtime.GetScene().Roots().empty());
    }
}

} // namespace
