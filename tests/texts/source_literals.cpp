// SPDX-License-Identifier: GPL-3.0-or-later
#include "source_literals.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tumsvaldis::testing {

namespace {

// Lists the string literals of a C++ source, each with its line, its text and whether it stands as
// the first argument of one of these markers. A Scanner goes through the source once: Next picks a
// handler by the character at at_, and the handler moves at_ past the token. What carries over
// between tokens is line_ and previous_, from which ReadString tells whether a literal is marked.
// HasLatvianLetter is a separate check on a text.
constexpr std::array<std::string_view, 3> kMarkers {"Tr", "TrQ", "N_"};
constexpr std::array<std::string_view, 9> kStringPrefixes {"u8", "u", "U", "L", "R", "u8R", "uR", "UR", "LR"};

// The cast matters because the bytes of UTF-8 letters may be negative as char, which isalnum does
// not accept.
bool IsIdentifierCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Reads a source from start to end, one token at a time.
class Scanner {
public:
    // Keeps only a view, so the source must outlive the scanner.
    explicit Scanner(std::string_view source)
        : source_(source)
    { }

    std::vector<StringLiteral> Literals()
    {
        while (at_ < source_.size()) {
            Next();
        }
        return literals_;
    }

private:
    void Next()
    {
        const char c = source_[at_];
        if (source_.substr(at_, 2) == "//") {
            SkipPast("\n");
        } else if (source_.substr(at_, 2) == "/*") {
            SkipPast("*/");
        } else if (c == '"') {
            ReadString(false);
        } else if (c == '\'') {
            // Digits are tested before identifiers, since IsIdentifierCharacter accepts them too.
            SkipCharacter();
        } else if (IsDigit(c)) {
            SkipNumber();
        } else if (IsIdentifierCharacter(c)) {
            ReadIdentifier();
        } else {
            Punctuation(c);
        }
    }

    // White space leaves previous_ as it was, as comments do, so a literal may follow its marker
    // on a later line. In Tr("a" "b", "c") the first two are marked, because adjacent literals
    // form one string; the comma then resets previous_ and "c" is not.
    void Punctuation(char c)
    {
        if (c == '\n') {
            ++line_;
        }
        ++at_;
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            return;
        }
        previous_ = c == '(' && previous_ == Token::Marker ? Token::MarkerParenthesis : Token::Other;
    }

    void ReadIdentifier()
    {
        const std::size_t start = at_;
        while (at_ < source_.size() && IsIdentifierCharacter(source_[at_])) {
            ++at_;
        }
        const std::string_view name = source_.substr(start, at_ - start);
        const bool prefix = std::ranges::find(kStringPrefixes, name) != kStringPrefixes.end();
        // A prefix counts only when a quote follows it directly; otherwise a name such as L is an
        // ordinary identifier.
        if (prefix && at_ < source_.size() && source_[at_] == '"') {
            ReadString(name.ends_with('R'));
        } else if (prefix && at_ < source_.size() && source_[at_] == '\'') {
            SkipCharacter();
        } else {
            previous_ = std::ranges::find(kMarkers, name) != kMarkers.end() ? Token::Marker : Token::Other;
        }
    }

    // A number may hold digit separators ('), letters, dots and the sign of an exponent.
    void SkipNumber()
    {
        while (at_ < source_.size()) {
            const char c = source_[at_];
            // Takes 1e-5 as one number but stops 2-1 at the minus. The first character is a digit,
            // so at_ - 1 is inside the number whenever a sign is met.
            const bool exponentSign = (c == '+' || c == '-')
                && std::string_view("eEpP").find(source_[at_ - 1]) != std::string_view::npos;
            if (!IsIdentifierCharacter(c) && c != '.' && c != '\'' && !exponentSign) {
                break;
            }
            ++at_;
        }
        previous_ = Token::Other;
    }

    void ReadString(bool raw)
    {
        // Taken before reading, since a raw string may move line_ on; the literal is reported at
        // the line where it opens.
        const int line = line_;
        const bool marked = previous_ == Token::MarkerParenthesis || previous_ == Token::MarkedString;
        std::string text = raw ? ReadRawContent() : ReadQuoted('"');
        literals_.push_back({line, std::move(text), marked});
        previous_ = marked ? Token::MarkedString : Token::Other;
    }

    void SkipCharacter()
    {
        ReadQuoted('\'');
        previous_ = Token::Other;
    }

    // From the opening quote: the text up to the closing one, escapes kept as written.
    std::string ReadQuoted(char quote)
    {
        const std::size_t start = ++at_;
        // An unclosed literal ends at the newline, which is left for Punctuation to count.
        while (at_ < source_.size() && source_[at_] != quote && source_[at_] != '\n') {
            // A backslash takes the next character with it, so \" does not close the string. At
            // the end of the source this can step one past it, hence the min below.
            at_ += source_[at_] == '\\' ? 2 : 1;
        }
        const std::string text(source_.substr(start, std::min(at_, source_.size()) - start));
        if (at_ < source_.size() && source_[at_] == quote) {
            ++at_;
        }
        return text;
    }

    // From the opening quote of R"delimiter(...)delimiter".
    std::string ReadRawContent()
    {
        const std::size_t open = source_.find('(', at_);
        // For R"x(a)")x" the closing text is )x", so the )" inside belongs to the content.
        const std::string close = ")" + std::string(source_.substr(at_ + 1, open - at_ - 1)) + "\"";
        const std::size_t end = source_.find(close, open);
        const std::size_t stop = end == std::string_view::npos ? source_.size() : end;
        const std::string text(source_.substr(open + 1, stop - open - 1));
        line_ += static_cast<int>(std::ranges::count(text, '\n'));
        at_ = std::min(source_.size(), stop + close.size());
        return text;
    }

    void SkipPast(std::string_view end)
    {
        const std::size_t found = source_.find(end, at_ + 2);
        const std::size_t stop = found == std::string_view::npos ? source_.size() : found + end.size();
        line_ += static_cast<int>(std::count(source_.begin() + static_cast<std::ptrdiff_t>(at_),
            source_.begin() + static_cast<std::ptrdiff_t>(stop), '\n'));
        at_ = stop;
    }

    // What the last token was, as far as it decides whether a string is marked.
    enum class Token { Other, Marker, MarkerParenthesis, MarkedString };

    std::string_view source_;
    std::size_t at_ = 0;
    int line_ = 1;
    Token previous_ = Token::Other;
    std::vector<StringLiteral> literals_;
};

} // namespace

std::vector<StringLiteral> StringLiterals(std::string_view source) { return Scanner(source).Literals(); }

// Searching by bytes is enough, as one UTF-8 letter never matches inside another. Letters written
// as escapes are not found.
bool HasLatvianLetter(std::string_view text)
{
    constexpr std::array<std::string_view, 22> kLetters {"ā", "č", "ē", "ģ", "ī", "ķ", "ļ", "ņ", "š", "ū",
        "ž", "Ā", "Č", "Ē", "Ģ", "Ī", "Ķ", "Ļ", "Ņ", "Š", "Ū", "Ž"};
    return std::ranges::any_of(
        kLetters, [text](std::string_view letter) { return text.find(letter) != std::string_view::npos; });
}

} // namespace tumsvaldis::testing
