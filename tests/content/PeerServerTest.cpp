// The app's server peers on loopback: the geolocation routes, the commands that change them, and
// the program as a developer runs it.

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/io/Base64.h"
#include "support/ChildProcess.h"
#include "support/PeerServer.h"

namespace {

using nlohmann::json;
using Spyglade::Tools::PeerServer;

// GoogleTest builds a new fixture for each test, so settings, faults and stored objects never
// carry over from one test to the next.
class PeerServerTest : public ::testing::Test {
protected:
    // The answer to a GET of the path: status and body.
    std::pair<int, std::string> Get(const std::string& path) {
        httplib::Client client("127.0.0.1", server.Port());
        auto answer = client.Get(path);
        // Status 0 is not an HTTP status, so a missing answer fails every comparison with an
        // expected one.
        if (!answer) return {0, {}};
        return {answer->status, answer->body};
    }
    // Sends a command line over HTTP as the body of a POST. Unlike a direct Apply, which throws on
    // a bad line, a refusal comes back here as a status and a text.
    std::pair<int, std::string> Control(const std::string& line) {
        httplib::Client client("127.0.0.1", server.Port());
        auto answer = client.Post(std::string(PeerServer::ControlPath), line, "text/plain");
        if (!answer) return {0, {}};
        return {answer->status, answer->body};
    }

    PeerServer server;
};

TEST_F(PeerServerTest, TheGeolocationRouteAnswersTheMembersItsMaskAsksFor) {
    // The mask holds one bit per member: 2 alone brings countryCode, 65536 mobile and 131072
    // proxy. 2121734 has five bits set and brings five members. No key is set yet, so whatever the
    // request carries is accepted.
    const std::pair<int, std::string> location = Get("/json/?fields=2121734&key=anything");
    EXPECT_EQ(location.first, 200);
    // Both sides are parsed before comparing, so member order and spacing in the answer do not
    // matter.
    EXPECT_EQ(json::parse(location.second),
              json::parse(R"({"status":"success","continentCode":"NA","countryCode":"US","region":"CA","query":"127.0.0.1"})"));
    EXPECT_EQ(json::parse(Get("/json/?fields=131072&key=k").second), json::parse(R"({"proxy":false})"));
    EXPECT_EQ(json::parse(Get("/json/?fields=65536&key=k").second), json::parse(R"({"mobile":false})"));
    EXPECT_EQ(Get("/json/?key=k").first, 400) << "no mask";
    // A mask that is not a number is refused like a missing one, not read as zero.
    EXPECT_EQ(Get("/json/?fields=lots&key=k").first, 400);
}

TEST_F(PeerServerTest, SettingsChangeTheAnswerAndAKeyIsCheckedOnceSet) {
    // A set line with a name and no value stores an empty text, as geo-region shows; a bare "set"
    // is refused further down.
    for (const char* line : {"set geo-country DE", "set geo-region", "set geo-continent EU", "set geo-mobile true"})
        server.Apply(line);
    EXPECT_EQ(json::parse(Get("/json/?fields=2121734&key=x").second),
              json::parse(R"({"status":"success","continentCode":"EU","countryCode":"DE","region":"","query":"127.0.0.1"})"))
        << "an empty region is a region too";
    server.Set("geo-status", "fail");
    // With the same mask as above, a failed lookup drops the continent, country and region and
    // adds a message.
    EXPECT_EQ(json::parse(Get("/json/?fields=2121734&key=x").second),
              json::parse(R"({"status":"fail","message":"reserved range","query":"127.0.0.1"})"));
    server.Set("geo-key", "Secret1");
    // Once a key is set, a wrong key and a missing key get the same 403.
    EXPECT_EQ(Get("/json/?fields=65536&key=x").first, 403);
    EXPECT_EQ(Get("/json/?fields=65536").first, 403);
    EXPECT_EQ(Get("/json/?fields=65536&key=Secret1").first, 200);
    // Switches take "true", as geo-mobile did above, but not "yes". A fault line is checked for
    // its kind as well, and quit is not a command that Apply takes.
    for (const char* line : {"set", "set geo-planet Mars", "set geo-status maybe", "set geo-proxy yes", "quit",
                             "fault /json/ gone", "nonsense"})
        EXPECT_THROW(server.Apply(line), std::invalid_argument) << line;
}

TEST_F(PeerServerTest, AControlRequestAppliesOneCommandLine) {
    EXPECT_EQ(Control("set geo-country FR"), (std::pair<int, std::string>{200, "ok\n"}));
    EXPECT_EQ(json::parse(Get("/json/?fields=2&key=k").second), json::parse(R"({"countryCode":"FR"})"));
    EXPECT_EQ(Control("fault /json/ error 1").first, 200);
    // The fault names only the path, yet it applies to a request with a query string.
    EXPECT_EQ(Get("/json/?fields=2&key=k").first, 500) << "the content server's faults, per route";
    EXPECT_EQ(Get("/json/?fields=2&key=k").first, 200) << "for the count given";
    const std::pair<int, std::string> refused = Control("set geo-status unknown");
    EXPECT_EQ(refused.first, 400);
    // The refusal's text names the accepted values, so whoever sent the command can correct it.
    EXPECT_NE(refused.second.find("success or fail"), std::string::npos) << refused.second;
    httplib::Client client("127.0.0.1", server.Port());
    // The control path takes commands by POST only; a GET is answered 405 and not 404, since the
    // route exists.
    EXPECT_EQ(client.Get(std::string(PeerServer::ControlPath))->status, 405);
}

// One request to the server's port: status and body (0 when no answer came).
std::pair<int, std::string> Send(int port, const std::string& method, const std::string& path, const std::string& body = {},
                                 const httplib::Headers& headers = {}) {
    httplib::Client client("127.0.0.1", port);
    // Only "PUT" is told apart: any other method goes out as a GET, and the body is then ignored.
    httplib::Result answer = method == "PUT" ? client.Put(path, headers, body, "application/json")
                                             : client.Get(path, headers);
    if (!answer) return {0, {}};
    return {answer->status, answer->body};
}

TEST_F(PeerServerTest, TheCloudPeerKeepsOneObjectPerPlayerAndMergesWhatIsPut) {
    const int port = server.Port();
    // The path is the app, then "items", then the player; the last checks before the key is set
    // change one of these at a time.
    const std::string item = "/com.spyglade.game/items/0b6f1a52-7c3e-4d9a-8e21-5f4b3c2d1e0f";
    EXPECT_EQ(Send(port, "GET", item).first, 404) << "a player it does not hold";
    EXPECT_EQ(Send(port, "PUT", item, R"({"level_index":1,"coin_count":310})").first, 200);
    // The second PUT overwrites level_index, 1 to 2, adds its own member and leaves coin_count at
    // 310, so a client may send only what changed.
    EXPECT_EQ(Send(port, "PUT", item, R"({"level_index":2,"OSTPD.CloudSave/LocalDataVersion":1})").first, 200);
    const std::pair<int, std::string> read = Send(port, "GET", item);
    EXPECT_EQ(read.first, 200);
    EXPECT_EQ(json::parse(read.second),
              json::parse(R"({"level_index":2,"coin_count":310,"OSTPD.CloudSave/LocalDataVersion":1})"))
        << "members merged, the others kept";
    // An empty body, an array, a bare string and cut-off JSON: only a whole JSON object can be
    // merged.
    for (const char* body : {"", "[1,2]", "\"text\"", "{\"cut\": "})
        EXPECT_EQ(Send(port, "PUT", item, body).first, 400) << body;
    EXPECT_EQ(json::parse(Send(port, "GET", item).second)["level_index"], 2) << "a refused body changes nothing";
    EXPECT_EQ(Send(port, "GET", "/com.spyglade.game/items/other").first, 404) << "one object per player";
    EXPECT_EQ(Send(port, "GET", "/other.app/items/0b6f1a52-7c3e-4d9a-8e21-5f4b3c2d1e0f").first, 404) << "and per app";

    // The requests above carried no credentials and passed. From here on the key must come as a
    // bearer token, and a missing or wrong one gets 401, where the geolocation route answers 403.
    server.Set("cloud-key", "Secret1");
    EXPECT_EQ(Send(port, "GET", item).first, 401);
    EXPECT_EQ(Send(port, "GET", item, {}, {{"Authorization", "Bearer wrong"}}).first, 401);
    EXPECT_EQ(Send(port, "GET", item, {}, {{"Authorization", "Bearer Secret1"}}).first, 200);
    EXPECT_EQ(PeerServer::Masked("set cloud-key Secret1"), "set cloud-key ***");
}

TEST_F(PeerServerTest, TheGamesCloudKeepsTextsByAccountAndKey) {
    const int port = server.Port();
    EXPECT_EQ(Send(port, "GET", "/games-cloud/player-1/OST.VelmoID").first, 404);
    EXPECT_EQ(Send(port, "PUT", "/games-cloud/player-1/OST.VelmoID", "0b6f").first, 200);
    // The text comes back byte for byte, although 0b6f is not valid JSON: this store does not
    // parse or merge as the items route does.
    EXPECT_EQ(Send(port, "GET", "/games-cloud/player-1/OST.VelmoID"), (std::pair<int, std::string>{200, "0b6f"}));
    EXPECT_EQ(Send(port, "GET", "/games-cloud/player-2/OST.VelmoID").first, 404) << "another account";
    EXPECT_EQ(Send(port, "GET", "/games-cloud/player-1").first, 404) << "no key: no route";
}

TEST(PeerServerStateTest, ARestartedServerWithItsStateFolderKeepsWhatWasStored) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "peer-state-test";
    // Removed at the start too, because a failed ASSERT returns before the clean-up at the end and
    // would leave old state for the next run.
    std::filesystem::remove_all(folder);
    {
        // The inner block destroys this server before the second one starts, so the second can
        // know the stored values only from the folder.
        PeerServer first(0, folder);
        ASSERT_EQ(Send(first.Port(), "PUT", "/app/items/p", R"({"a":1})").first, 200);
        ASSERT_EQ(Send(first.Port(), "PUT", "/games-cloud/acc/k", "text").first, 200);
    }
    PeerServer second(0, folder);
    // Compared as text and not as parsed JSON, so this also fixes the compact form in which a
    // stored object is written out.
    EXPECT_EQ(Send(second.Port(), "GET", "/app/items/p"), (std::pair<int, std::string>{200, R"({"a":1})"}));
    EXPECT_EQ(Send(second.Port(), "GET", "/games-cloud/acc/k"), (std::pair<int, std::string>{200, "text"}));
    // Built without a folder, so it starts empty even while the other server's state is still on
    // disk.
    PeerServer inMemory;
    EXPECT_EQ(Send(inMemory.Port(), "GET", "/app/items/p").first, 404);
    std::filesystem::remove_all(folder);
}

TEST_F(PeerServerTest, AFaultCanNameItsMethodAndStandForAnyPlayer) {
    const int port = server.Port();
    // A star stands for any text in its place, here the app and the player. With a method named,
    // requests of other methods neither get the fault nor use up its count.
    server.Apply("fault PUT /*/items/* error 1");
    // The 404 only says that nothing is stored yet; had the fault applied, it would be 500.
    EXPECT_EQ(Send(port, "GET", "/app/items/p").first, 404) << "a read does not take a write's fault";
    EXPECT_EQ(Send(port, "PUT", "/app/items/p", "{}").first, 500);
    EXPECT_EQ(Send(port, "PUT", "/app/items/p", "{}").first, 200) << "for its count";
    // Without a method the fault also meets a PUT, and without a count it lasts until it is
    // cleared.
    server.Apply("fault /games-cloud/*/OST.VelmoID missing");
    ASSERT_EQ(Send(port, "PUT", "/games-cloud/a/other", "x").first, 200);
    EXPECT_EQ(Send(port, "GET", "/games-cloud/a/other").first, 200);
    EXPECT_EQ(Send(port, "PUT", "/games-cloud/b/OST.VelmoID", "x").first, 404);
    // Clearing takes the same pattern the fault was given, stars included, not a concrete path
    // that it matches.
    server.Apply("clear /games-cloud/*/OST.VelmoID");
    EXPECT_EQ(Send(port, "PUT", "/games-cloud/b/OST.VelmoID", "x").first, 200);
    // In turn: a method that faults do not take, a method followed by no path, and a method alone.
    for (const char* line : {"fault PATCH /x error", "fault GET error", "fault GET"})
        EXPECT_THROW(server.Apply(line), std::invalid_argument) << line;
}

TEST_F(PeerServerTest, AnAnswerLineMasksTheKey) {
    // The query parameters are a separate list, which the line joins back onto the path. Only the
    // value of key is replaced; fields stays readable.
    Testing::LoopbackHttpServer::Answer answer{"GET", "/json/", 200, 113, {{"fields", "2121734"}, {"key", "Secret1"}}};
    EXPECT_EQ(PeerServer::AnswerLine(answer), "GET /json/?fields=2121734&key=*** 200 113");
    // Without parameters the line has no question mark. The 3 bytes match the "ok\n" that a
    // control request answers.
    EXPECT_EQ(PeerServer::AnswerLine({"POST", "/_peer/control", 200, 3, {}}), "POST /_peer/control 200 3");
    EXPECT_EQ(PeerServer::Masked("set geo-key Secret1"), "set geo-key ***");
    EXPECT_EQ(PeerServer::Masked("set geo-country DE"), "set geo-country DE");
}

// The payment service's routes, with the shop account the peer was started with.
class PaymentPeerTest : public PeerServerTest {
protected:
    // The account must be set before the first request, and the id and key must match what
    // Credentials encodes, or each payment request would get 401.
    void SetUp() override {
        server.Set("shop-id", "506751");
        server.Set("shop-key", "sk-1");
    }
    // HTTP Basic authentication: the Base64 form of "506751:sk-1" by default. Another key gives a
    // well-formed header with the wrong password.
    static httplib::Headers Credentials(const std::string& key = "sk-1") {
        return {{"Authorization", "Basic " + Platform::IO::Base64::Encode("506751:" + key)}};
    }
    // The answer to a payment's creation with that idempotence key.
    std::pair<int, json> Create(const std::string& idempotenceKey, const httplib::Headers& credentials = Credentials()) {
        httplib::Client client("127.0.0.1", server.Port());
        httplib::Headers headers = credentials;
        // An empty key leaves the header out altogether, which is how a test asks for the 400
        // case.
        if (!idempotenceKey.empty()) headers.emplace("Idempotence-Key", idempotenceKey);
        // The amount is a decimal text and capture is the text "True", not a JSON boolean; the
        // peer has to accept both as they are.
        const json body{{"amount", {{"value", "499.00"}, {"currency", "RUB"}}}, {"capture", "True"},
                        {"description", "noads"}, {"metadata", {{"user_id", "player-1"}}}};
        auto answer = client.Post("/v3/payments", headers, body.dump(), "application/json");
        if (!answer) return {0, {}};
        // With exceptions turned off, a refusal whose body is not JSON gives a discarded value, so
        // the caller can still check the status.
        return {answer->status, json::parse(answer->body, nullptr, false)};
    }
    // The statuses of that many queries of the payment, "paid" marked with a "+".
    std::vector<std::string> Query(const std::string& id, int count) {
        httplib::Client client("127.0.0.1", server.Port());
        std::vector<std::string> statuses;
        for (int i = 0; i < count; ++i) {
            auto answer = client.Get("/v3/payments/" + id, Credentials());
            if (!answer || answer->status != 200) {
                // A failed query still adds an entry, its status or "none", so the list has
                // exactly count entries and shows at which query something went wrong.
                statuses.push_back(answer ? std::to_string(answer->status) : "none");
                continue;
            }
            const json payment = json::parse(answer->body);
            // Status and paid flag are joined so one comparison covers both: a succeeded payment
            // that is paid reads "succeeded+", a pending unpaid one "pending".
            statuses.push_back(payment["status"].get<std::string>() + (payment["paid"].get<bool>() ? "+" : ""));
        }
        return statuses;
    }
};

TEST_F(PaymentPeerTest, APaymentIsMadeOncePerIdempotenceKeyWithAPageOnTheServer) {
    const auto [status, payment] = Create("key-1");
    ASSERT_EQ(status, 200);
    EXPECT_EQ(payment["status"], "pending");
    EXPECT_EQ(payment["paid"], false);
    EXPECT_EQ(payment["amount"], (json{{"value", "499.00"}, {"currency", "RUB"}}));
    EXPECT_EQ(payment["description"], "noads");
    EXPECT_EQ(payment["metadata"]["user_id"], "player-1");
    const std::string page = payment["confirmation"]["confirmation_url"];
    EXPECT_EQ(page, server.BaseUrl() + "/payments/confirm?orderId=" + payment["id"].get<std::string>());
    // Cutting the base URL off leaves the path and query that Get needs. Get sends no credentials,
    // so the page must open without them, as it would in a player's browser.
    EXPECT_EQ(Get(page.substr(server.BaseUrl().size())).first, 200);
    EXPECT_EQ(Create("key-1").second["id"], payment["id"]) << "the same key, the same payment";
    EXPECT_NE(Create("key-2").second["id"], payment["id"]);
}

TEST_F(PaymentPeerTest, WrongCredentialsAMissingKeyOrAnUnknownPaymentAreRefused) {
    EXPECT_EQ(Create("key-1", Credentials("wrong")).first, 401);
    // Empty braces here mean no headers at all; leaving the argument out would send the right
    // credentials.
    EXPECT_EQ(Create("key-1", {}).first, 401);
    // The credentials are right in this call, so the 400 can only come from the missing
    // idempotence key.
    EXPECT_EQ(Create("").first, 400);
    EXPECT_EQ(Query("2f000000-0000-0000-0000-000000000000", 1), std::vector<std::string>{"404"});
}

TEST_F(PaymentPeerTest, EachQueryAnswersByThePaymentsScript) {
    // Each expected list also sets how many queries are made. "pending 2" gives two pending
    // answers, then succeeded for good; the answer to the creation does not count as one of the
    // two.
    const struct {
        const char* script;
        std::vector<std::string> answers;
    } cases[] = {{"pending 2", {"pending", "pending", "succeeded+", "succeeded+"}},
                 {"paid", {"succeeded+"}},
                 {"canceled", {"canceled"}},
                 {"waiting", {"waiting_for_capture", "waiting_for_capture"}}};
    int made = 0;
    for (const auto& c : cases) {
        server.Set("payment", c.script);
        // Each case needs a new key: a repeated one would return the previous case's payment with
        // its old script.
        const std::string id = Create("key-" + std::to_string(++made)).second["id"];
        EXPECT_EQ(Query(id, static_cast<int>(c.answers.size())), c.answers) << c.script;
    }
    EXPECT_THROW(server.Set("payment", "pending lots"), std::invalid_argument);
}

TEST_F(PaymentPeerTest, AControlRequestSettlesTheWaitingPaymentsAndFaultsPlayForEveryQuery) {
    server.Set("payment", "waiting");
    const std::string id = Create("key-1").second["id"];
    EXPECT_EQ(Control("set payment canceled").first, 200);
    EXPECT_EQ(Query(id, 1), std::vector<std::string>{"waiting_for_capture"}) << "a payment keeps the script it was made with";
    // "payment" sets the script for payments made later, while "pending-payments" changes those
    // already made and still open.
    EXPECT_EQ(Control("set pending-payments paid").first, 200);
    EXPECT_EQ(Query(id, 1), std::vector<std::string>{"succeeded+"});
    // The path ends in a slash and covers the ids below it. Its single use goes to the first of
    // the two queries, which gives 500 and then succeeded+.
    server.Apply("fault /v3/payments/ error 1");
    EXPECT_EQ(Query(id, 2), (std::vector<std::string>{"500", "succeeded+"}));
    EXPECT_EQ(PeerServer::Masked("set shop-key sk-1"), "set shop-key ***");
}

TEST(PeerServerProgramTest, TheProgramServesItsSettingsAndLogsEveryAnswerWithTheKeyMasked) {
    // Settings are passed as options with the same names the set command uses, and the fault is
    // one argument without the word "fault".
    Testing::ChildProcess program(PEER_SERVER_PROGRAM, {"--geo-country", "JP", "--geo-key", "Secret1", "--fault",
                                                        "/json/ missing 1"});
    std::optional<std::string> serving = program.ReadLine(10);
    ASSERT_TRUE(serving);
    const std::string prefix = "Serving peers at http://127.0.0.1:";
    ASSERT_TRUE(serving->starts_with(prefix)) << *serving;
    httplib::Client client("127.0.0.1", std::stoi(serving->substr(prefix.size())));
    EXPECT_EQ(client.Get("/json/?fields=2&key=Secret1")->status, 404);
    // Reading the log line after each request keeps answers and lines in step. The request carried
    // the real key, while the line shows only asterisks.
    EXPECT_EQ(program.ReadLine(10), "GET /json/?fields=2&key=*** 404 0");
    auto answer = client.Get("/json/?fields=2&key=Secret1");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, R"({"countryCode":"JP"})");
    // The 20 bytes are the length of {"countryCode":"JP"}, so the logged size is that of the body
    // alone.
    EXPECT_EQ(program.ReadLine(10), "GET /json/?fields=2&key=*** 200 20");
    program.Kill(SIGTERM);
    const int status = program.Wait();
    // A process ended by the signal itself would not count as exited, so SIGTERM has to lead to an
    // orderly end with code 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(PeerServerProgramTest, RefusesBadArguments) {
    // A bad port, value, setting name, fault kind or option each ends the program with code 2,
    // distinct from the 0 of a normal stop. An option at the end without its value is refused too,
    // while a set line may leave the value out.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--port", "0"}, {"--geo-status", "maybe"}, {"--geo-planet", "Mars"},
          {"--fault", "/json/ gone"}, {"--what", "x"}, {"--geo-country"}}) {
        Testing::ChildProcess program(PEER_SERVER_PROGRAM, arguments);
        const int status = program.Wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << arguments[0] << " " << status;
    }
}

}  // namespace
