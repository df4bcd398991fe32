// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

// The bridge's requests as the module reads them, from bytes it cannot
// trust: whole records or nothing, and a click's writes in order.
#include "Requests.h"

#include "Handlers.h"
#include "Records.h"
#include "calc/Calculations.h"

#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Drives the bridge's request functions with byte strings built here and checks the status and the
// reply they give. A request or reply is a run of records, each a four-byte count, lowest byte
// first, followed by that many bytes of text. Small helpers write records, view them as bytes and
// read a reply back into texts, so a test states its input and its expected result as plain lists.
// Replies are often filled with stale records first, which shows that a call replaces what was
// there.
std::string Records(std::initializer_list<std::string_view> texts) {
    std::string bytes;
    for (std::string_view text : texts)
        web::AppendRecord(bytes, text);
    return bytes;
}

// A view, not a copy: the string must outlive it. A temporary passed within one call is fine, but
// a reader kept in a variable needs a named string behind it.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// An empty reply gives an empty list, while a broken one gives a single marker text, so the two
// cannot be confused in a comparison.
std::vector<std::string> Decode(const std::string& reply) {
    std::vector<std::string> texts;
    web::RecordReader reader(Bytes(reply));
    while (!reader.atEnd()) {
        const std::optional<std::string_view> text = reader.next();
        if (!text)
            return {"(not whole records)"};
        texts.emplace_back(*text);
    }
    return texts;
}

const std::string Recovery = "CalculateRecoveryTime";

// The bridge offers the page every declared calculation, under the name it
// is declared by, and nothing else: what the page's suites read from the
// declarations is what the module runs.
TEST(BridgeHandlers, AreTheDeclaredCalculations) {
    for (const calc::CalculationDef& calculation : calc::AllCalculations) {
        const web::Handler* handler = web::FindHandler(calculation.name);
        ASSERT_NE(handler, nullptr) << "the bridge has no " << calculation.name;
        EXPECT_EQ(handler->run, calculation.run) << calculation.name;
    }
    // Each declared name was found above; equal counts then leave no room for a handler that is
    // not declared.
    EXPECT_EQ(web::Handlers().size(), calc::AllCalculations.size());
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The bytes are a std::string because they may hold zeros.
struct BadRequest {
    const char* name;
    std::string bytes;
    web::RequestStatus status;
};

// GoogleTest finds this by the argument's namespace and prints the case's name instead of its raw
// bytes.
void PrintTo(const BadRequest& c, std::ostream* os) {
    *os << c.name;
}

class BadRequestTest : public ::testing::TestWithParam<BadRequest> {};

TEST_P(BadRequestTest, IsRefusedWithAnEmptyReply) {
    // A reply left from an earlier click must not pass for this one's.
    std::string reply = Records({"编辑框3", "stale"});
    EXPECT_EQ(GetParam().status, web::RunRequest(Bytes(GetParam().bytes), reply));
    EXPECT_TRUE(reply.empty());
}

// The handler's name has 21 bytes, 0x15, so CountCutShort is its count less one byte. The whole
// click is 25 + 14 + 7 = 46 bytes, and 45 lose the last digit. Requests made of whole records get
// as far as the lookup, which compares names exactly, with case and a trailing zero byte included.
INSTANTIATE_TEST_SUITE_P(
    Hostile, BadRequestTest,
    ::testing::Values(
        BadRequest{"Empty", "", web::Malformed},
        BadRequest{"CountCutShort", std::string("\x15\x00\x00", 3), web::Malformed},
        BadRequest{"NameBeyondTheEnd", Records({Recovery}).substr(0, 10), web::Malformed},
        BadRequest{"HugeCount", Records({Recovery}) + std::string("\xff\xff\xff\xff", 4) + "x",
                   web::Malformed},
        BadRequest{"ControlWithoutText", Records({Recovery, "编辑框1"}), web::Malformed},
        BadRequest{"TextCutShort", Records({Recovery, "编辑框1", "600"}).substr(0, 45) /* of 46 */,
                   web::Malformed},
        BadRequest{"UnknownHandler", Records({"CalculateNothing", "编辑框1", "600"}),
                   web::UnknownHandler},
        BadRequest{"HandlerNameWithNul", Records({Recovery + std::string(1, '\0')}),
                   web::UnknownHandler},
        BadRequest{"HandlerNameCase", Records({"calculaterecoverytime"}), web::UnknownHandler}),
    [](const ::testing::TestParamInfo<BadRequest>& test) { return test.param.name; });

// A record whose count reaches past the end, by one byte or by far, is no
// record: the reader stops there and gives nothing of it.
TEST(RecordReaderTest, StopsAtACountBeyondTheEnd) {
    // 14 + 7 = 21 bytes. The cuts leave 20, 15, 16 and 3: a text one byte short, then one and two
    // bytes of the second count, then part of the first count.
    const std::string whole = Records({"编辑框1", "600"});
    for (const std::string& cut : {whole.substr(0, whole.size() - 1), whole.substr(0, 15),
                                   whole.substr(0, 16), whole.substr(0, 3)}) {
        web::RecordReader reader(Bytes(cut));
        std::size_t read = 0;
        // Adds up the bytes of the records given, four for the count and the rest for the text.
        // The first three cuts give 14, the last 0.
        while (const std::optional<std::string_view> text = reader.next())
            read += 4 + text->size();
        EXPECT_LE(read, cut.size());
        EXPECT_LT(read, whole.size());
    }
    web::RecordReader reader(Bytes(whole));
    EXPECT_EQ(std::optional<std::string_view>("编辑框1"), reader.next());
    EXPECT_EQ(std::optional<std::string_view>("600"), reader.next());
    EXPECT_TRUE(reader.atEnd());
    // next gives nothing at a proper end as well as at a broken record, so a caller must ask atEnd
    // to tell them apart.
    EXPECT_EQ(std::nullopt, reader.next());
}

TEST(RequestTest, GivesEveryWriteInOrder) {
    std::string reply;
    ASSERT_EQ(
        web::Done,
        web::RunRequest(Bytes(Records({Recovery, "编辑框1", "600", "编辑框2", "100"})), reply));
    EXPECT_EQ((std::vector<std::string>{"编辑框10", "500", "编辑框11", "8", "编辑框3",
                                        "5.208333333333333"}),
              Decode(reply));
}

// In the second request 编辑框1 appears as 1 and then as 600; equal replies, byte for byte, show that
// the first text left no trace.
TEST(RequestTest, TheLaterTextOfAControlWins) {
    std::string once;
    std::string twice;
    ASSERT_EQ(web::Done, web::RunRequest(
                             Bytes(Records({Recovery, "编辑框1", "600", "编辑框2", "100"})), once));
    ASSERT_EQ(web::Done, web::RunRequest(Bytes(Records({Recovery, "编辑框1", "1", "编辑框2", "100",
                                                        "编辑框1", "600"})),
                                         twice));
    EXPECT_EQ(once, twice);
}

TEST(RequestTest, FieldsOutsideTheWindowAndOddTextsChangeNothing) {
    std::string plain;
    std::string odd;
    ASSERT_EQ(
        web::Done,
        web::RunRequest(Bytes(Records({Recovery, "编辑框1", "600", "编辑框2", "100"})), plain));
    // The length is given because a literal would otherwise end at its zero byte. Were a name cut
    // there, 编辑框1 with the zero would count as 编辑框1, and its later 7 would replace the 600.
    const std::string nul("\0", 1);
    ASSERT_EQ(web::Done,
              web::RunRequest(Bytes(Records({Recovery, "", "", "编辑框1", "600", "编辑框1" + nul,
                                             "7", "编辑框2", "100", "\xff\xfe", "\xc0\x80"})),
                              odd));
    EXPECT_EQ(plain, odd);
}

// The recovery tip's request: one record, the hours' text; the wait's four
// parts come back as decimal digits, which a JavaScript number reads exactly.
TEST(RecoveryWaitRequestTest, GivesTheWaitsPartsOrNoRecord) {
    // The parts are total seconds, hours, minutes and seconds: 18750 = 5 × 3600 + 12 × 60 + 30.
    // One hour more than 2501999792983 makes 9007199254742400 seconds, above 2^53, where a
    // JavaScript number is no longer exact, so no parts are given.
    const struct {
        std::string text;
        std::vector<std::string> parts;
    } cases[] = {
        {"5.208333333333333", {"18750", "5", "12", "30"}},
        {"2.722222222222222", {"9800", "2", "43", "20"}},
        {"2501999792983", {"9007199254738800", "2501999792983", "0", "0"}},
        {"2501999792984", {}},
        {"", {}},
        {"inf", {}},
        {"-4", {}},
        {std::string("5\0", 2), {}},
        {"\xff\xfe", {}},
    };
    for (const auto& [text, parts] : cases) {
        std::string reply = Records({"stale"});
        // A text that yields no wait is still a well-formed request: the status is Done and only
        // the reply is empty.
        EXPECT_EQ(web::Done, web::RunRecoveryWaitRequest(Bytes(Records({text})), reply)) << text;
        EXPECT_EQ(parts, Decode(reply)) << text;
    }
}

// Here the framing is at fault, not the text. The single record has 5 bytes; cut to 4 it still has
// its count but not its text, and a whole record followed by anything more is refused too.
TEST(RecoveryWaitRequestTest, RefusesAnythingButOneWholeRecord) {
    const std::string one = Records({"5"});
    for (const std::string& bytes :
         {std::string(), one.substr(0, 3), one.substr(0, one.size() - 1), one + one,
          one + std::string("\x01\x00\x00", 3), Records({"5", "6"}),
          std::string("\xff\xff\xff\xff", 4) + "5"}) {
        std::string reply = Records({"stale"});
        EXPECT_EQ(web::Malformed, web::RunRecoveryWaitRequest(Bytes(bytes), reply))
            << bytes.size() << " bytes";
        EXPECT_TRUE(reply.empty());
    }
}

} // namespace
