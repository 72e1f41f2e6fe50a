#include <gtest/gtest.h>

#include <vector>

#include "sdk/SdkTest.h"
#include "sdk/cloud/UserDataSynchronizer.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Tools::CloudFetchStatus;
using Velmo::Ostrel::Tools::Cloud::UserDataSynchronizer;

class UserDataSynchronizerTest : public SdkTest {};

TEST_F(UserDataSynchronizerTest, InactiveCloudSaveAnswersNotActivatedOnceInTheNextFrame) {
    std::vector<CloudFetchStatus> answers;
    UserDataSynchronizer::FetchUserData({"Fetched", [&](CloudFetchStatus s) { answers.push_back(s); }});
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(UserDataSynchronizer::IsRequesting());
    RunFrames(1);
    RunFrames(5);
    EXPECT_EQ(answers, (std::vector<CloudFetchStatus>{CloudFetchStatus::NotActivated}));
    std::vector<bool> deleted;
    UserDataSynchronizer::DeleteUserData({"Deleted", [&](bool ok) { deleted.push_back(ok); }});
    EXPECT_EQ(deleted, (std::vector<bool>{false}));
}

}  // namespace
}  // namespace SdkTests
