/*
 * Passes page addresses to BaseUrlRule::IsAcceptablePage, one list to accept and one to refuse.
 */
#include <gtest/gtest.h>

#include "platform/net/BaseUrlRule.h"

namespace {

using Platform::BaseUrlRule;

TEST(BaseUrlRuleTest, APageOfAServiceFollowsTheBaseAddressRuleWhateverItsPath) {
    for (const char* good : {"https://pay.example.com/payments/confirm?orderId=2f", "https://pay.example.com",
                             "http://127.0.0.1:8080/payments/confirm?orderId=1", "http://localhost/#top",
                             "http://[::1]:99/a"})
        EXPECT_TRUE(BaseUrlRule::IsAcceptablePage(good)) << good;
    // Among these addresses plain http passes for loopback hosts alone, and the whole host counts:
    // 127.0.0.1.example.com merely begins like one. A user part, an empty host and other schemes
    // are refused too.
    for (const char* bad : {"http://pay.example.com/confirm", "javascript:alert(1)", "file:///etc/passwd",
                            "https://user@pay.example.com/x", "https:///confirm", "intent://pay#Intent;end",
                            "http://127.0.0.1.example.com/x", ""})
        EXPECT_FALSE(BaseUrlRule::IsAcceptablePage(bad)) << bad;
}

}  // namespace
