/*
 * Covers the writing of RTF documents, from the escaping of single runs to the saved file.
 * Paragraphs are added to a document, turned into bytes and either parsed back by a reader or
 * saved and compared byte for byte. Saving is checked for being all or nothing: after a failure
 * the earlier file is unchanged and no extra file lies in the folder. Paths are given in Windows
 * form, and the temporary root maps them to a real folder for the checks.
 */
#include "CorvaneError.h"
#include "FullDisk.h"
#include "QtGtestPrinters.h"
#include "RtfDocument.h"
#include "RtfReader.h"
#include "TempRoot.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

struct EscapeCase {
    const char* name;
    QString text;
    const char* rtf;
};

class RtfEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(RtfEscape, WritesTheRunAsRtf) {
    EXPECT_EQ(RtfDocument::escape(GetParam().text), QByteArray(GetParam().rtf));
}

// Braces and backslashes would end groups or start control words; every character outside
// printable ASCII becomes a Unicode escape with "?" for readers without Unicode.
INSTANTIATE_TEST_SUITE_P(
    Cases, RtfEscape,
    ::testing::Values(EscapeCase{"plain", "Son AB-21-5 BB C", "Son AB-21-5 BB C"},
                      EscapeCase{"blanks_kept", "      |--G/Son ", "      |--G/Son "},
                      EscapeCase{"braces", "{x}", "\\{x\\}"},
                      EscapeCase{"backslash", "c:\\Halvik", "c:\\\\Halvik"},
                      EscapeCase{"quote", "GB\"24", "GB\"24"},
                      EscapeCase{"latin", QStringLiteral("é"), "\\u233?"},
                      EscapeCase{"above_0x7fff", QString(QChar(0x9000)), "\\u-28672?"},
                      EscapeCase{"surrogates", QString::fromUtf8("\xF0\x9F\x90\xA6"), "\\u-10179?\\u-9178?"},
                      EscapeCase{"tab", "a\tb", "a\\tab b"},
                      EscapeCase{"control_dropped", QString("a") + QChar(7) + "b", "ab"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RtfDocumentTest, ReadsBackParagraphsWithTheirBoldness) {
    RtfDocument doc;
    doc.add("Descendants of: {GB\"24}-2020-1 BB C", true);
    doc.add(QString());
    // One added text with a line break inside comes back as two lines.
    doc.add(QStringLiteral("Notes with \\ and é\r\nsecond line"));
    // RTF swallows one blank after a control word, so this leading blank survives only if the bold
    // switch has its own delimiter.
    doc.add(" 12 leading blank", true);
    const auto read = readRtf(doc.toRtf());
    EXPECT_EQ(rtfLines(read), (QStringList{"**Descendants of: {GB\"24}-2020-1 BB C**", "",
                                          QStringLiteral("Notes with \\ and é"), "second line",
                                          "** 12 leading blank**"}));
    EXPECT_TRUE(doc.toRtf().startsWith("{\\rtf1"));
    EXPECT_TRUE(doc.toRtf().contains("Arial"));
}

TEST(RtfDocumentTest, SaveReplacesTheFileWhole) {
    TempRoot root;
    QDir().mkpath(root.host("C:\\Halvik\\Corvane"));
    const QString path = "C:\\Halvik\\Corvane\\descend.rtf";
    QFile old(root.host(path));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older, longer document that must not survive in part");
    old.close();
    RtfDocument doc;
    doc.add("one");
    doc.save(path);
    QFile f(root.host(path));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), doc.toRtf());
    // Hidden files are listed too, so a temporary file with a leading dot would be noticed.
    EXPECT_EQ(QDir(root.host("C:\\Halvik\\Corvane")).entryList(QDir::Files | QDir::Hidden), QStringList{"descend.rtf"});
}

// A disk that fills while the document is written: the reason is given, the earlier document
// stays whole, nothing is left beside it.
TEST(RtfDocumentTest, AFullDiskKeepsTheEarlierDocument) {
    TempRoot root;
    QDir().mkpath(root.host("C:\\Halvik\\Corvane"));
    const QString path = "C:\\Halvik\\Corvane\\cat1.rtf";
    RtfDocument earlier;
    earlier.add("the earlier catalogue");
    // Saved before any FullDisk exists, so this write has all the room it needs.
    earlier.save(path);
    RtfDocument doc;
    // Enough paragraphs that a stop after 100 bytes falls well inside the document.
    for (int i = 0; i < 2000; ++i)
        doc.add(QStringLiteral("Bird %1 of a long catalogue").arg(i), i % 10 == 0);
    // Room for nothing, for a small part, and for all but the last byte: the failure must be
    // noticed at the start, midway and at the very end.
    for (const std::int64_t left : {std::int64_t(0), std::int64_t(100), std::int64_t(doc.toRtf().size() - 1)}) {
        SCOPED_TRACE(left);
        // Lives for one pass, so each pass starts with its own amount of room.
        FullDisk full(left);
        try {
            doc.save(path);
            // FAIL returns from the test and throws nothing, so the handler below sees only errors
            // from save.
            FAIL() << "a full disk reported as saved";
        } catch (const CorvaneError& e) {
            EXPECT_EQ(e.message(), "Cannot create file \"" + path + "\". No space left on device.");
        }
        QFile f(root.host(path));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), earlier.toRtf());
        EXPECT_EQ(QDir(root.host("C:\\Halvik\\Corvane")).entryList(QDir::Files | QDir::Hidden), QStringList{"cat1.rtf"});
    }
}

TEST(RtfDocumentTest, UnwritableTargetFailsAndLeavesNothing) {
    TempRoot root;
    // A folder where the file should go cannot be replaced by a file, whoever runs the test.
    QDir().mkpath(root.host("C:\\Halvik\\Corvane\\descend.rtf"));
    RtfDocument doc;
    doc.add("x");
    try {
        doc.save("C:\\Halvik\\Corvane\\descend.rtf");
        FAIL() << "saved over a folder";
    } catch (const CorvaneError& e) {
        // Only the start is compared, because the reason that follows comes from the system.
        EXPECT_TRUE(e.message().startsWith("Cannot create file \"C:\\Halvik\\Corvane\\descend.rtf\"")) << e.message().toStdString();
    }
    // Lists files only: the folder named descend.rtf does not count, but a leftover temporary file
    // would.
    EXPECT_EQ(QDir(root.host("C:\\Halvik\\Corvane")).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

} // namespace
