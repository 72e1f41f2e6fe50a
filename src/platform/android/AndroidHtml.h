#pragma once
// "android.text.Html" of the simulated device: static fromHtml(String, int flags) turns simple HTML
// into a styled text ("android.text.SpannedString"; toString() and length() answer its plain
// text). It knows the tags a short message uses: <b> (and <strong>) for bold, <br> for a line
// break, <a href="..."> for a link; other tags are dropped and their text kept. Character
// references (&amp;, &lt;, &gt;, &quot;, &apos;, &#NN; and &#xHH;) become their characters, an
// unknown one stays as written, and runs of white space become one blank, as a browser shows them.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/JavaClass.h"
#include "platform/android/JavaInstance.h"
#include "platform/android/JavaValue.h"

namespace Platform {

// A text with its bold and link spans, byte ranges of the plain text.
struct SpannedText {
    struct Span {
        std::size_t start = 0;
        std::size_t end = 0;
        // The address of a link span; empty for a bold one.
        std::string href;
        bool operator==(const Span&) const = default;
    };

    std::string text;
    std::vector<Span> bold;
    std::vector<Span> links;

    // The platform's rich text of it (its <b> and <color> tags), links in a link colour; "<" in
    // the text is kept from reading as a tag.
    std::string ToRichText() const;
    bool operator==(const SpannedText&) const = default;
};

class AndroidHtml {
public:
    static constexpr std::string_view ClassName = "android.text.Html";
    static constexpr std::string_view SpannedClassName = "android.text.SpannedString";

    static std::shared_ptr<const JavaClass> MakeClass();
    static SpannedText FromHtml(std::string_view html);

    // A CharSequence argument of a view or dialog method: a String as it is, a styled text with
    // its spans; throws AndroidJavaException (java.lang.IllegalArgumentException) for anything
    // else. A Java null is the empty text.
    static SpannedText ToSpanned(const JavaValue& value);
};

}  // namespace Platform
