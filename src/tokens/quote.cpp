/*
 * Turns template text into tokens from left to right, putting the next value in at each `$`.
 * Spaces and newlines only separate tokens.
 */
#include "tokens/quote.h"

namespace brintock {
namespace {

// Sees all the remaining text, so in `::core` the first `:` finds `::` and is joint, while the
// second finds `:core` and stands alone.
bool starts_joined(std::string_view rust) {
  return rust.starts_with("'") || rust.starts_with("::") || rust.starts_with("->") ||
         rust.starts_with("=>") || rust.starts_with(">>");
}

Token first_token(std::string_view rust, Span span) {
  std::size_t word = 0;
  while (word < rust.size() && is_word_byte(rust[word])) ++word;
  if (word > 0) return {rust.substr(0, word), span, TokenKind::Ident};

  const std::string_view symbol = rust.substr(0, 1);
  if (symbol == "(" || symbol == "{") return {symbol, span, TokenKind::Open};
  if (symbol == ")" || symbol == "}") return {symbol, span, TokenKind::Close};
  return {symbol, span, TokenKind::Punct, starts_joined(rust) ? Spacing::Joint : Spacing::Alone};
}

}  // namespace

TokenStream fill_template(Span span, std::string_view text, std::initializer_list<Filling> values) {
  // An upper bound: each byte of the template makes at most one token, and each value adds its
  // own.
  std::size_t most_tokens = text.size();
  for (const Filling& value : values) most_tokens += value.tokens.size();
  TokenStream stream;
  stream.reserve(most_tokens);

  const Filling* value = values.begin();
  while (!text.empty()) {
    std::size_t length = 1;
    if (text[0] == '$') {
      // The unchecked step relies on `Template` having matched the number of holes to the values.
      stream.append(value++->tokens);
    } else if (text[0] != ' ' && text[0] != '\n') {
      const Token token = first_token(text, span);
      stream.append(token);
      length = token.text.size();
    }
    text.remove_prefix(length);
  }
  return stream;
}

}  // namespace brintock
