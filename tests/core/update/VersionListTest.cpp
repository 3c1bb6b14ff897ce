// The published version list: its entries, its signatures and the closing entry.
#include "core/update/VersionList.h"
#include <gtest/gtest.h>

namespace {
// Flattens each entry to "name|version|signature in hex", so that whole lists compare in one go
// and a failure prints readable text. An entry without a signature ends in "|".
QStringList describe(const QList<VersionEntry>& entries) {
    QStringList out;
    for (const VersionEntry& e : entries)
        out << e.fileName + u'|' + e.version + u'|' + QString::fromLatin1(e.signature.toHex());
    return out;
}
}

// The last entry is dropped whatever it holds: "innboard=1.0.0" alone gives nothing, and the same
// text followed by ",end" gives one entry.
TEST(VersionList, EveryEntryButTheLastIsOffered) {
    // 64 times "ab" makes 128 hex digits, the 64 bytes of a full signature.
    const QString sig = QStringLiteral("ab").repeated(64);
    const struct { const char* reply; QStringList entries; } cases[] = {
        {"", {}},
        {"innboard=1.0.0", {}}, // a single entry is the closing one
        {"innboard=1.0.0,end", {QStringLiteral("innboard|1.0.0|")}},
        {" innboard = 1.0.0 ,\r\ninnboard-backup=2.1,published=x\r\n",
         {QStringLiteral("innboard|1.0.0|"), QStringLiteral("innboard-backup|2.1|")}},
        {"noequals,end", {QStringLiteral("noequals||")}},
        {"../x=1,end", {QStringLiteral("../x|1|")}}, // kept as it stands: refused with its reason later
        {"innboard=1.0;ed25519=abc,end", {QStringLiteral("innboard|1.0|")}}, // an unreadable signature is none
        {"innboard=1.0;ed25519=zz,end", {QStringLiteral("innboard|1.0|")}},
    };
    for (const auto& c : cases) EXPECT_EQ(describe(parseVersionList(c.reply)), c.entries) << c.reply;

    const QByteArray signedReply = "innboard=1.0;ed25519=" + sig.toLatin1() + ",end";
    EXPECT_EQ(describe(parseVersionList(signedReply)), QStringList{QStringLiteral("innboard|1.0|") + sig});
}

TEST(VersionList, WhatThePublisherWritesReadsBack) {
    const QList<VersionEntry> entries = {{QStringLiteral("innboard"), QStringLiteral("1.2.3"), QByteArray(64, '\x5a')},
                                         {QStringLiteral("innboard-report"), QStringLiteral("7"), QByteArray(64, '\0')}};
    // The closing text must come last, since the parser drops the last entry: without it the
    // innboard-report entry would be lost on reading back.
    const QByteArray text = formatVersionList(entries, QStringLiteral("published=2026-12-14T12:00:00Z"));
    EXPECT_TRUE(text.endsWith(",published=2026-12-14T12:00:00Z"));
    EXPECT_EQ(describe(parseVersionList(text)), describe(entries));
}
