// The one rule for typed text: CP949 characters only, within the column's
// bytes as SqlText stores the text (single quotes dropped).
#include "core/base/StoredText.h"
#include <gtest/gtest.h>

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }
}

TEST(StoredText, CountsStoredBytesAndNamesEachCharacterCp949Lacks) {
    const struct {
        const char* text;
        int bytes;
        QStringList unstorable;
    } cases[] = {
        {"", 0, {}},
        {"101호 창가", 10, {}},
        {"O'Neil", 5, {}},          // the quote is not stored
        {"똠방 ㈜ ¤", 10, {}},     // extended Hangul and signs CP949 has
        {"좋은방😀", 8, {u("😀")}}, // the emoji counts as the "??" it would become
        {"𠀀a😀𠀀", 7, {u("𠀀"), u("😀")}}, // each once, in the order typed
        {"café ♥ ✓", 9, {u("é"), u("✓")}},
    };
    for (const auto& c : cases) {
        const StoredTextCheck r = checkStoredText(u(c.text));
        EXPECT_EQ(r.bytes, c.bytes) << c.text;
        EXPECT_EQ(r.unstorable, c.unstorable) << c.text;
    }
}

TEST(StoredText, FitsOnlyWithoutStrangersAndWithinTheLimit) {
    EXPECT_TRUE(checkStoredText(QString(100, u'가')).fits(200));
    EXPECT_FALSE(checkStoredText(QString(100, u'가') + u'a').fits(200));
    EXPECT_TRUE(checkStoredText(QString(200, u'a') + u("''")).fits(200)); // as stored
    EXPECT_FALSE(checkStoredText(u("a😀")).fits(200));
    EXPECT_FALSE(checkStoredText(u("a😀")).fits(0)); // no byte limit, still no strangers
    EXPECT_TRUE(checkStoredText(QString(5000, u'a')).fits(0));
}

TEST(StoredText, TheRefusalNamesFieldLimitAndCharacters) {
    EXPECT_EQ(storedTextRefusal(u("메모"), QString(100, u'가'), 200), QString());
    const QString strangers = storedTextRefusal(u("메모"), u("좋은방😀𠀀"), 200);
    EXPECT_TRUE(strangers.contains(u("「메모」에 저장할 수 없는 문자가 있습니다: 😀(U+1F600) 𠀀(U+20000)"))) << qPrintable(strangers);
    EXPECT_TRUE(strangers.contains(u("200바이트(한글 100자)"))) << qPrintable(strangers);
    EXPECT_FALSE(strangers.contains(u("입력한 글은")));
    const QString tooLong = storedTextRefusal(u("업소이름"), QString(31, u'가'), 60);
    EXPECT_EQ(tooLong, u("「업소이름」은(는) 60바이트(한글 30자)까지 저장할 수 있습니다. 입력한 글은 62바이트입니다."));
    const QString noLimit = storedTextRefusal(u("새비밀번호"), u("암호😀"), 0);
    EXPECT_EQ(noLimit, u("「새비밀번호」에 저장할 수 없는 문자가 있습니다: 😀(U+1F600)"));
}
