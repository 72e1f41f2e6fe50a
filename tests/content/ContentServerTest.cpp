/*
 * Tests the loopback content server in three ways: in process through a fixture, through parsed
 * command lines, and as a program run in a child process. The fixture writes one file inside the
 * served folder and one beside it, and Get reduces an HTTP exchange to a status and a body to
 * compare. Faults are queued per path before the requests that use them up, so the order of
 * PlayFault, Get and ClearFaults decides what each Get sees. The program tests look only at
 * printed lines, HTTP answers and exit codes.
 */
#include <gtest/gtest.h>

#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content_server/ContentCommand.h"
#include "content_server/LoopbackHttpServer.h"
#include "platform/io/File.h"
#include "support/ChildProcess.h"
#include "support/PlatformTest.h"

namespace {

namespace fs = std::filesystem;
using Server = Testing::LoopbackHttpServer;
using FaultKind = Server::FaultKind;
using Spyglade::Tools::ContentCommand;

// Twenty different characters, so a changed, lost or moved byte shows up in a plain string
// comparison.
const std::string Body = "0123456789abcdefghij";

class ContentServerTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        _root = TempDir() / "served";
        fs::create_directories(_root / "levels");
        Platform::IO::File::WriteAllBytes(_root / "levels" / "a.bundle", Body);
        // This file really exists one level above the served root, so a 404 for a path that climbs
        // out means a refusal, not a missing file.
        Platform::IO::File::WriteAllBytes(TempDir() / "secret.txt", "outside");
        _server.ServeFolder(_root);
    }

    // The status and body of a GET; no status when the answer broke off or never came.
    struct Got {
        std::optional<int> status;
        std::string body;
    };
    Got Get(const std::string& path, double timeoutSeconds = 10) {
        httplib::Client client("127.0.0.1", _server.Port());
        client.set_read_timeout(std::chrono::duration<double>(timeoutSeconds));
        auto result = client.Get(path);
        // A refused connection, a read timeout and a body cut short all end here as an empty
        // status, so a test cannot tell them apart.
        if (!result) return {};
        return {result->status, result->body};
    }

    fs::path _root;
    Server _server;
};

TEST_F(ContentServerTest, ServesTheFolderAndNothingOutsideIt) {
    Got got = Get("/levels/a.bundle");
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, Body);
    // In turn: a file that is not there, two climbs to the existing secret.txt (the second goes up
    // from levels twice), and a folder, which gets no listing.
    for (const std::string path : {"/levels/none.bundle", "/../secret.txt", "/levels/../../secret.txt", "/levels"})
        EXPECT_EQ(Get(path).status, 404) << path;
    const auto answers = _server.Answers();
    ASSERT_FALSE(answers.empty());
    // The log keeps the order of the answers, so entry 0 belongs to the first Get and the 404s of
    // the loop come after it.
    EXPECT_EQ(answers[0].path, "/levels/a.bundle");
    EXPECT_EQ(answers[0].status, 200);
    EXPECT_EQ(answers[0].bytes, Body.size());
}

// Each fault answers the path's next request; the one after is served as usual.
TEST_F(ContentServerTest, EachFaultAnswersItsRequestsAndThenThePathIsServedAgain) {
    std::string corrupted = Body;
    // The expected body is built with the server's own index and byte mapping, so a change to
    // either needs no new value here.
    corrupted[Server::CorruptedIndex(Body.size())] = Server::Corrupted(corrupted[Server::CorruptedIndex(Body.size())]);
    struct Case {
        FaultKind kind;
        std::optional<int> status;
        std::string body;
    };
    const std::vector<Case> cases{{FaultKind::Missing, 404, ""},
                                  {FaultKind::Error, 500, ""},
                                  {FaultKind::Empty, 200, ""},
                                  {FaultKind::Corrupt, 200, corrupted},
                                  {FaultKind::Truncated, std::nullopt, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // A count of 1 is used up by the first Get below. That leaves the queue empty for the
        // second Get and for the next case, which shares this server and path.
        _server.PlayFault("/levels/a.bundle", {c.kind}, 1);
        Got faulted = Get("/levels/a.bundle");
        EXPECT_EQ(faulted.status, c.status);
        // Truncated expects no status, and Get then returns an empty body whatever arrived, so
        // there is nothing to compare.
        if (c.status) {
            EXPECT_EQ(faulted.body, c.body);
        }
        Got next = Get("/levels/a.bundle");
        EXPECT_EQ(next.status, 200);
        EXPECT_EQ(next.body, Body);
    }
}

TEST_F(ContentServerTest, FaultsPlayInTheOrderQueuedForTheirCounts) {
    _server.PlayFault("/levels/a.bundle", {FaultKind::Missing}, 2);
    _server.PlayFault("/levels/a.bundle", {FaultKind::Error}, 1);
    std::vector<std::optional<int>> statuses;
    // The first two requests use up Missing, the third takes Error, and the fourth finds the queue
    // empty: 404, 404, 500, 200.
    for (int i = 0; i < 4; ++i) statuses.push_back(Get("/levels/a.bundle").status);
    EXPECT_EQ(statuses, (std::vector<std::optional<int>>{404, 404, 500, 200}));

    // Without a count a fault stays until cleared.
    _server.PlayFault("/levels/a.bundle", {FaultKind::Error});
    EXPECT_EQ(Get("/levels/a.bundle").status, 500);
    EXPECT_EQ(Get("/levels/a.bundle").status, 500);
    _server.ClearFaults("/levels/a.bundle");
    EXPECT_EQ(Get("/levels/a.bundle").status, 200);
}

TEST_F(ContentServerTest, AStalledAnswerNeverComesUntilTheFaultIsCleared) {
    _server.PlayFault("/levels/a.bundle", {FaultKind::Stall}, 1);
    // The client gives up after 0.3 s without data; the default timeout would hold the test for 10
    // s.
    EXPECT_EQ(Get("/levels/a.bundle", 0.3).status, std::nullopt);
    _server.ClearFaults("/levels/a.bundle");
    Got next = Get("/levels/a.bundle");
    EXPECT_EQ(next.status, 200);
    EXPECT_EQ(next.body, Body);
}

TEST_F(ContentServerTest, ASlowAnswerBringsTheWholeBody) {
    // The 0.2 s delay is well under Get's 10 s read timeout, so slowness must not turn into a
    // failed request.
    _server.PlayFault("/levels/a.bundle", {FaultKind::Slow, 0.2}, 1);
    Got got = Get("/levels/a.bundle");
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, Body);
}

TEST_F(ContentServerTest, AStoppedServerIsDown) {
    _server.Stop();
    // Get still asks the stopped server for its port, so Port must stay callable after Stop.
    EXPECT_EQ(Get("/levels/a.bundle", 1).status, std::nullopt);
}

TEST(ContentCommandTest, ReadsFaultsClearsAndQuit) {
    // For slow the first number is the duration and the second the request count: 2.5 s for 3
    // requests.
    ContentCommand fault = ContentCommand::Parse("fault /m.json slow 2.5 3");
    EXPECT_EQ(fault.kind, ContentCommand::Kind::Fault);
    EXPECT_EQ(fault.path, "/m.json");
    EXPECT_EQ(fault.fault.kind, FaultKind::Slow);
    EXPECT_EQ(fault.fault.seconds, 2.5);
    EXPECT_EQ(fault.requests, 3u);
    ContentCommand every = ContentCommand::ParseFault("  /m.json   corrupt ");
    EXPECT_EQ(every.fault.kind, FaultKind::Corrupt);
    // Zero requests is how a line without a count is read.
    EXPECT_EQ(every.requests, 0u);
    ContentCommand clear = ContentCommand::Parse("clear /m.json");
    EXPECT_EQ(clear.kind, ContentCommand::Kind::Clear);
    EXPECT_EQ(clear.path, "/m.json");
    EXPECT_EQ(ContentCommand::Parse("quit").kind, ContentCommand::Kind::Quit);
}

TEST(ContentCommandTest, RefusesWhatItCannotRead) {
    // Slow needs a duration above zero and within a limit that 4000 exceeds. A written count of 0
    // is refused although a left-out count reads as 0, and missing takes one number at most, so "2
    // 3" is too many.
    for (const char* line : {"", "fault", "fault /m.json", "fault m.json missing", "fault /m.json gone",
                             "fault /m.json slow", "fault /m.json slow 0", "fault /m.json slow nan", "fault /m.json slow 4000",
                             "fault /m.json missing 0", "fault /m.json missing -1", "fault /m.json missing 2 3",
                             "clear", "clear /a /b", "quit now", "stop"})
        EXPECT_THROW(ContentCommand::Parse(line), std::invalid_argument) << line;
}

// The program as a developer runs it: where it serves, a fault given at start, a line per answer.
TEST_F(ContentServerTest, TheProgramServesPlaysItsFaultsAndLogsEveryAnswer) {
    Testing::ChildProcess program(CONTENT_SERVER_PROGRAM,
                                  {"--root", _root.string(), "--fault", "/levels/a.bundle missing 1"});
    // The test connects as soon as this line arrives, so the program must be listening before it
    // prints it.
    std::optional<std::string> serving = program.ReadLine(10);
    ASSERT_TRUE(serving);
    const std::string prefix = "Serving " + _root.string() + " at http://127.0.0.1:";
    ASSERT_TRUE(serving->starts_with(prefix)) << *serving;
    // The rest of the line after the prefix starts with the port, and stoi stops at the first
    // character that is not a digit.
    httplib::Client client("127.0.0.1", std::stoi(serving->substr(prefix.size())));
    auto first = client.Get("/levels/a.bundle");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 404);
    EXPECT_EQ(program.ReadLine(10), "GET /levels/a.bundle 404 0");
    auto second = client.Get("/levels/a.bundle");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->body, Body);
    EXPECT_EQ(program.ReadLine(10), "GET /levels/a.bundle 200 " + std::to_string(Body.size()));
    program.Kill(SIGTERM);
    const int status = program.Wait();
    // WIFEXITED is false for a process killed by the signal itself, so the program has to handle
    // SIGTERM and exit with 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(ContentServerProgramTest, RefusesBadArguments) {
    // The first list spells out its type because bare braces alone would leave the loop's element
    // type undeduced.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--port", "0"}, {"--port", "70000"}, {"--root", "/no/such/folder"}, {"--fault", "/a gone"},
          {"--what", "x"}, {"--root"}}) {
        Testing::ChildProcess program(CONTENT_SERVER_PROGRAM, arguments);
        const int status = program.Wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << arguments[0] << " " << status;
    }
}

}  // namespace
