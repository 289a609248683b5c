/*
 * Reads a language file line by line, trims and parses each line, and sends it one of three ways.
 * Skipped lines are ignored. Malformed lines and numbers with no component become warnings through
 * one WarningLimit. The remaining lines go to ControlTexts. Text-table entries are written into
 * `texts` during the loop, while captions, hints and list items wait in ControlTexts until one
 * hand-over after the last line. The limit is finished only after the loop, so its closing count
 * is worded with the texts the whole file left.
 */
#include "lang/language_file.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "lang/component_table.h"
#include "lang/format_text.h"
#include "lang/language_line.h"
#include "lang/text_lines.h"

namespace tv {

namespace {

// Builds the start shared by every line warning; it reads `texts` when called, so a text 0
// replaced earlier in the same file already shows here.
std::string lineWarning(const TextTable& texts, std::string_view file_name, int row,
                        std::string_view line) {
    std::string text = rowErrorHead(texts, file_name, row);
    text.push_back(kWarningLineBreak);
    text.append(shownLine(line));
    return text;
}

// What the file gives the controls, gathered while it is read and handed over once at
// its end, so that a file of a million lines costs the controls no more than a short one.
// Texts of the text table are set at once: the warnings of later lines use them.
struct ControlTexts {
    std::array<std::optional<std::string>, kSlotCount> captions;
    std::array<std::optional<std::string>, kSlotCount> hints;
    std::array<std::vector<std::string>, kSlotCount> items;

    // False when the list in the slot already has all the items one file may add.
    bool apply(const ComponentRef& ref, std::string_view text, TextTable& texts) {
        // The same index addresses `texts` for SetText and the slot arrays for the other three
        // effects.
        const auto slot = static_cast<size_t>(ref.index);
        switch (ref.effect) {
            case TextEffect::SetText:
                texts[slot] = text;
                break;
            case TextEffect::SetHint:
                hints[slot] = text;
                break;
            case TextEffect::SetCaption:
                // A later caption for the same slot overwrites an earlier one, so only the last
                // reaches handOver; hints behave the same.
                captions[slot] = text;
                break;
            case TextEffect::AppendItem:
                // The check comes before the append, so a list stops at exactly kMaxListItems: the
                // 4097th item line for one slot returns false and its text is dropped.
                if (items[slot].size() >= kMaxListItems) {
                    return false;
                }
                items[slot].emplace_back(text);
                break;
        }
        return true;
    }

    // Slots are visited in ascending order, each getting caption, then hint, then items; a slot
    // the file never touched gets no call at all.
    void handOver(LanguageTarget& target) const {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const auto at = static_cast<size_t>(slot);
            if (captions[at]) {
                target.setCaption(slot, *captions[at]);
            }
            if (hints[at]) {
                target.setHint(slot, *hints[at]);
            }
            if (!items[at].empty()) {
                target.appendItems(slot, items[at]);
            }
        }
    }
};

}  // namespace

void applyLanguageFile(std::string_view file_bytes, std::string_view file_name, TextTable& texts,
                       LanguageTarget& target, const WarningSink& warn) {
    // Cleared before reading, so a file with no display-mode lines leaves that list empty rather
    // than keeping the previous language's items.
    target.clearItems(kSlotDisplayModes);
    WarningLimit limit(warn, file_name);
    // Kept on the heap: the struct holds three arrays of kSlotCount entries each.
    const auto control_texts = std::make_unique<ControlTexts>();
    LineReader reader(file_bytes);
    std::string_view raw;
    while (reader.next(raw)) {
        const std::string_view line = trimControls(raw);
        const LanguageLine parsed = parseLanguageLine(line);
        // Skipped lines take neither a row lookup nor a warning.
        if (parsed.kind == LanguageLine::Kind::Skip) {
            continue;
        }
        const int row = reader.row();
        if (parsed.kind == LanguageLine::Kind::Malformed) {
            // The wording lambda runs only while the limit still shows warnings, so held-back
            // lines cost no formatting.
            limit.warn(row, [&] { return lineWarning(texts, file_name, row, line); });
            continue;
        }
        const std::optional<ComponentRef> ref = resolveComponent(parsed.number);
        if (!ref) {
            limit.warn(row, [&] {
                std::string text = lineWarning(texts, file_name, row, line);
                text.push_back(kWarningLineBreak);
                text.append(formatText(texts[kTextNoComponent], {parsed.number}));
                return text;
            });
            continue;
        }
        // False means the item was not stored; the line is reported as W3 and reading goes on.
        if (!control_texts->apply(*ref, parsed.text, texts)) {
            limit.warn(row, [&] {
                std::string text = lineWarning(texts, file_name, row, line);
                text.push_back(kWarningLineBreak);
                text.append(
                    formatText(texts[kTextListFull], {static_cast<long long>(kMaxListItems)}));
                return text;
            });
        }
    }
    control_texts->handOver(target);
    // Called after the hand-over and the loop, so the closing count uses the texts as the whole
    // file left them.
    limit.finish(texts);
}

}  // namespace tv
