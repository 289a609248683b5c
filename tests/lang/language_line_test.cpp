/*
 * Checks the pieces below applyLanguageFile. parseComponentNumber turns the left side of a line
 * into an int or -1, parseLanguageLine sorts a raw line into Skip, Malformed or Entry, and the
 * component table maps slot indexes to a window, control name and control kind. resolveComponent
 * joins them: it turns an entry number into the effect to apply and the slot or text index it
 * applies to. It refuses numbers whose slot does not hold the control type that effect needs.
 */
#include <gtest/gtest.h>

#include "lang/component_table.h"
#include "lang/language_line.h"

namespace tv {
namespace {

// The sign comes before any prefix, and $ or 0x/0X switch to hexadecimal, so $204 is 2*256 + 4 =
// 516 and -$10 is -16. Leading zeros stay decimal.
TEST(ComponentNumber, DecimalAndHexadecimalWithOptionalSign) {
    EXPECT_EQ(parseComponentNumber("0"), 0);
    EXPECT_EQ(parseComponentNumber("516"), 516);
    EXPECT_EQ(parseComponentNumber("+786"), 786);
    EXPECT_EQ(parseComponentNumber("-1"), -1);
    EXPECT_EQ(parseComponentNumber("-0"), 0);
    EXPECT_EQ(parseComponentNumber("007"), 7);
    EXPECT_EQ(parseComponentNumber("$204"), 516);
    EXPECT_EQ(parseComponentNumber("0x1fF"), 511);
    EXPECT_EQ(parseComponentNumber("0X10"), 16);
    EXPECT_EQ(parseComponentNumber("-$10"), -16);
    EXPECT_EQ(parseComponentNumber("2147483647"), 2147483647);
    // The full signed 32-bit range is accepted, the most negative value included.
    EXPECT_EQ(parseComponentNumber("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(parseComponentNumber("$7FFFFFFF"), 2147483647);
}

TEST(ComponentNumber, AnythingElseIsNotAnInteger) {
    // Every result here is -1, the same value a valid "-1" gives, so callers cannot tell the two
    // apart. Blanks, a sign after the prefix, other bases, fractions and non-ASCII digits are all
    // refused.
    for (const char* text :
         {"",    "+",   "-",   "$",   "0x",   "x10", "12 ", " 12", "1 2", "12a",
          "1.0", "1e3", "$-5", "$ 5", "0x-5", "--1", "+-1", "0b1", "٣",   "１２"}) {
        EXPECT_EQ(parseComponentNumber(text), -1) << '"' << text << '"';
    }
    // Too large for 32 bits, however many digits: never wraps round into range.
    EXPECT_EQ(parseComponentNumber("2147483648"), -1);
    EXPECT_EQ(parseComponentNumber("-2147483649"), -1);
    EXPECT_EQ(parseComponentNumber("$80000000"), -1);
    EXPECT_EQ(parseComponentNumber("4294967812"), -1);  // 2^32 + 516
    EXPECT_EQ(parseComponentNumber("99999999999999999999999999999999999999"), -1);
    EXPECT_EQ(parseComponentNumber("0x100000000000000204"), -1);
    // An embedded NUL byte does not end the number early.
    EXPECT_EQ(parseComponentNumber(std::string_view("12\0", 3)), -1);
}

TEST(LanguageLine, SplitsAtTheFirstEqualsSign) {
    LanguageLine line = parseLanguageLine("0=a=b");
    EXPECT_EQ(line.kind, LanguageLine::Kind::Entry);
    EXPECT_EQ(line.number, 0);
    EXPECT_EQ(line.text, "a=b");

    line = parseLanguageLine("12=");
    EXPECT_EQ(line.kind, LanguageLine::Kind::Entry);
    EXPECT_EQ(line.text, "");

    line = parseLanguageLine("516=  Language:");  // blanks after "=" belong to the text
    EXPECT_EQ(line.number, 516);
    EXPECT_EQ(line.text, "  Language:");
}

TEST(LanguageLine, CommentsSkippedMalformedLinesReported) {
    // An empty line is skipped, and so is any line starting with ;, even one that looks like an
    // entry.
    EXPECT_EQ(parseLanguageLine("").kind, LanguageLine::Kind::Skip);
    EXPECT_EQ(parseLanguageLine(";12=x").kind, LanguageLine::Kind::Skip);
    // A blank before the equals sign, a letter, a negative number or a 32-bit overflow makes the
    // line Malformed.
    for (const char* text : {"12 Untitled", "=abc", "-1=abc", "12 =x", "x=1", "99999999999=x"}) {
        EXPECT_EQ(parseLanguageLine(text).kind, LanguageLine::Kind::Malformed) << text;
    }
    // A large number is well-formed here; the component table refuses it.
    EXPECT_EQ(parseLanguageLine("3328=abc").kind, LanguageLine::Kind::Entry);
}

TEST(ComponentTable, SlotsOfEachWindow) {
    struct Expected {
        int slot;
        FormId form;
        const char* name;
        ControlKind kind;
    };
    // Sample slots across the seven windows. A name such as g_alap recurs in several windows, each
    // in its own slot.
    const Expected expected[] = {
        {0, FormId::Fomenu, "g_uj", ControlKind::SpeedButton},
        {4, FormId::Fomenu, "l_lang", ControlKind::Label},
        {5, FormId::Fomenu, "list_lang", ControlKind::DropDownList},
        {18, FormId::Fomenu, "list_tip", ControlKind::DropDownList},
        {21, FormId::Fomenu, "szog", ControlKind::SpinEdit},
        {22, FormId::Fomenu, "g_mozg", ControlKind::SpeedButton},
        {23, FormId::Mozg, "form_mozg", ControlKind::Window},
        {27, FormId::Mozg, "tb_z", ControlKind::TrackBar},
        {28, FormId::Fomenu, "g_zoom", ControlKind::SpeedButton},
        {31, FormId::Zoom, "tb_zoom", ControlKind::TrackBar},
        {32, FormId::Nevjegy, "form_nevjegy", ControlKind::Window},
        {39, FormId::Nevjegy, "l_honlap", ControlKind::Label},
        {40, FormId::Zoom, "g_alap", ControlKind::SpeedButton},
        {41, FormId::Mozg, "g_alap", ControlKind::SpeedButton},
        {42, FormId::Fomenu, "g_forg", ControlKind::SpeedButton},
        {49, FormId::Forg, "g_fzm", ControlKind::SpeedButton},
        {55, FormId::Forg, "g_alap", ControlKind::SpeedButton},
        {56, FormId::Fomenu, "g_anyag", ControlKind::SpeedButton},
        {67, FormId::Anyag, "tb_mshininess", ControlKind::TrackBar},
        {68, FormId::Anyag, "g_alap", ControlKind::SpeedButton},
        {69, FormId::Fomenu, "g_feny", ControlKind::SpeedButton},
        {70, FormId::Feny, "form_feny", ControlKind::Window},
        {76, FormId::Feny, "rb_3", ControlKind::RadioButton},
        {79, FormId::Feny, "cb_irany", ControlKind::CheckBox},
        {87, FormId::Feny, "rb_poz", ControlKind::RadioButton},
        {91, FormId::Feny, "cb_spot", ControlKind::CheckBox},
        {97, FormId::Feny, "tb_pz", ControlKind::TrackBar},
        {98, FormId::Feny, "g_alap", ControlKind::SpeedButton},
        {99, FormId::Fomenu, "g_alap", ControlKind::SpeedButton},
        {101, FormId::Fomenu, "g_norm", ControlKind::SpeedButton},
        {104, FormId::Pontok, "form_pontok", ControlKind::Window},
        {108, FormId::Pontok, "g_beilleszt", ControlKind::SpeedButton},
    };
    for (const Expected& e : expected) {
        const ComponentSlot& slot = componentSlot(e.slot);
        EXPECT_EQ(slot.form, e.form) << e.slot;
        EXPECT_STREQ(slot.name, e.name) << e.slot;
        EXPECT_EQ(slot.kind, e.kind) << e.slot;
    }
    int window_count = 0;
    // Filled slots form one run from 0, each with a real kind, and every slot from
    // kFilledSlotCount on is None.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        EXPECT_EQ(componentSlot(slot).kind == ControlKind::None, slot >= kFilledSlotCount) << slot;
        window_count += componentSlot(slot).kind == ControlKind::Window;
    }
    EXPECT_EQ(window_count, 7);  // every window but the main window
    // Indexes outside the table return a None slot instead of failing.
    EXPECT_EQ(componentSlot(-1).kind, ControlKind::None);
    EXPECT_EQ(componentSlot(256).kind, ControlKind::None);
    EXPECT_STREQ(formClassName(componentSlot(70).form), "Tform_feny");
}

TEST(ComponentTable, ResolvesKindAndSlotWithTypeCheck) {
    // resolveComponent splits a number into number / 256, which picks the effect and the control
    // type it needs, and number % 256, the slot. Numbers below 256 are texts and keep the whole
    // number as their index.
    const auto expectRef = [](int number, TextEffect effect, int index) {
        const std::optional<ComponentRef> ref = resolveComponent(number);
        ASSERT_TRUE(ref) << number;
        EXPECT_EQ(ref->effect, effect) << number;
        EXPECT_EQ(ref->index, index) << number;
    };
    expectRef(0, TextEffect::SetText, 0);
    expectRef(255, TextEffect::SetText, 255);
    expectRef(100, TextEffect::SetText, 100);    // text 100, not slot 100
    expectRef(256, TextEffect::SetHint, 0);      // g_uj
    expectRef(516, TextEffect::SetCaption, 4);   // l_lang
    expectRef(786, TextEffect::AppendItem, 18);  // list_tip
    expectRef(773, TextEffect::AppendItem, 5);   // list_lang
    expectRef(1042, TextEffect::SetHint, 18);
    expectRef(1301, TextEffect::SetHint, 21);     // szog
    expectRef(1567, TextEffect::SetHint, 31);     // tb_zoom
    expectRef(1862, TextEffect::SetCaption, 70);  // form_feny
    expectRef(2067, TextEffect::SetCaption, 19);  // g_hatter's letter
    expectRef(2378, TextEffect::SetCaption, 74);  // rb_1
    expectRef(2634, TextEffect::SetHint, 74);
    expectRef(2893, TextEffect::SetCaption, 77);  // cb_be
    expectRef(3163, TextEffect::SetHint, 91);     // cb_spot

    // Beyond the last kind, empty slots, and a control of the wrong type.
    for (const int number : {-1, 3328, 3327, 365, 511, 2052, 260, 1024, 1793, 2048 + 74, 2816 + 74,
                             1280 + 18, 768 + 0, 1536 + 4, 2560 + 77}) {
        EXPECT_FALSE(resolveComponent(number)) << number;
    }
}

}  // namespace
}  // namespace tv
