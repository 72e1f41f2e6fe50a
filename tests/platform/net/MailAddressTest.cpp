/*
 * Checks IsValid against a table of texts. Blanks around the address, a quoted local part, a
 * bracketed IP literal, a domain without a dot and UTF-8 letters are accepted; misplaced dots, a
 * second @ outside quotes and an unclosed quote are not.
 */
#include "platform/net/MailAddress.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MailAddressTest, OnlyTheStandardsAddressFormIsAnAddress) {
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {"jo@example.com", true},
        {"jo.doe+support@mail.example.org", true},
        {"a@b", true},
        {"  jo@example.com ", true},
        {"\"jo doe\"@example.com", true},
        {"jo@[127.0.0.1]", true},
        {"j\xC3\xB6rg@example.de", true},
        {"abc", false},
        {"a@", false},
        {"@b.com", false},
        {"a@b@c.com", false},
        {"a..b@c.com", false},
        {".a@c.com", false},
        {"a.@c.com", false},
        {"a@c..com", false},
        {"a b@c.com", false},
        {"a@c,com", false},
        {"", false},
        {"\"unterminated@c.com", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Platform::MailAddress::IsValid(c.text), c.valid) << c.text;
}

}  // namespace
