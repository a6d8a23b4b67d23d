#include "base/value_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <variant>

namespace qw {

namespace {

struct Nothing {
  friend bool operator==(Nothing, Nothing) = default;
};
struct NoneValue {
  friend bool operator==(NoneValue, NoneValue) = default;
};
struct Undefined {
  friend bool operator==(Undefined, Undefined) = default;
};

using Variant = std::variant<Nothing, NoneValue, Undefined, bool, std::int32_t, double, std::string,
                             std::vector<StoredValue>, Point, Rect, RgbColor>;

}  // namespace

struct StoredValue::Data {
  Variant value;
};

// The one door to the variant: only this file knows what a value holds.
struct ValueAccess {
  static const Variant& variant(const StoredValue& value) {
    static const Variant nothing{Nothing{}};
    return value.data_ ? value.data_->value : nothing;
  }
  static StoredValue make(Variant variant) {
    return StoredValue(std::make_shared<const StoredValue::Data>(StoredValue::Data{std::move(variant)}));
  }
};

namespace {

// Lists nest no deeper than this; a deeper text reads back as itself. Texts from style
// sheets reach the reader too, so the bound keeps the stack safe.
constexpr int kMaxDepth = 64;
// A real is read from at most this many characters, as the C library's scanf would.
constexpr std::size_t kMaxRealLength = 255;

enum class CharClass { Blank, Letter, Digit, Bracket, DoubleQuote, SingleQuote, Sign, Symbol, Invalid };

constexpr CharClass classOf(unsigned char c) {
  if (c <= 32 || c == 127 || c == 202 || (c >= 217 && c <= 254)) return CharClass::Blank;
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_') return CharClass::Letter;
  if (c >= 128 && c <= 159) return CharClass::Letter;
  if (c == 174 || c == 175 || c == 190 || (c >= 203 && c <= 207) || c == 216) return CharClass::Letter;
  if (c >= '0' && c <= '9') return CharClass::Digit;
  if (c == '(' || c == ')' || c == '[' || c == ']' || c == '{' || c == '}') return CharClass::Bracket;
  if (c == '"') return CharClass::DoubleQuote;
  if (c == '\'') return CharClass::SingleQuote;
  if (c == '+' || c == '-') return CharClass::Sign;
  if (c == 255) return CharClass::Invalid;
  return CharClass::Symbol;  // the remaining ASCII punctuation and the bytes 160 to 215 not named above
}

bool isSymbolChar(unsigned char c) {
  const auto kind = classOf(c);
  return kind == CharClass::Symbol || kind == CharClass::Sign;
}
bool isDigit(char c) { return classOf(static_cast<unsigned char>(c)) == CharClass::Digit; }

// The value of a digit of a based number (0 to 9, then letters for 10 to 35), or -1.
int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  return -1;
}

struct Token {
  enum Kind { End, Text, Integer, Real, Word, Open, Close, OpenBrace, CloseBrace, OtherBracket, Invalid };
  Kind kind = End;
  std::string text;
  std::int32_t integer = 0;
  double real = 0;

  static Token of(Kind kind) {
    Token token;
    token.kind = kind;
    return token;
  }
  static Token word(Kind kind, std::string text) {
    Token token = of(kind);
    token.text = std::move(text);
    return token;
  }
};

// A whole number: an integer when it fits in 32 bits, otherwise a real.
Token numberToken(bool negative, double magnitude, std::uint64_t exact, bool exactOverflow) {
  Token token;
  if (!exactOverflow && exact <= (negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1)) {
    token.kind = Token::Integer;
    token.integer =
        negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(exact)) : static_cast<std::int32_t>(exact);
  } else if (std::isfinite(magnitude)) {
    token.kind = Token::Real;
    token.real = negative ? -magnitude : magnitude;
  } else {
    token.kind = Token::Invalid;
  }
  return token;
}

class Tokenizer {
 public:
  explicit Tokenizer(std::string_view text) : text_(text) {}

  Token next() {
    while (pos_ < text_.size() && classOf(at(pos_)) == CharClass::Blank) ++pos_;
    if (pos_ >= text_.size()) return {};
    const unsigned char c = at(pos_);
    switch (classOf(c)) {
      case CharClass::DoubleQuote:
        return quoted('"');
      case CharClass::SingleQuote:
        return quoted('\'');
      case CharClass::Letter:
        return name();
      case CharClass::Bracket:
        return bracket(c);
      case CharClass::Digit:
        return integerOrReal();
      case CharClass::Sign:
        if (pos_ + 1 < text_.size() && isDigit(text_[pos_ + 1])) return integerOrReal();
        return realOrSymbol();
      case CharClass::Symbol:
        return c == '.' ? realOrSymbol() : symbol();
      default:
        return Token::of(Token::Invalid);
    }
  }

 private:
  unsigned char at(std::size_t i) const { return static_cast<unsigned char>(text_[i]); }

  // A quoted text, or with single quotes a character constant; a doubled quote stands for
  // one. Any byte may stand inside, 255 included.
  Token quoted(char quote) {
    std::string content;
    std::size_t i = pos_ + 1;
    for (;;) {
      if (i >= text_.size()) return Token::of(Token::Invalid);
      if (text_[i] == quote) {
        if (i + 1 < text_.size() && text_[i + 1] == quote) {
          content += quote;
          i += 2;
          continue;
        }
        break;
      }
      content += text_[i++];
    }
    pos_ = i + 1;
    if (quote == '"') return Token::word(Token::Text, std::move(content));
    // The bytes of a character constant make one number, the first byte most significant.
    double magnitude = 0;
    std::uint64_t exact = 0;
    bool overflow = false;
    for (unsigned char b : content) {
      magnitude = magnitude * 256 + b;
      overflow = overflow || exact > (std::numeric_limits<std::uint64_t>::max() >> 8);
      exact = (exact << 8) | b;
    }
    return numberToken(false, magnitude, exact, overflow);
  }

  Token name() {
    const std::size_t start = pos_;
    while (pos_ < text_.size()) {
      const auto kind = classOf(at(pos_));
      if (kind != CharClass::Letter && kind != CharClass::Digit) break;
      ++pos_;
    }
    return Token::word(Token::Word, std::string(text_.substr(start, pos_ - start)));
  }

  Token bracket(unsigned char c) {
    ++pos_;
    switch (c) {
      case '(':
        return Token::of(Token::Open);
      case ')':
        return Token::of(Token::Close);
      case '{':
        return Token::of(Token::OpenBrace);
      case '}':
        return Token::of(Token::CloseBrace);
      default:
        return Token::of(Token::OtherBracket);
    }
  }

  Token symbol() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && isSymbolChar(at(pos_))) ++pos_;
    return Token::word(Token::Word, std::string(text_.substr(start, pos_ - start)));
  }

  // Decimal digits with an optional sign, underscores skipped, and the based form 16#FF.
  // Digits followed by ".", "e" or "E" are the start of a real instead.
  Token integerOrReal() {
    std::size_t i = pos_;
    const bool negative = text_[i] == '-';
    if (text_[i] == '+' || text_[i] == '-') ++i;
    std::string digits;
    while (i < text_.size() && (isDigit(text_[i]) || text_[i] == '_')) {
      if (text_[i] != '_') digits += text_[i];
      ++i;
    }
    if (i < text_.size() && (text_[i] == '.' || text_[i] == 'e' || text_[i] == 'E')) return realOrSymbol();

    const auto first = digits.find_first_not_of('0');
    const std::string_view significant =
        first == std::string::npos ? std::string_view{} : std::string_view(digits).substr(first);
    if (significant.size() <= 2 && i < text_.size() && text_[i] == '#') {
      const int base = significant.empty() ? 0 : std::stoi(std::string(significant));
      if (base <= 32) {
        if (auto token = based(i + 1, base, negative)) return *token;
      }
    }
    pos_ = i;
    std::uint64_t exact = 0;
    const bool overflow =
        !significant.empty() &&
        (significant.size() > 19 ||
         std::from_chars(significant.data(), significant.data() + significant.size(), exact).ec != std::errc{});
    double magnitude = 0;
    if (overflow) {
      const auto result = std::from_chars(significant.data(), significant.data() + significant.size(), magnitude);
      if (result.ec != std::errc{}) return Token::of(Token::Invalid);
    }
    return numberToken(negative, overflow ? magnitude : static_cast<double>(exact), exact, overflow);
  }

  // The digits after "#", each below the base; nothing unless there is at least one.
  std::optional<Token> based(std::size_t i, int base, bool negative) {
    double magnitude = 0;
    std::uint64_t exact = 0;
    bool overflow = false;
    bool any = false;
    for (; i < text_.size(); ++i) {
      if (text_[i] == '_') continue;
      const int d = digitValue(text_[i]);
      if (d < 0 || d >= base) break;
      any = true;
      magnitude = magnitude * base + d;
      const auto ubase = static_cast<std::uint64_t>(base);
      overflow =
          overflow || exact > (std::numeric_limits<std::uint64_t>::max() - static_cast<std::uint64_t>(d)) / ubase;
      exact = exact * ubase + static_cast<std::uint64_t>(d);
    }
    if (!any) return std::nullopt;
    pos_ = i;
    return numberToken(negative, magnitude, exact, overflow);
  }

  // A decimal real such as 1.5, -.5 or 1e5, read in the C locale whatever the process's
  // locale is. A sign or "." that starts no number starts a symbol.
  Token realOrSymbol() {
    const std::size_t limit = std::min(text_.size(), pos_ + kMaxRealLength);
    std::size_t i = pos_;
    if (text_[i] == '+' || text_[i] == '-') ++i;
    std::size_t mantissaDigits = 0;
    while (i < limit && isDigit(text_[i])) ++i, ++mantissaDigits;
    if (i < limit && text_[i] == '.') {
      ++i;
      while (i < limit && isDigit(text_[i])) ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return symbol();
    if (i < limit && (text_[i] == 'e' || text_[i] == 'E')) {
      std::size_t j = i + 1;
      if (j < limit && (text_[j] == '+' || text_[j] == '-')) ++j;
      if (j < limit && isDigit(text_[j])) {
        while (j < limit && isDigit(text_[j])) ++j;
        i = j;
      }
    }
    // from_chars takes no "+".
    const std::size_t from = text_[pos_] == '+' ? pos_ + 1 : pos_;
    double value = 0;
    const auto result = std::from_chars(text_.data() + from, text_.data() + i, value);
    pos_ = i;
    if (result.ec != std::errc{} || result.ptr != text_.data() + i) return Token::of(Token::Invalid);
    Token token = Token::of(Token::Real);
    token.real = value;
    return token;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

std::optional<StoredValue> readValue(Tokenizer& tokens, Token token, int depth);

std::optional<StoredValue> readList(Tokenizer& tokens, int depth) {
  if (depth >= kMaxDepth) return std::nullopt;
  std::vector<StoredValue> items;
  for (;;) {
    Token token = tokens.next();
    if (token.kind == Token::Close) return StoredValue(std::move(items));
    auto item = readValue(tokens, std::move(token), depth + 1);
    if (!item) return std::nullopt;
    items.push_back(std::move(*item));
  }
}

// Two, three or four whole numbers in braces: a point, a colour or a rectangle.
std::optional<StoredValue> readBraces(Tokenizer& tokens) {
  std::vector<std::int32_t> numbers;
  for (;;) {
    const Token token = tokens.next();
    if (token.kind == Token::CloseBrace) break;
    if (token.kind != Token::Integer || numbers.size() == 4) return std::nullopt;
    numbers.push_back(token.integer);
  }
  switch (numbers.size()) {
    case 2:
      return StoredValue(Point{numbers[0], numbers[1]});
    case 3: {
      for (auto n : numbers) {
        if (n < 0 || n > 0xFFFF) return std::nullopt;
      }
      return StoredValue(RgbColor{static_cast<std::uint16_t>(numbers[0]), static_cast<std::uint16_t>(numbers[1]),
                                  static_cast<std::uint16_t>(numbers[2])});
    }
    case 4:
      return StoredValue(Rect{numbers[0], numbers[1], numbers[2], numbers[3]});
    default:
      return std::nullopt;
  }
}

std::optional<StoredValue> readValue(Tokenizer& tokens, Token token, int depth) {
  switch (token.kind) {
    case Token::Open:
      return readList(tokens, depth);
    case Token::OpenBrace:
      return readBraces(tokens);
    case Token::Text:
      return StoredValue(std::move(token.text));
    case Token::Integer:
      return StoredValue(token.integer);
    case Token::Real:
      return StoredValue(token.real);
    case Token::Word:
      if (token.text == "TRUE") return StoredValue(true);
      if (token.text == "FALSE") return StoredValue(false);
      if (token.text == "NULL") return StoredValue();
      if (token.text == "NONE") return StoredValue::none();
      if (token.text == "UNDEFINED") return StoredValue::undefined();
      return StoredValue(std::move(token.text));
    default:
      return std::nullopt;
  }
}

std::string integerText(std::int64_t n) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
  return std::string(buffer, result.ptr);
}

// Twelve significant digits, as "%.12g" gives in the C locale, and ".0" after a whole
// number so that it reads back as a real.
std::string realText(double number) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, 12);
  std::string text(buffer, result.ptr);
  if (text.find_first_not_of("-0123456789") == std::string::npos) text += ".0";
  return text;
}

struct Writer {
  std::string& out;
  void operator()(Nothing) const { out += "NULL"; }
  void operator()(NoneValue) const { out += "NONE"; }
  void operator()(Undefined) const { out += "UNDEFINED"; }
  void operator()(bool flag) const { out += flag ? "TRUE" : "FALSE"; }
  void operator()(std::int32_t n) const { out += integerText(n); }
  void operator()(double n) const { out += realText(n); }
  void operator()(const std::string& text) const {
    out += '"';
    for (char c : text) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
  void operator()(const std::vector<StoredValue>& items) const {
    out += '(';
    for (const auto& item : items) {
      out += ' ';
      std::visit(*this, ValueAccess::variant(item));
    }
    out += " )";
  }
  void operator()(Point p) const { numbers({p.v, p.h}); }
  void operator()(Rect r) const { numbers({r.top, r.left, r.bottom, r.right}); }
  void operator()(RgbColor c) const { numbers({c.red, c.green, c.blue}); }
  void numbers(std::initializer_list<std::int64_t> components) const {
    out += '{';
    for (auto n : components) out += ' ' + integerText(n);
    out += " }";
  }
};

}  // namespace

StoredValue::StoredValue() = default;
StoredValue::StoredValue(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
StoredValue::StoredValue(bool flag) : StoredValue(ValueAccess::make(flag)) {}
StoredValue::StoredValue(std::int32_t number) : StoredValue(ValueAccess::make(number)) {}
StoredValue::StoredValue(double number) : StoredValue(ValueAccess::make(number)) {}
StoredValue::StoredValue(std::string text) : StoredValue(ValueAccess::make(std::move(text))) {}
StoredValue::StoredValue(std::string_view text) : StoredValue(std::string(text)) {}
StoredValue::StoredValue(const char* text) : StoredValue(std::string(text)) {}
StoredValue::StoredValue(std::vector<StoredValue> items) : StoredValue(ValueAccess::make(std::move(items))) {}
StoredValue::StoredValue(const std::vector<std::string>& texts)
    : StoredValue(std::vector<StoredValue>(texts.begin(), texts.end())) {}
StoredValue::StoredValue(Point point) : StoredValue(ValueAccess::make(point)) {}
StoredValue::StoredValue(Rect rect) : StoredValue(ValueAccess::make(rect)) {}
StoredValue::StoredValue(RgbColor color) : StoredValue(ValueAccess::make(color)) {}
StoredValue StoredValue::none() { return ValueAccess::make(NoneValue{}); }
StoredValue StoredValue::undefined() { return ValueAccess::make(Undefined{}); }

StoredValue StoredValue::fromText(std::string_view text) {
  Tokenizer tokens(text);
  Token first = tokens.next();
  if (first.kind == Token::End) return StoredValue(text);
  auto value = readValue(tokens, std::move(first), 0);
  if (!value || tokens.next().kind != Token::End) return StoredValue(text);
  return std::move(*value);
}

std::string StoredValue::toText() const {
  std::string out;
  std::visit(Writer{out}, ValueAccess::variant(*this));
  return out;
}

std::string StoredValue::toString() const {
  if (auto text = asText()) return std::move(*text);
  return toText();
}

namespace {

template <typename T>
std::optional<T> get(const StoredValue& value) {
  if (const T* held = std::get_if<T>(&ValueAccess::variant(value))) return *held;
  return std::nullopt;
}

}  // namespace

bool StoredValue::isNothing() const { return std::holds_alternative<Nothing>(ValueAccess::variant(*this)); }
std::optional<bool> StoredValue::asBool() const { return get<bool>(*this); }
std::optional<std::int32_t> StoredValue::asInteger() const { return get<std::int32_t>(*this); }
std::optional<double> StoredValue::asReal() const { return get<double>(*this); }
std::optional<std::string> StoredValue::asText() const { return get<std::string>(*this); }
std::optional<std::vector<StoredValue>> StoredValue::asList() const { return get<std::vector<StoredValue>>(*this); }
std::optional<Point> StoredValue::asPoint() const { return get<Point>(*this); }
std::optional<Rect> StoredValue::asRect() const { return get<Rect>(*this); }

std::optional<std::vector<std::string>> StoredValue::asTextList() const {
  const auto* items = std::get_if<std::vector<StoredValue>>(&ValueAccess::variant(*this));
  if (!items) return std::nullopt;
  std::vector<std::string> texts;
  texts.reserve(items->size());
  for (const auto& item : *items) {
    auto text = item.asText();
    if (!text) return std::nullopt;
    texts.push_back(std::move(*text));
  }
  return texts;
}

bool operator==(const StoredValue& a, const StoredValue& b) {
  return ValueAccess::variant(a) == ValueAccess::variant(b);
}

std::string listToString(const std::vector<StoredValue>& items, std::string_view separator) {
  std::string result;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) result += separator;
    result += items[i].toString();
  }
  return result;
}

}  // namespace qw
