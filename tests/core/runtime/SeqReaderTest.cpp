// SPDX-License-Identifier: GPL-3.0-or-later
// The sequential reading statements over bytes: Line Input, Input # fields and numbers, EOF, the
// end of the data, the line limit, and a source's own failures.
#include "core/runtime/ByteSource.h"
#include "core/runtime/RuntimeError.h"
#include "core/runtime/SeqReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace {

// The run-time error number that f raises, or 0 when it raises none.
template <typename F>
int ErrorOf(F&& f)
{
    try {
        f();
    } catch (const rt::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

// Bytes in memory handed out at most `step` at a time, as a slow device or a pipe would, so
// that every boundary between two reads falls somewhere inside the statements' data.
class TrickleSource : public rt::ByteSource {
public:
    TrickleSource(std::string_view bytes, size_t step) : rest_(bytes), step_(step) {}
    size_t Read(char* buffer, size_t size) override
    {
        const size_t n = std::min({size, step_, rest_.size()});
        std::copy_n(rest_.data(), n, buffer);
        rest_.remove_prefix(n);
        return n;
    }

private:
    std::string_view rest_;
    size_t step_;
};

// The reads of every test: all bytes at once, and a few bytes at a time.
constexpr size_t kSteps[] = {rt::SeqReader::kChunkBytes, 1, 2, 3};

std::vector<std::u16string> AllLines(std::string_view bytes, size_t step = rt::SeqReader::kChunkBytes)
{
    TrickleSource source(bytes, step);
    rt::SeqReader reader(source);
    std::vector<std::u16string> lines;
    while (!reader.Eof())
        lines.push_back(reader.LineInput());
    EXPECT_EQ(ErrorOf([&] { reader.LineInput(); }), rt::ErrInputPastEnd);
    return lines;
}

std::u16string Latin1(std::string_view bytes)
{
    return std::u16string(bytes.begin(), bytes.end());
}

struct LineCase {
    std::string bytes;
    std::vector<std::u16string> lines;
};

TEST(SeqReader, LineInputAcceptsEveryLineEnd)
{
    const LineCase cases[] = {
        {"a\r\nb\r\n", {u"a", u"b"}},
        {"a\r\nb", {u"a", u"b"}}, // no line end after the last line
        {"a\nb\n", {u"a", u"b"}},
        {"a\rb\r", {u"a", u"b"}},
        {"a\r\n\r\nb", {u"a", u"", u"b"}},
        {"a\r\r\nb", {u"a", u"", u"b"}},
        {"a\n\rb", {u"a", u"", u"b"}},
        {"\r\n", {u""}},
        {"", {}},
        {"@A-B,\"C\" D\r\n", {u"@A-B,\"C\" D"}}, // a whole line, commas and quotes included
    };
    for (const size_t step : kSteps)
        for (const auto& c : cases)
            EXPECT_EQ(AllLines(c.bytes, step), c.lines) << c.bytes << " read " << step << " at a time";
}

TEST(SeqReader, LineInputReadsAcrossTheReadAheadBuffer)
{
    // The CR LF of the first line straddles the 64 KiB read-ahead boundary.
    const std::string first(65535, 'x');
    EXPECT_EQ(AllLines(first + "\r\ny"), (std::vector<std::u16string>{Latin1(first), u"y"}));
    std::string many;
    std::vector<std::u16string> expected;
    for (int i = 0; i < 30000; ++i) {
        many += std::to_string(i) + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
        expected.push_back(Latin1(std::to_string(i)));
    }
    EXPECT_EQ(AllLines(many), expected);
}

TEST(SeqReader, ReadsCp932Lines)
{
    const std::string bytes = "\x8e\x4f\x8a\x70\x8c\x60\r\n"
                              "\xca\xde\xb2\xc4\r\n"
                              "C:\\x.usd\r\n"
                              "a?b\r\n"
                              "\r\n";
    for (const size_t step : kSteps)
        EXPECT_EQ(AllLines(bytes, step), (std::vector<std::u16string>{u"三角形", u"ﾊﾞｲﾄ", u"C:\\x.usd", u"a?b", u""}));
}

TEST(SeqReader, InvalidBytesReadAsReplacementCharacters)
{
    EXPECT_EQ(AllLines("\x41\x80\x81"), std::vector<std::u16string>{u"A\uFFFD\uFFFD"});
}

// One Input # read: a text field, or the text of a numeric field (what Val then reads).
struct Text {
    const char16_t* value;
};
struct NumberText {
    const char16_t* value;
};
using Field = std::variant<Text, NumberText>;

struct FieldCase {
    std::string bytes;
    std::vector<Field> fields;
};

TEST(SeqReader, InputReadsFields)
{
    const FieldCase cases[] = {
        {"\x8e\x4f\x8a\x70\x8c\x60" ",sankaku\r\n" "\x8e\x6c\x8a\x70\x8c\x60" ",shikaku\r\n", // CP932
         {Text{u"三角形"}, Text{u"sankaku"}, Text{u"四角形"}, Text{u"shikaku"}}},
        {"\"a, b\",c", {Text{u"a, b"}, Text{u"c"}}},
        {"\"q\" junk,next", {Text{u"q"}, Text{u"next"}}},
        {"\"unterminated, to the end", {Text{u"unterminated, to the end"}}},
        {"  title  ,  base  \r\n", {Text{u"title"}, Text{u"base"}}},
        {"a,,b", {Text{u"a"}, Text{u""}, Text{u"b"}}},
        {"a\nb\rc", {Text{u"a"}, Text{u"b"}, Text{u"c"}}},
        {"a b\tc", {Text{u"a b\tc"}}}, // blanks inside a text field are kept
        {" 0, 0, 0\r\n", {NumberText{u"0"}, NumberText{u"0"}, NumberText{u"0"}}},
        {" .8,-1, 0\r\n", {NumberText{u".8"}, NumberText{u"-1"}, NumberText{u"0"}}},
        {"-.25, 1.5, 2", {NumberText{u"-.25"}, NumberText{u"1.5"}, NumberText{u"2"}}},
        {"1 2   3\r\n", {NumberText{u"1"}, NumberText{u"2"}, NumberText{u"3"}}},
        {"1 , 2\t,3 \r\n", {NumberText{u"1"}, NumberText{u"2"}, NumberText{u"3"}}},
        {"1,,3", {NumberText{u"1"}, NumberText{u""}, NumberText{u"3"}}},
        {"-3e2x,5", {NumberText{u"-3e2x"}, NumberText{u"5"}}},
        {"\"12\",abc", {NumberText{u"12"}, NumberText{u"abc"}}},
        {"\"1 2\" 3,4", {NumberText{u"1 2"}, NumberText{u"4"}}}, // a quoted number keeps its blanks
        {"1\r\n\r\n2", {NumberText{u"1"}, NumberText{u""}, NumberText{u"2"}}},
        {"7,word\r\n", {NumberText{u"7"}, Text{u"word"}}},
    };
    for (const size_t step : kSteps) {
        for (const auto& c : cases) {
            TrickleSource source(c.bytes, step);
            rt::SeqReader reader(source);
            for (const Field& f : c.fields) {
                if (const auto* t = std::get_if<Text>(&f))
                    EXPECT_EQ(reader.InputString(), t->value) << c.bytes << " read " << step << " at a time";
                else
                    EXPECT_EQ(reader.InputNumberText(), std::get<NumberText>(f).value)
                        << c.bytes << " read " << step << " at a time";
            }
            EXPECT_TRUE(reader.Eof()) << c.bytes;
        }
    }
}

TEST(SeqReader, ReadsTheWorkedTriangleFigure)
{
    const std::string bytes = "@A-B-C-A\r\nA\r\n 0, 0, 0\r\nB\r\n 4, 0, 0\r\nC\r\n 0, 3, 0\r\n";
    EXPECT_EQ(bytes.size(), 49u);
    rt::MemorySource source(bytes);
    rt::SeqReader in(source);
    EXPECT_EQ(in.LineInput(), u"@A-B-C-A");
    std::vector<std::u16string> labels;
    std::vector<std::u16string> coords;
    while (!in.Eof()) {
        labels.push_back(in.LineInput());
        for (int i = 0; i < 3; ++i)
            coords.push_back(in.InputNumberText());
    }
    EXPECT_EQ(labels, (std::vector<std::u16string>{u"A", u"B", u"C"}));
    EXPECT_EQ(coords, (std::vector<std::u16string>{u"0", u"0", u"0", u"4", u"0", u"0", u"0", u"3", u"0"}));
}

// The worked triangle's coordinates as the figure reader takes them: singles.
TEST(SeqReader, InputSingleReadsTheWorkedTriangle)
{
    const std::string bytes = "@A-B-C-A\r\nA\r\n 0, 0, 0\r\nB\r\n 4, 0, 0\r\nC\r\n 0, 3, 0\r\n";
    rt::MemorySource source(bytes);
    rt::SeqReader in(source);
    EXPECT_EQ(in.LineInput(), u"@A-B-C-A");
    std::vector<float> coords;
    while (!in.Eof()) {
        in.LineInput();
        for (int i = 0; i < 3; ++i)
            coords.push_back(in.InputSingle());
    }
    EXPECT_EQ(coords, (std::vector<float>{0, 0, 0, 4, 0, 0, 0, 3, 0}));
}

struct NumberCase {
    std::string bytes;
    std::vector<double> values;
};

// Input # of a number is Val of the field the reader gives.
TEST(SeqReader, InputNumberReadsEachFieldAsVal)
{
    const NumberCase cases[] = {
        {" 0, 0, 0\r\n", {0, 0, 0}},
        {" .8,-1, 0\r\n", {0.8, -1, 0}},
        {"-.25, 1.5, 2", {-0.25, 1.5, 2}},
        {"1 2   3\r\n", {1, 2, 3}},
        {"1 , 2\t,3 \r\n", {1, 2, 3}},
        {"1,,3", {1, 0, 3}},
        {"-3e2x,5", {-300, 5}},
        {"\"12\",abc", {12, 0}},
        {"1\r\n\r\n2", {1, 0, 2}},
        {"1\r\n \t\r\n2", {1, 0, 2}}, // a blank line before more data is an empty field
    };
    for (const size_t step : kSteps) {
        for (const auto& c : cases) {
            TrickleSource source(c.bytes, step);
            rt::SeqReader reader(source);
            for (const double value : c.values)
                EXPECT_EQ(reader.InputNumber(), value) << c.bytes << " read " << step << " at a time";
            EXPECT_TRUE(reader.Eof()) << c.bytes;
            EXPECT_EQ(ErrorOf([&] { reader.InputNumber(); }), rt::ErrInputPastEnd) << c.bytes;
            EXPECT_EQ(ErrorOf([&] { reader.InputSingle(); }), rt::ErrInputPastEnd) << c.bytes;
        }
    }
    rt::MemorySource source("7,word\r\n");
    rt::SeqReader reader(source);
    EXPECT_EQ(reader.InputNumber(), 7.0);
    EXPECT_EQ(reader.InputString(), u"word");
    EXPECT_TRUE(reader.Eof());
}

// Beyond the single range (6) and beyond the double range (Val's own 6); the reader goes on
// after the field.
TEST(SeqReader, InputSingleOverflowsBeyondTheSingleRange)
{
    rt::MemorySource source("1E39,1E400,2");
    rt::SeqReader reader(source);
    EXPECT_EQ(ErrorOf([&] { reader.InputSingle(); }), rt::ErrOverflow);
    EXPECT_EQ(ErrorOf([&] { reader.InputSingle(); }), rt::ErrOverflow);
    EXPECT_EQ(reader.InputSingle(), 2.0f);
}

struct PastEndCase {
    std::string bytes;
    const char* reads; // L: Line Input, N: an Input # number; the last read fails
};

TEST(SeqReader, ReadingPastTheEndRaises62)
{
    const PastEndCase cases[] = {
        {"", "N"},
        {"", "L"},
        {"1,2", "NNN"},
        {"1,2,", "NNN"},
        {"A\r\n", "LN"}, // a label line without its coordinates line
        {"@A\r\nA\r\n 1, 2, 3\r\n\r\n", "LLNNNLN"}, // an empty line after the last coordinates
        {"x\r\n", "LL"},
    };
    for (const auto& c : cases) {
        rt::MemorySource source(c.bytes);
        rt::SeqReader reader(source);
        const std::string reads = c.reads;
        for (std::size_t i = 0; i + 1 < reads.size(); ++i)
            reads[i] == 'L' ? (void)reader.LineInput() : (void)reader.InputNumberText();
        EXPECT_TRUE(reader.Eof()) << c.bytes;
        EXPECT_EQ(ErrorOf([&] { reads.back() == 'L' ? (void)reader.LineInput() : (void)reader.InputNumberText(); }),
                  rt::ErrInputPastEnd)
            << c.bytes;
        EXPECT_EQ(ErrorOf([&] { reader.InputString(); }), rt::ErrInputPastEnd) << c.bytes;
    }
}

// Regression: blanks or a tab after the last comma were read as one more field of 0, so a
// figure file cut after y and ending in blanks loaded with z = 0.
TEST(SeqReader, OnlyBlanksLeftBeforeTheEndRaises62)
{
    for (const char* bytes : {"1,2, ", "1,2,\t", "1,2, \t  \t", "   "}) {
        rt::MemorySource source(bytes);
        rt::SeqReader reader(source);
        if (bytes[0] == '1') {
            EXPECT_EQ(reader.InputNumberText(), u"1") << bytes;
            EXPECT_EQ(reader.InputNumberText(), u"2") << bytes;
        }
        EXPECT_EQ(ErrorOf([&] { reader.InputNumberText(); }), rt::ErrInputPastEnd) << bytes;
        EXPECT_EQ(ErrorOf([&] { reader.InputString(); }), rt::ErrInputPastEnd) << bytes;
    }
    // A blank line before more data is still an empty field.
    rt::MemorySource source("1\r\n \t\r\n2");
    rt::SeqReader reader(source);
    EXPECT_EQ(reader.InputNumberText(), u"1");
    EXPECT_EQ(reader.InputNumberText(), u"");
    EXPECT_EQ(reader.InputNumberText(), u"2");
    EXPECT_TRUE(reader.Eof());
}

TEST(SeqReader, ALineOverTheLimitRaisesDeviceIo)
{
    const size_t limit = rt::SeqReader::kMaxLineBytes;
    EXPECT_EQ(limit, 1u << 20);
    const std::string atLimit(limit, 'a');
    {
        const std::string bytes = atLimit + "\r\n" + atLimit + "a\r\nnext\r\n";
        rt::MemorySource source(bytes);
        rt::SeqReader reader(source);
        EXPECT_EQ(reader.LineInput().size(), limit);
        EXPECT_EQ(ErrorOf([&] { reader.LineInput(); }), rt::ErrDeviceIo);
    }
    for (const std::string& bytes : {atLimit + "a,b", "\"" + atLimit + "a\""}) {
        rt::MemorySource source(bytes);
        rt::SeqReader reader(source);
        EXPECT_EQ(ErrorOf([&] { reader.InputString(); }), rt::ErrDeviceIo) << bytes.substr(0, 2);
    }
    // A field of exactly the limit is read.
    const std::string field = atLimit + ",b";
    rt::MemorySource source(field);
    rt::SeqReader reader(source);
    EXPECT_EQ(reader.InputString().size(), limit);
    EXPECT_EQ(reader.InputString(), u"b");
}

// A source that hands out its bytes and then fails once with the given number.
class FailingSource : public rt::ByteSource {
public:
    FailingSource(std::string_view bytes, int number) : rest_(bytes), number_(number) {}
    size_t Read(char* buffer, size_t size) override
    {
        if (rest_.empty() && !failed_) {
            failed_ = true;
            throw rt::RuntimeError(number_);
        }
        const size_t n = std::min(size, rest_.size());
        std::copy_n(rest_.data(), n, buffer);
        rest_.remove_prefix(n);
        return n;
    }

private:
    std::string_view rest_;
    int number_;
    bool failed_ = false;
};

TEST(SeqReader, ASourceFailureRaisesTheSourceNumber)
{
    for (const int number : {int(rt::ErrDeviceIo), int(rt::ErrDiskNotReady)}) {
        {
            FailingSource source("", number);
            rt::SeqReader reader(source);
            EXPECT_EQ(ErrorOf([&] { reader.Eof(); }), number);
        }
        {
            // The line so far is lost with the failure: no statement returns half a line.
            FailingSource source("first\r\nsecond without its end", number);
            rt::SeqReader reader(source);
            EXPECT_EQ(reader.LineInput(), u"first");
            EXPECT_EQ(ErrorOf([&] { reader.LineInput(); }), number);
        }
        {
            FailingSource source("a", number);
            rt::SeqReader reader(source);
            EXPECT_EQ(ErrorOf([&] { reader.InputString(); }), number); // looking for the field's end
        }
    }
}

} // namespace
