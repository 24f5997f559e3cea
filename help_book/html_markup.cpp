// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_book/html_markup.h"

#include "common/plain_text.h"
#include "common/whole_number.h"
#include "encodings/cp1257.h"
#include "encodings/utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>

namespace tumsvaldis::viewer {

namespace {

constexpr std::string_view kBlanks = " \t\r\n\f";
constexpr char32_t kLargestCodePoint = 0x10FFFF;
// No reference this long is one that is decoded.
constexpr std::size_t kLongestReference = 10;

bool IsBlank(char c) { return kBlanks.find(c) != std::string_view::npos; }

// The cast matters: isalnum does not accept the negative values that bytes above 0x7F have where
// char is signed.
bool IsNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == ':';
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerAscii);
    return lower;
}

// A part longer than what remains of the text is never compared, and the result is then npos.
std::size_t FindIgnoringCase(std::string_view text, std::string_view part, std::size_t from = 0)
{
    for (std::size_t at = from; at + part.size() <= text.size(); ++at) {
        if (EqualIgnoringAsciiCase(text.substr(at, part.size()), part)) {
            return at;
        }
    }
    return std::string_view::npos;
}

// Reads tags from markup, one at a time.
class TagReader {
public:
    explicit TagReader(std::string_view html)
        : html_(html)
    { }

    // A "<" that no letter follows, save for a "/" between them, is plain text, as in "a < b", and
    // the search goes on behind it. Once none is left, at_ is npos and later calls give nothing
    // too.
    std::optional<HtmlTag> Next()
    {
        while ((at_ = html_.find('<', at_)) != std::string_view::npos) {
            ++at_;
            if (SkipsDeclaration()) {
                continue;
            }
            HtmlTag tag;
            tag.closing = Take('/');
            if (at_ < html_.size() && std::isalpha(static_cast<unsigned char>(html_[at_])) != 0) {
                tag.name = Lower(TakeWhile(IsNameCharacter));
                ReadAttributes(tag);
                return tag;
            }
        }
        return std::nullopt;
    }

private:
    // Comments, <!DOCTYPE ...> and processing instructions.
    bool SkipsDeclaration()
    {
        // Tested before the plain "!", as a comment may hold ">" and ends only at "-->". The
        // search starts at the opening dashes, so "<!-->" is a whole comment. One that is never
        // closed takes the rest of the text.
        if (html_.substr(at_).starts_with("!--")) {
            const std::size_t end = html_.find("-->", at_);
            at_ = end == std::string_view::npos ? html_.size() : end + 3;
            return true;
        }
        if (Take('!') || Take('?')) {
            const std::size_t end = html_.find('>', at_);
            at_ = end == std::string_view::npos ? html_.size() : end + 1;
            return true;
        }
        return false;
    }

    // Each pass reads a name or steps over one byte, so broken markup cannot hold the loop. A tag
    // without its ">" takes in what follows up to the next ">" outside a quoted value, or to the
    // end.
    void ReadAttributes(HtmlTag& tag)
    {
        while (at_ < html_.size()) {
            TakeWhile(IsBlank);
            if (Take('>')) {
                return;
            }
            std::string name
                = Lower(TakeWhile([](char c) { return !IsBlank(c) && c != '=' && c != '>' && c != '/'; }));
            if (name.empty()) {
                ++at_; // the "/" of an empty element, or a stray "="
                continue;
            }
            TakeWhile(IsBlank);
            std::string value;
            // An attribute without "=" is kept with an empty value, which Attribute cannot tell
            // from a missing one.
            if (Take('=')) {
                TakeWhile(IsBlank);
                value = DecodeCharacterReferences(AttributeValue());
            }
            // When a name is repeated, its first value stays.
            tag.attributes.try_emplace(std::move(name), std::move(value));
        }
    }

    // Within quotes, blanks and ">" belong to the value, and a missing end quote lets it run to
    // the end of the text. Without quotes it stops at a blank or ">", but a "/" stays in it, as
    // links need.
    std::string_view AttributeValue()
    {
        for (const char quote : {'"', '\''}) {
            if (Take(quote)) {
                const std::string_view value = TakeWhile([quote](char c) { return c != quote; });
                Take(quote);
                return value;
            }
        }
        return TakeWhile([](char c) { return !IsBlank(c) && c != '>'; });
    }

    bool Take(char c)
    {
        if (at_ < html_.size() && html_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    template <typename Predicate> std::string_view TakeWhile(Predicate predicate)
    {
        const std::size_t start = at_;
        while (at_ < html_.size() && predicate(html_[at_])) {
            ++at_;
        }
        return html_.substr(start, at_ - start);
    }

    // Only a view: the markup has to outlive the reader.
    std::string_view html_;
    std::size_t at_ = 0;
};

// Takes what follows the "#": "65" and "x41" both give "A". Zero and values past the last code
// point give nothing, so the reference stays in the text as written.
std::optional<char32_t> NumericReference(std::string_view number)
{
    int base = 10;
    if (!number.empty() && (number.front() == 'x' || number.front() == 'X')) {
        base = 16;
        number.remove_prefix(1);
    }
    const std::optional<std::uint32_t> value = WholeNumber<std::uint32_t>(number, base);
    if (!value || *value == 0 || *value > kLargestCodePoint) {
        return std::nullopt;
    }
    return static_cast<char32_t>(*value);
}

std::optional<char32_t> ReferencedCharacter(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, char32_t>, 6> kNamed {{
        {"amp", U'&'},
        {"lt", U'<'},
        {"gt", U'>'},
        {"quot", U'"'},
        {"apos", U'\''},
        {"nbsp", U'\u00A0'},
    }};
    if (name.starts_with('#')) {
        return NumericReference(name.substr(1));
    }
    // Names are matched by case, so "&AMP;" is not decoded.
    const auto* named = std::ranges::find(kNamed, name, &std::pair<std::string_view, char32_t>::first);
    return named == kNamed.end() ? std::nullopt : std::optional(named->second);
}

// Decodes and encodes again. A malformed byte turns into U+FFFD, which comes back as three other
// bytes, so the result no longer equals the input.
bool IsUtf8(std::string_view bytes)
{
    std::string again;
    for (const char32_t codePoint : DecodeUtf8(bytes)) {
        AppendUtf8(again, codePoint);
    }
    return again == bytes;
}

bool SaysWindows1257(std::string_view bytes)
{
    constexpr std::string_view kCharset = "charset=";
    // Only the first "charset=" counts, wherever in the bytes it stands.
    const std::size_t at = FindIgnoringCase(bytes, kCharset);
    if (at == std::string_view::npos) {
        return false;
    }
    std::string_view rest = bytes.substr(at + kCharset.size());
    // The value may open with a quote of its own, as in charset="windows-1257". The min covers a
    // text with nothing but quotes left, where the search gives npos.
    rest.remove_prefix(std::min(rest.find_first_not_of("\"'"), rest.size()));
    const std::string name = Lower(rest.substr(0, rest.find_first_of("\"'; \t\r\n>")));
    return name == "windows-1257" || name == "cp1257";
}

} // namespace

std::string CollapsedWhiteSpace(std::string_view text)
{
    std::string collapsed;
    bool pendingSpace = false;
    for (const char c : text) {
        if (IsBlank(c)) {
            // A space is only noted here and written before the next visible character, so blanks
            // at either end vanish: "  a \n b " becomes "a b".
            pendingSpace = !collapsed.empty();
        } else {
            if (pendingSpace) {
                collapsed += ' ';
                pendingSpace = false;
            }
            collapsed += c;
        }
    }
    return collapsed;
}

// The reader stores names in lower case, so they are asked for in lower case.
std::string HtmlTag::Attribute(const std::string& attribute) const
{
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? std::string {} : found->second;
}

std::vector<HtmlTag> HtmlTags(std::string_view html)
{
    std::vector<HtmlTag> tags;
    ForEachHtmlTag(html, [&tags](const HtmlTag& tag) { tags.push_back(tag); });
    return tags;
}

void ForEachHtmlTag(std::string_view html, const std::function<void(const HtmlTag&)>& visit)
{
    TagReader reader(html);
    // The tag lives for one round of the loop; a visitor that needs it longer has to copy it, as
    // HtmlTags does.
    while (const std::optional<HtmlTag> tag = reader.Next()) {
        visit(*tag);
    }
}

std::string DecodeCharacterReferences(std::string_view text)
{
    std::string decoded;
    std::size_t at = 0;
    while (at < text.size()) {
        // Only a short way is looked for the end, so that a long text without one reads in linear time.
        const std::size_t end = text[at] == '&' ? text.substr(at, kLongestReference + 1).find(';') : 0;
        std::optional<char32_t> character;
        if (end != 0 && end != std::string_view::npos) {
            // end counts from the "&": for "&amp;" it is 4, the name is the 3 characters between,
            // and reading goes on 5 further. An end of 0 means there is no "&" here.
            character = ReferencedCharacter(text.substr(at + 1, end - 1));
        }
        if (character) {
            AppendUtf8(decoded, *character);
            at += end + 1;
        } else {
            // An "&" that starts no known reference is copied like other bytes. Decoded text is
            // not read again, so "&amp;lt;" gives "&lt;".
            decoded += text[at++];
        }
    }
    return decoded;
}

std::string TextAsUtf8(std::string_view bytes)
{
    // A stated Windows-1257 wins even over bytes that would pass as UTF-8. Without it, whatever is
    // not valid UTF-8 is taken as Windows-1257 too.
    if (SaysWindows1257(bytes) || !IsUtf8(bytes)) {
        return DecodeCp1257(bytes);
    }
    return std::string(bytes);
}

std::string PageTitle(std::string_view html)
{
    // The ">" is left out of the search so that a title tag with attributes is found as well; the
    // text starts after the next ">". A title that is never closed gives an empty text.
    const std::size_t open = FindIgnoringCase(html, "<title");
    const std::size_t start = open == std::string_view::npos ? open : html.find('>', open);
    if (start == std::string_view::npos) {
        return {};
    }
    const std::size_t end = FindIgnoringCase(html, "</title", start);
    if (end == std::string_view::npos) {
        return {};
    }
    // White space is collapsed before decoding, so a space written as a reference is kept.
    return DecodeCharacterReferences(CollapsedWhiteSpace(html.substr(start + 1, end - start - 1)));
}

} // namespace tumsvaldis::viewer
