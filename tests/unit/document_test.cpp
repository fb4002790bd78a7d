// The loader's quick JSON reader: whatever it takes, it reads as the general library does; whatever
// the general library refuses, it refuses too (the loader then lets the library name the problem).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/document.h"
#include "assets/loader.h"
#include "temp_dir.h"

namespace {

using Json = nlohmann::ordered_json;

// What the general library makes of a text, as the loader reads it (comments allowed); null
// when it refuses the text.
std::optional<Json> general(const std::string& text) {
    try {
        return Json::parse(text, nullptr, true, true);
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace

TEST(QuickReader, ReadsWhatItTakesAsTheGeneralLibraryDoes) {
    const std::vector<std::string> texts = {
        R"({"symbols": {"A": {"frames": 3, "labels": ["a", null, ["b", 3]], "plays": true}}})",
        "// a comment\n{ /* and another */ \"a\" : [ 1 , -2 , 0.5 , -0 , 1e2 , 2.5E-3 , 0.1 ] } // the end",
        "{\"a\": 1}\r\n// a comment that ends the file",
        R"(["plain", "esc\"aped\\", "tab\tnew\nline", "\u00e9t\u00E9", "\ud83d\ude00", "\/", "\b\f\r"])",
        "[\"caf\xc3\xa9\", \"\xe2\x82\xac\", \"\xf0\x9f\x98\x80\"]",
        R"([18446744073709551615, -9223372036854775808, 9223372036854775807, 4294967296])",
        R"([1.7976931348623157e308, 5e-324, 123456789.123456789, 0.30000000000000004])",
        R"({"": 1, "b": {}, "c": [], "d": [[[]]], "e": false})",
        "  \t\n[ ]  ",
        "\"just a string\"",
        "42",
        // Taken only by the general library (the loader falls back to it): the document must match.
        "\xef\xbb\xbf{\"with\": \"a byte order mark\"}",
        "[18446744073709551616, -9223372036854775809]",
        "[1e400, -1e400]",
        std::string("{\"a\": 1}\0trailing", 17),
        // Refused by both.
        "", "{", "[1,]", "{\"a\" 1}", "{\"a\": 1,}", "[01]", "[1.]", "[.5]", "[+1]", "[-]", "[1e]", "[tru]",
        "[\"unterminated]", "[\"bad \\x escape\"]", "[\"lone \\ud800 high\"]", "[\"lone \\udc00 low\"]",
        "[\"bad \\u12g4\"]", "[\"a raw\ttab\"]", "[\"\xc3\x28\"]", "[\"\xed\xa0\x80\"]", "[\"\xf4\x90\x80\x80\"]",
        "[\"\xc0\xaf\"]", "[\"cut \xe2\x82\"]", "[1] [2]", "/* never closed", "[1] /", "{\"a\": 1} x",
        "[truex]", "[nul]",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::optional<Json> want = general(text);
        assets::doc::Document d;
        if (d.parse(text, 32)) {
            ASSERT_TRUE(want) << "taken, though the general library refuses it";
            EXPECT_EQ(d.root().toJson().dump(), want->dump());
        } else if (want) {
            // The loader reads such a file with the general library and builds the same document.
            d.build(*want);
            EXPECT_EQ(d.root().toJson().dump(), want->dump());
        }
    }
}

TEST(QuickReader, RefusesAKeyGivenTwiceAndNestingDeeperThanAllowed) {
    assets::doc::Document d;
    EXPECT_FALSE(d.parse(R"({"a": 1, "b": 2, "a": 3})", 32));
    std::string many = "{";
    for (int i = 0; i < 40; ++i) many += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
    EXPECT_TRUE(d.parse(many + "\"last\": 0}", 32)) << "forty distinct keys";
    EXPECT_FALSE(d.parse(many + "\"k17\": 0}", 32)) << "a key of forty given twice";
    EXPECT_TRUE(d.parse(std::string(3, '[') + std::string(3, ']'), 3));
    EXPECT_FALSE(d.parse(std::string(4, '[') + std::string(4, ']'), 3));
}

TEST(QuickReader, ValuesAndLookups) {
    assets::doc::Document d;
    const std::string text = R"({"n": -3, "u": 7, "f": 0.25, "s": "t\"x", "a": [true, null], "o": {"k": "v"}})";
    ASSERT_TRUE(d.parse(text, 32));
    const assets::doc::Value& r = d.root();
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r.size(), 6u);
    EXPECT_EQ(r.find("n")->integer(), -3);
    EXPECT_FALSE(r.find("n")->is_number_unsigned());
    EXPECT_TRUE(r.find("u")->is_number_unsigned());
    EXPECT_EQ(r.find("u")->number(), 7.0);
    EXPECT_FALSE(r.find("f")->is_number_integer());
    EXPECT_EQ(r.find("f")->number(), 0.25);
    EXPECT_EQ(r.find("s")->text(), "t\"x");
    EXPECT_EQ(r.find("a")->size(), 2u);
    EXPECT_TRUE((*r.find("a"))[0].boolean());
    EXPECT_TRUE((*r.find("a"))[1].is_null());
    EXPECT_EQ(r.find("o")->find("k")->text(), "v");
    EXPECT_EQ(r.find("missing"), nullptr);
    std::vector<std::string> keys;
    for (const auto& e : r) keys.emplace_back(e.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"n", "u", "f", "s", "a", "o"})) << "in the order written";
}

// Files that only the general library takes load as they always did, and what it refuses or
// reads differently is told in its words.
TEST(QuickReader, TheLoaderReadsWhatOnlyTheGeneralLibraryTakes) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;  // empty: loads
    };
    const std::vector<Case> cases = {
        {"a byte order mark", "\xef\xbb\xbf{\"symbols\": {\"A\": {\"frames\": 2}}}", ""},
        {"a whole number past 64 bits", R"({"symbols": {"A": {"frames": 18446744073709551616}}})",
         "expected a whole number, found the number 1.8446744073709552e+19"},
        {"a number past the largest double (the library refuses it)", R"({"symbols": {"A": {"children": [{"symbol": "A", "x": 1e400}]}}})",
         "number overflow parsing '1e400'"},
        {"a key given twice", R"({"symbols": {"A": {"frames": 2, "frames": 3}}})", "given twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.write("a.json", c.text);
        plat::Library lib;
        auto err = assets::loadLibrary(dir.str(), lib);
        if (c.message.empty()) {
            ASSERT_FALSE(err) << err->text();
            EXPECT_EQ(lib.find("A")->frames, 2);
        } else {
            ASSERT_TRUE(err);
            EXPECT_NE(err->text().find(c.message), std::string::npos) << err->text();
        }
    }
}
