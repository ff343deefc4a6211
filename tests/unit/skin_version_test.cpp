#include <gtest/gtest.h>

#include <fstream>
#include <string>

// The skin's footer shows the version; tools/make_skin.py records which one
// it drew. A new project version needs a new skin.
TEST(CommittedResources, SkinShowsTheProjectVersion) {
    std::ifstream in(KAERU_SKIN_VERSION);
    std::string drawn;
    ASSERT_TRUE(std::getline(in, drawn)) << "cannot read " << KAERU_SKIN_VERSION;
    EXPECT_EQ(drawn, KAERU_PROJECT_VERSION)
        << "the skin was drawn for another version: run tools/make_skin.py and "
           "tools/regen_resources.sh";
}
