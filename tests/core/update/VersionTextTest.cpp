// What the update accepts as a file name and as a newer version.
#include "core/update/VersionText.h"
#include <gtest/gtest.h>

TEST(UpdateNames, OnlyPlainFileNamesOfTheProgramDirectory) {
    const struct { const char* name; bool plain; } cases[] = {
        {"innboard", true},        {"innboard-backup", true}, {"libfoo.so.1", true}, {"객실.wav", true},
        {"", false},               {".", false},              {"..", false},         {"../innboard", false},
        {"..\\innboard", false},   {"sub/innboard", false},   {"/usr/bin/x", false}, {"a..b", false},
        {"innboard\n", false},     {" innboard", false},      {"in\tboard", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isPlainFileName(QString::fromUtf8(c.name)), c.plain) << c.name;
    EXPECT_FALSE(isPlainFileName(QStringLiteral("innboard") + QChar(0) + QStringLiteral("x")));
    EXPECT_FALSE(isPlainFileName(QString(256, u'a')));
}

TEST(UpdateVersions, AnOfferReplacesOnlyWhatItIsNewerThan) {
    const struct { const char* installed; const char* offered; bool replaces; } cases[] = {
        {"1.0.0", "1.0.0", false},   // the same version is not fetched again
        {"1.0.0", "1.0.1", true},    {"1.9.0", "1.10.0", true}, // numbers, not letters
        {"1.0.1", "1.0.0", false},   // an older signed release served again
        {"1.0", "1.0.0", false},     {"1.0.0", "1.0", false}, // missing parts count as 0
        {"", "1.0.0", true},         // a file without a version
        {"2024a", "2024b", true},    {"2024b", "2024a", true}, // texts: any difference replaces
        {"beta", "beta", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isNewerOffer(QString::fromUtf8(c.installed), QString::fromUtf8(c.offered)), c.replaces)
            << c.installed << " -> " << c.offered;
}

TEST(UpdateVersions, ListableVersionTexts) {
    const struct { const char* version; bool ok; } cases[] = {
        {"1.2.3", true}, {"2024-12-14 build 7", true}, {"", false}, {"1,2", false}, {"1;ed25519=00", false},
        {"1.0\n", false}, {" 1.0", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isListableVersion(QString::fromUtf8(c.version)), c.ok) << c.version;
}
