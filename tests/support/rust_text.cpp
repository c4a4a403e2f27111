#include "support/rust_text.h"

#include "lib.h"

namespace brintock::test {
namespace {

constexpr std::string_view invisible_open = "«";
constexpr std::string_view invisible_close = "»";

bool is_one_of(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t word_length(std::string_view rust) {
  if (rust.starts_with("$crate")) return 6;
  std::size_t length = rust.starts_with("r#") ? 2 : 0;
  while (length < rust.size() && is_word_byte(rust[length]) &&
         !rust.substr(length).starts_with(invisible_open) &&
         !rust.substr(length).starts_with(invisible_close)) {
    ++length;
  }
  return length;
}

// A dot belongs to a number unless a range or a name follows: `1.5` and `1.`, but `1..2` and `1.f`.
std::size_t number_length(std::string_view rust) {
  const std::size_t whole = word_length(rust);
  const std::string_view rest = rust.substr(whole);
  if (!rest.starts_with('.') || rest.starts_with("..")) return whole;
  const std::size_t fraction = word_length(rest.substr(1));
  return fraction > 0 && !is_digit(rest[1]) ? whole : whole + 1 + fraction;
}

Token first_token(std::string_view rust) {
  const auto token = [&](std::size_t length, TokenKind kind) {
    return Token{rust.substr(0, length), Span::call_site(), kind};
  };
  if (rust.starts_with(invisible_open)) return token(0, TokenKind::Open);
  if (rust.starts_with(invisible_close)) return token(0, TokenKind::Close);
  if (is_one_of(rust[0], "([{")) return token(1, TokenKind::Open);
  if (is_one_of(rust[0], ")]}")) return token(1, TokenKind::Close);
  if (rust[0] == '"') return token(rust.find('"', 1) + 1, TokenKind::Literal);
  if (is_digit(rust[0])) return token(number_length(rust), TokenKind::Literal);
  if (const std::size_t length = word_length(rust)) return token(length, TokenKind::Ident);

  Token punct = token(1, TokenKind::Punct);
  if (rust[0] == '\'' || (rust.size() > 1 && is_one_of(rust[1], "=<>!~+-*/%^&|@.,;:#$?"))) {
    punct.spacing = Spacing::Joint;
  }
  return punct;
}

}  // namespace

std::vector<Token> lex(std::string_view rust) {
  std::vector<Token> tokens;
  while (!rust.empty()) {
    if (is_one_of(rust[0], " \n")) {
      rust.remove_prefix(1);
      continue;
    }
    Token token = first_token(rust);
    token.span = Span::of(static_cast<Handle>(tokens.size()));
    token.from_item = true;
    tokens.push_back(token);
    rust.remove_prefix(spell(token).size());
  }
  return tokens;
}

std::string_view spell(const Token& token) {
  if (!token.is_invisible()) return token.text;
  return token.kind == TokenKind::Open ? invisible_open : invisible_close;
}

std::string words(TokenSlice tokens) {
  std::string text;
  for (const Token& token : tokens) text.append(spell(token)).append(" ");
  return text;
}

std::string words(std::string_view rust) { return words(lex(rust)); }

std::string expand(std::string_view item) {
  TextStore texts;
  return words(bt_derive(lex(item), texts));
}

}  // namespace brintock::test
