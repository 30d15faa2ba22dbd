/*
 * Tests the JSON output helpers. JsonNumber and JsonQuote give number and string literals, and the
 * streaming JsonWriter builds a pretty-printed document. JsonWriter checks each call against the
 * open structure and indents two spaces per level.
 */
#include "common/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace loris {
namespace {

// Doubles print as the shortest text that reads back to the same value, so 0.1 + 0.2 keeps its
// binary tail, and 1e20 takes exponent form. NaN and infinity become null, since JSON has no
// literal for them.
TEST(JsonNumber, ShortestRoundTripForm) {
  EXPECT_EQ(JsonNumber(5), "5");
  EXPECT_EQ(JsonNumber(3.9), "3.9");
  EXPECT_EQ(JsonNumber(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(JsonNumber(3.394112549695428), "3.394112549695428");
  EXPECT_EQ(JsonNumber(-0.0135), "-0.0135");
  EXPECT_EQ(JsonNumber(1e20), "1e+20");
  EXPECT_EQ(JsonNumber(std::nan("")), "null");
  EXPECT_EQ(JsonNumber(std::numeric_limits<double>::infinity()), "null");
}

TEST(JsonQuote, EscapesWhatJsonRequiresAndKeepsUtf8) {
  EXPECT_EQ(JsonQuote("1 этаж"), "\"1 этаж\"");
  EXPECT_EQ(JsonQuote("a\"b\\c"), "\"a\\\"b\\\\c\"");
  EXPECT_EQ(JsonQuote("line\nnext\ttab\r"), "\"line\\nnext\\ttab\\r\"");
  EXPECT_EQ(JsonQuote(std::string("\x01\x1f", 2)), "\"\\u0001\\u001f\"");
  EXPECT_EQ(JsonQuote("Ψ ∙"), "\"Ψ ∙\"");
  EXPECT_EQ(JsonQuote("/"), "\"/\"");
  // A stray byte becomes U+FFFD; the bytes after it are read anew.
  EXPECT_EQ(JsonQuote("a\xff"
                      "b\xd0"),
            "\"a\xef\xbf\xbd"
            "b\xef\xbf\xbd\"");
}

// Empty containers close on the same line, the last member has no comma, and the text ends with a
// newline.
TEST(JsonWriter, NestedDocument) {
  JsonWriter json;
  json.BeginObject();
  json.Key("kind");
  json.String("smoke_exhaust");
  json.Key("message");
  json.Null();
  json.Key("list");
  json.BeginArray();
  json.Integer(1);
  json.Bool(true);
  json.BeginObject();
  json.EndObject();
  json.EndArray();
  json.Key("empty");
  json.BeginArray();
  json.EndArray();
  json.Key("x");
  json.Number(2.5);
  json.EndObject();
  EXPECT_TRUE(json.Complete());
  EXPECT_EQ(json.Text(),
            "{\n"
            "  \"kind\": \"smoke_exhaust\",\n"
            "  \"message\": null,\n"
            "  \"list\": [\n"
            "    1,\n"
            "    true,\n"
            "    {}\n"
            "  ],\n"
            "  \"empty\": [],\n"
            "  \"x\": 2.5\n"
            "}\n");
}

// A value inside an object needs a key first, a key cannot follow a key, a closer must match the
// open container, and nothing may follow the closed root. Each misuse throws std::logic_error.
TEST(JsonWriter, RefusesMisuse) {
  JsonWriter json;
  json.BeginObject();
  EXPECT_THROW(json.String("no key"), std::logic_error);
  EXPECT_THROW(json.EndArray(), std::logic_error);
  json.Key("a");
  EXPECT_THROW(json.Key("b"), std::logic_error);
  // The rejected Key("b") left the pending key "a" in place, so this value is accepted for it.
  json.Integer(1);
  json.EndObject();
  EXPECT_THROW(json.Integer(2), std::logic_error);
}

}  // namespace
}  // namespace loris
