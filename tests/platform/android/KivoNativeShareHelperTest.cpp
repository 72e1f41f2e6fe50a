/*
 * Sends share requests through the Java bridge and compares the two traces a request leaves: the
 * list held in memory and a file with one JSON line per request. Share passes the current
 * activity, or a null one, as the first Java argument, and Requests and SharesFile then read the
 * traces back. Between them the tests separate what is kept in memory from what reaches the file,
 * including when the text cannot be encoded or the file cannot be written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/KivoNativeShareHelper.h"
#include "platform/android/PlayerActivity.h"
#include "support/PlatformTest.h"

namespace {

using Platform::AndroidJavaClass;
using Platform::AndroidJavaObject;
using Platform::KivoNativeShareHelper;
using Platform::ShareRequest;

class KivoNativeShareHelperTest : public Testing::PlatformTest {
protected:
    void Share(const AndroidJavaObject& activity, const std::string& path, const std::string& text) {
        AndroidJavaClass(KivoNativeShareHelper::ClassName).CallStatic("shareImageWithText", activity, path, text);
    }
    AndroidJavaObject Activity() {
        return AndroidJavaClass(Platform::PlayerActivity::ClassName).GetStatic<AndroidJavaObject>("currentActivity");
    }
    // Binary mode keeps the newline and the encoded bytes exactly as written. A file that does not
    // open yields an empty string, not an error.
    std::string SharesFile() {
        std::ifstream in(KivoNativeShareHelper::SharesFilePath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(KivoNativeShareHelperTest, AMissingFileIsRecordedAsMissing) {
    std::string path = (TempDir() / "nothing.png").string();
    Share(Activity(), path, "t");
    EXPECT_EQ(KivoNativeShareHelper::Requests(), (std::vector<ShareRequest>{{path, "t", false, 0}}));
    // The path is spliced in unescaped, so the comparison holds while the temp path has no
    // character that JSON escapes.
    EXPECT_EQ(SharesFile(), R"({"filePath":")" + path + R"(","text":"t","fileExists":false,"fileSize":0})" "\n");
}

TEST_F(KivoNativeShareHelperTest, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    Share(Activity(), "p", "bad \xff byte");
    EXPECT_EQ(KivoNativeShareHelper::Requests().at(0).text, "bad \xff byte");
    // The byte ff can never occur in UTF-8. Memory keeps it untouched, while the file gets ef bf
    // bd, the encoding of U+FFFD, so the line stays valid JSON.
    EXPECT_EQ(SharesFile(),
              "{\"filePath\":\"p\",\"text\":\"bad \xef\xbf\xbd byte\",\"fileExists\":false,\"fileSize\":0}\n");
}

TEST_F(KivoNativeShareHelperTest, ANullActivityIsAJavaNullPointerAndNothingIsRecorded) {
    EXPECT_THROW(Share(AndroidJavaObject(), "p", "t"), Platform::AndroidJavaException);
    EXPECT_TRUE(KivoNativeShareHelper::Requests().empty());
}

TEST_F(KivoNativeShareHelperTest, ARequestThatCannotBeWrittenIsKeptInMemoryAndReportedAsAJavaIOException) {
    std::filesystem::create_directories(KivoNativeShareHelper::SharesFilePath());  // a folder where the file goes
    try {
        Share(Activity(), "p", "t");
        ADD_FAILURE() << "the failed write was not reported";
    } catch (const Platform::AndroidJavaException& e) {
        // rfind from position 0 matches at the start or not at all, which leaves the path after
        // the prefix free to vary.
        EXPECT_EQ(std::string(e.what()).rfind("java.io.IOException: cannot append to ", 0), 0u) << e.what();
    }
    // The request counts although its write failed, unlike the null activity above, which leaves
    // the list empty.
    EXPECT_EQ(KivoNativeShareHelper::Requests().size(), 1u);
}

}  // namespace
